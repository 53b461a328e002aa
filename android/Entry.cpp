// The library's entry, and the natives by which the Java class com.quorvex.engine.Host runs the frame loop.
// That class also says where the assets, the saves and the online services are.
#include "android/JniJava.h"
#include "engine/backends/CurlHttp.h"
#include "engine/backends/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Host.h"
#include "services/ServiceHosts.h"
#include "shell/GameApplication.h"

namespace {

// Written with slashes, the form that FindClass needs.
constexpr const char* kHostClass = "com/quorvex/engine/Host";

// The host is built on this object, so wherever both go, the host must go first. A host exists
// only while this is set.
std::unique_ptr<GameApplication> delegate;
// Never destroyed at exit, when the graphics driver may already be gone.
std::unique_ptr<engine::Host>& host() {
    // Only the holder is leaked; the host inside it is still destroyed by reset.
    static auto* const held = new std::unique_ptr<engine::Host>;
    return *held;
}

// Runs during JNI_OnLoad, where FindClass uses the class loader of the class that loaded the
// library and can therefore find the Host class.
void installDevices(JavaVM* machine) {
    const auto java = std::make_shared<JniJava>(machine);
    // A getter that throws, is missing or returns null yields an empty string instead of stopping
    // the load.
    const auto setting = [&java](const char* getter) { return java->callString(kHostClass, getter).value_or(""); };
    engine::installPlatform({
        .assetDirectory = setting("getAssetDirectory"),
        .writableDirectory = setting("getWritableDirectory"),
        .seed = std::nullopt,
        .clock = std::make_shared<engine::SystemClock>(),
        .audio = engine::makeSdlAudio(),
        .http = engine::makeCurlHttp(),
        .java = java,
    });
    serviceHosts() = {setting("getConsentHost"), setting("getTermsHost"), setting("getMoreGamesHost")};
}

} // namespace

extern "C" {

// Leaves a fresh application and no host, the state that nativeLaunch requires. The old host is
// dropped before the application it was built on is replaced.
JNIEXPORT void nativeAppInit(JNIEnv* /*env*/) {
    engine::logDebug("main", "nativeAppInit");
    host().reset();
    delegate = std::make_unique<GameApplication>();
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    // Returning JNI_ERR makes the virtual machine refuse the library.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // The devices come first, so that the platform is in place when the application is
    // constructed.
    installDevices(machine);
    nativeAppInit(env);
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_com_quorvex_engine_Host_nativeLaunch(JNIEnv*, jclass, jboolean offscreen) {
    // Refuses a second launch while a host is held, and a launch after nativeEnd, until
    // nativeAppInit has made a new application.
    if (!delegate || host())
        return JNI_FALSE;
    std::string error;
    auto display = engine::openDisplay({.title = GameApplication::kTitle,
                                        .designSize = GameApplication::kDesignSize,
                                        .surface = delegate->surfaceAttributes(),
                                        .offscreen = offscreen != JNI_FALSE},
                                       error);
    // The host stays empty here, so Java may try to launch again.
    if (!display) {
        engine::logWarning("cannot open the display: " + error);
        return JNI_FALSE;
    }
    host() = std::make_unique<engine::Host>(*delegate, std::move(display));
    return host()->launch();
}

// False once the game has ended; the Java side then calls nativeEnd.
JNIEXPORT jboolean JNICALL Java_com_quorvex_engine_Host_nativeFrame(JNIEnv*, jclass, jdouble seconds) {
    if (!host())
        return JNI_FALSE;
    // Events are handled before the frame is advanced, and the end is checked last, so a game that
    // ends during this frame reports it at once.
    host()->handleEvents(0);
    host()->frame(seconds);
    return !engine::director().hasEnded();
}

// Does nothing before the launch or after the end. Checking the host is enough, since the
// application is there as long as the host is.
JNIEXPORT void JNICALL Java_com_quorvex_engine_Host_nativePause(JNIEnv*, jclass) {
    if (host())
        delegate->onEnterBackground();
}

JNIEXPORT void JNICALL Java_com_quorvex_engine_Host_nativeResume(JNIEnv*, jclass) {
    if (host())
        delegate->onEnterForeground();
}

// The host goes before the application it uses. Later calls of the other natives find no host and
// do nothing.
JNIEXPORT void JNICALL Java_com_quorvex_engine_Host_nativeEnd(JNIEnv*, jclass) {
    host().reset();
    delegate.reset();
}

} // extern "C"
