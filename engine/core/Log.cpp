#include "engine/core/Log.h"

#include <cstdio>
#include <fmt/core.h>
#include <unordered_set>

namespace engine {

void logDebug(std::string_view tag, std::string_view message) {
    // Unlike fmt::print, fputs does not throw when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}: {}\n", tag, message).c_str(), stderr);
}

void logWarning(std::string_view message) {
    logDebug("warning", message);
}

void logOnce(const std::string& message) {
    // Never destroyed: the last save runs while the program's statics go away, and it may need to log.
    static auto* const said = new std::unordered_set<std::string>;
    if (said->insert(message).second)
        logWarning(message);
}

} // namespace engine
