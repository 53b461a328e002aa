// The natives through which the game's Java activity answers the bridge. They must be called on the engine's thread.
#include "android/JniJava.h"
#include "shell/hNetworkMessage.h"

extern "C" {

// Java finds each of these functions by its exported name, which spells out package, class and
// method; renaming either side alone breaks the link. A null array reaches the receiver as an
// empty message.
JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneGooPlayMessage(JNIEnv* env, jobject,
                                                                                   jbyteArray message) {
    hNetworkMessage::getInstance()->RiceiveGooglePlayMsg(fromJava(env, message));
}

// Stored straight into the field: no handler runs when the code arrives.
JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneVerCode(JNIEnv*, jobject, jint code) {
    hNetworkMessage::getInstance()->versionCode = code;
}

JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneLangageCode(JNIEnv*, jobject, jint code) {
    hNetworkMessage::getInstance()->setLanguageCode(code);
}

// The four numbers are passed on unchanged and in the same order as in the Java declaration.
JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneIntMessage(JNIEnv*, jobject, jint kind, jint value,
                                                                               jint third, jint fourth) {
    hNetworkMessage::getInstance()->ReceiveIntMessage(kind, value, third, fourth);
}

// A null list is dropped without a call, while an empty string is still passed on.
JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneInappList(JNIEnv* env, jobject, jstring list) {
    if (const auto text = fromJava(env, list))
        hNetworkMessage::getInstance()->RiceiveInappList(*text);
}

// Treats null and empty as doneInappList does.
JNIEXPORT void JNICALL Java_com_quorvex_brontavelle_AppActivity_doneAchievementList(JNIEnv* env, jobject,
                                                                                    jstring list) {
    if (const auto text = fromJava(env, list))
        hNetworkMessage::getInstance()->RiceiveAchievementList(*text);
}

} // extern "C"
