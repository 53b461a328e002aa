// Calls of static methods on the application's Java side.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A Java int, long or String; the arguments' types make the method's signature.
using JavaValue = std::variant<std::int32_t, std::int64_t, std::string>;
using JavaArguments = std::vector<JavaValue>;

// A call of a missing class or method is skipped and answers nothing.
class Java {
public:
    virtual ~Java() = default;

    virtual void callVoid(const std::string& className, const std::string& method, const JavaArguments& args) = 0;
    virtual std::optional<bool> callBool(const std::string& className, const std::string& method) = 0;
    virtual std::optional<std::string> callString(const std::string& className, const std::string& method) = 0;
};

struct JavaCall {
    std::string className;
    std::string method;
    JavaArguments args;
};

// Records every call, and answers only the methods that it was given an answer for.
class ScriptedJava final : public Java {
public:
    // A boolean method takes "true" or "1" as true.
    void answer(const std::string& method, std::string value) { answers_[method] = std::move(value); }
    // The calls since the last time.
    std::vector<JavaCall> takeCalls();

    void callVoid(const std::string& className, const std::string& method, const JavaArguments& args) override;
    std::optional<bool> callBool(const std::string& className, const std::string& method) override;
    std::optional<std::string> callString(const std::string& className, const std::string& method) override;

private:
    std::map<std::string, std::string> answers_;
    std::vector<JavaCall> calls_;
};

Java& java();

} // namespace engine
