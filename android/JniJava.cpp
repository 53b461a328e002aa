/*
 * Calls static Java methods from C++ and turns their failures into empty results. Each call builds
 * a StaticCall, which finds the environment, opens a frame for local references, looks up the
 * class and method and converts the arguments. Only if it is ready does the caller invoke the
 * method, and it must copy the answer before the StaticCall is destroyed, because the frame's
 * references end with it. A Java exception is cleared at each step, so none is pending when
 * control returns.
 */
#include "android/JniJava.h"

#include <algorithm>

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// JNI's own UTF-8 conversion is undefined on malformed text, and some of ours comes from a server.
jstring toJava(JNIEnv* env, const std::string& text) {
    // Passes the bytes to Java's String constructor with the encoding's name, so Java does the
    // decoding. Each step runs only if the one before it gave a result, because most JNI functions
    // must not be called with an exception pending.
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    jclass stringClass = bytes ? env->FindClass("java/lang/String") : nullptr;
    jmethodID constructor = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring encoding = constructor ? env->NewStringUTF("UTF-8") : nullptr;
    // The exception is left pending; push clears it and reports the failure.
    if (!encoding)
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, encoding));
}

// Builds the method descriptor: a string and a 64-bit integer with the result "V" give
// "(Ljava/lang/String;J)V". The types chosen here must agree with the jvalue members that push
// fills.
std::string signatureOf(const engine::JavaArguments& args, const char* result) {
    std::string signature = "(";
    for (const engine::JavaValue& value : args) {
        if (std::holds_alternative<std::string>(value))
            signature += kStringType;
        else
            signature += std::holds_alternative<std::int64_t>(value) ? 'J' : 'I';
    }
    return signature + ')' + result;
}

// One call of a static method. Its local references live in a frame of their own, and no exception outlives it.
class StaticCall {
public:
    // Returns early at the first failure, which leaves isReady false; the callers must check it
    // before they use the class or the method.
    StaticCall(JavaVM* machine, std::string className, const std::string& method, const engine::JavaArguments& args,
               const char* result) {
        // There is no environment on a foreign thread, nor while the process exits.
        if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
            return;
        // toJava makes four references for one string: the byte array, the class, the encoding and
        // the result.
        constexpr jint kReferencesPerString = 4;
        // The extra share is for the class and the answer: two arguments reserve 4 * 3 = 12, none
        // reserve 4.
        hasFrame_ = env->PushLocalFrame(kReferencesPerString * static_cast<jint>(args.size() + 1)) == JNI_OK;
        if (!succeeded())
            return;
        // FindClass knows a class only by its name with slashes throughout.
        std::ranges::replace(className, '.', '/');
        owner = env->FindClass(className.c_str());
        if (!succeeded())
            return;
        id = env->GetStaticMethodID(owner, method.c_str(), signatureOf(args, result).c_str());
        // all_of stops at the first argument that cannot be converted, so nothing more is asked of
        // JNI after a failure.
        isReady = succeeded() && std::ranges::all_of(args, [this](const auto& value) { return push(value); });
    }
    // A copy would pop the same frame a second time.
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall() {
        // Without a frame there is nothing to undo, and the environment may be null.
        if (!hasFrame_)
            return;
        // Clears what the Java method itself threw, which callVoid does not check.
        succeeded();
        env->PopLocalFrame(nullptr);
    }

    // Whether the last step threw nothing; what it threw is dropped.
    bool succeeded() const {
        // Needs a valid environment, so it may be called only after GetEnv has succeeded.
        const bool threw = env->ExceptionCheck();
        if (threw)
            env->ExceptionClear();
        return !threw;
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;
    // Object values in here are local references and are valid only until the frame is popped.
    std::vector<jvalue> values;
    bool isReady = false;

private:
    // Appends in argument order, since the JNI call matches values to parameters by position.
    bool push(const engine::JavaValue& value) {
        jvalue& pushed = values.emplace_back();
        if (const auto* text = std::get_if<std::string>(&value))
            pushed.l = toJava(env, *text);
        else if (const auto* wide = std::get_if<std::int64_t>(&value))
            pushed.j = *wide;
        else
            pushed.i = std::get<std::int32_t>(value);
        return succeeded();
    }

    bool hasFrame_ = false;
};

} // namespace

// Gives no sign of failure: a missing class or method, or an exception, is silently dropped.
void JniJava::callVoid(const std::string& className, const std::string& method, const engine::JavaArguments& args) {
    const StaticCall call(machine_, className, method, args, "V");
    if (call.isReady)
        call.env->CallStaticVoidMethodA(call.owner, call.id, call.values.data());
}

std::optional<bool> JniJava::callBool(const std::string& className, const std::string& method) {
    const StaticCall call(machine_, className, method, {}, "Z");
    if (!call.isReady)
        return std::nullopt;
    const bool answer = call.env->CallStaticBooleanMethod(call.owner, call.id) != JNI_FALSE;
    // The returned value means nothing if the method threw, so an exception turns into no answer
    // rather than false.
    return call.succeeded() ? std::optional(answer) : std::nullopt;
}

std::optional<std::string> JniJava::callString(const std::string& className, const std::string& method) {
    const StaticCall call(machine_, className, method, {}, kStringType);
    if (!call.isReady)
        return std::nullopt;
    auto* answer = static_cast<jstring>(call.env->CallStaticObjectMethod(call.owner, call.id));
    // The copy is made before the StaticCall is destroyed and its frame takes the string away.
    return call.succeeded() ? fromJava(call.env, answer) : std::nullopt;
}

std::optional<std::string> fromJava(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    // Also reached when Java cannot provide the characters for lack of memory.
    if (!characters)
        return std::nullopt;
    // Modified UTF-8 writes a zero character as two non-zero bytes, so the copy does not stop
    // early at one.
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

std::vector<char> fromJava(JNIEnv* env, jbyteArray bytes) {
    std::vector<char> copy(bytes ? static_cast<std::size_t>(env->GetArrayLength(bytes)) : 0);
    // An empty or null array needs no copying, and JNI must not be handed a null array.
    if (!copy.empty())
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}
