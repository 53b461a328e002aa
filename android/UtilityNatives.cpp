// The natives of the Java utility classes. They must be called on the engine's thread.
#include "android/JniJava.h"
#include "services/Services.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvex_util_MoreManager_NativeMoreSet(JNIEnv* env, jobject, jstring osKey,
                                                                       jstring imageType, jstring country,
                                                                       jstring package, jstring unused,
                                                                       jint screenFlag) {
    // The country alone may be missing: the games offered everywhere are still shown.
    if (!osKey || !imageType || !package || !unused)
        return;
    const auto text = [env](jstring string) { return fromJava(env, string).value_or(""); };
    nativeMoreSet(text(osKey), text(imageType), text(country), text(package), screenFlag);
}

JNIEXPORT void JNICALL Java_com_quorvex_util_MoreManager_NativeInstallPackage(JNIEnv* env, jobject, jstring package) {
    if (const auto name = fromJava(env, package))
        nativeInstallPackage(*name);
}

JNIEXPORT void JNICALL Java_com_quorvex_util_CrossManager_NativeCrossSet(JNIEnv*, jobject, jstring, jstring, jstring,
                                                                         jint, jstring, jstring) {
    nativeCrossSet();
}

} // extern "C"
