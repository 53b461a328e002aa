/*
 * Stands in for the Java side: calls go on a record that takeCalls() hands over and empties.
 * Answers are keyed by method name alone, so methods of the same name in two classes share one.
 */
#include "engine/platform/Java.h"

#include <utility>

namespace engine {

std::vector<JavaCall> ScriptedJava::takeCalls() {
    return std::exchange(calls_, {});
}

void ScriptedJava::callVoid(const std::string& className, const std::string& method, const JavaArguments& args) {
    calls_.push_back({className, method, args});
}

std::optional<bool> ScriptedJava::callBool(const std::string& className, const std::string& method) {
    const auto answer = callString(className, method);
    // Any other answer means false, while a missing answer stays nothing, so the caller can tell
    // the two apart.
    return answer ? std::optional(*answer == "true" || *answer == "1") : std::nullopt;
}

std::optional<std::string> ScriptedJava::callString(const std::string& className, const std::string& method) {
    callVoid(className, method, {});
    const auto answer = answers_.find(method);
    return answer == answers_.end() ? std::nullopt : std::optional(answer->second);
}

} // namespace engine
