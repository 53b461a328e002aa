// Calls into the Java side over JNI, and copies the strings and arrays that Java hands to a native.
#pragma once

#include "engine/platform/Java.h"

#include <jni.h>

class JniJava final : public engine::Java {
public:
    explicit JniJava(JavaVM* machine) : machine_(machine) {}

    void callVoid(const std::string& className, const std::string& method, const engine::JavaArguments& args) override;
    std::optional<bool> callBool(const std::string& className, const std::string& method) override;
    std::optional<std::string> callString(const std::string& className, const std::string& method) override;

private:
    JavaVM* machine_;
};

// The string's modified UTF-8; nothing for null.
std::optional<std::string> fromJava(JNIEnv* env, jstring text);
// The array's bytes; none for null.
std::vector<char> fromJava(JNIEnv* env, jbyteArray bytes);
