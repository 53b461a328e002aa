#include "desktop/DesktopProgram.h"

#include "desktop/StartError.h"
#include "engine/backends/CurlHttp.h"
#include "engine/backends/SdlAudio.h"
#include "engine/platform/Files.h"

#include <malloc.h>

namespace {

std::string findAssets() {
    std::string directory = engine::assetsBesideProgram();
    const engine::Files assets(directory, {});
    // One file from each of the build's three sources of assets.
    for (const char* name : {"data/data_text_localizing_0.json", "intro/intro_img_ci.png", "sound/snd01.wav"})
        if (!assets.exists(name))
            throw StartError("the assets are missing: there is no " + assets.assetPath(name));
    return directory;
}

std::unique_ptr<engine::Display> openWindow(const engine::Application& application, bool offscreen) {
    std::string error;
    auto window = engine::openDisplay({.title = GameApplication::kTitle,
                                       .designSize = GameApplication::kDesignSize,
                                       .surface = application.surfaceAttributes(),
                                       .offscreen = offscreen},
                                      error);
    if (!window)
        throw StartError("cannot open a window: " + error);
    return window;
}

} // namespace

SharedHeap::SharedHeap() {
    mallopt(M_ARENA_MAX, 1);
    // Above any picture of the game, and the most the heap allows.
    constexpr int kLargestFromTheHeap = 32 << 20;
    constexpr int kMostLeftUnused = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromTheHeap);
    mallopt(M_TRIM_THRESHOLD, kMostLeftUnused);
}

DesktopProgram::DesktopProgram(const Options& options, const Surroundings& surroundings)
    : assets_(findAssets()), claimed_(options.dataDirectory),
      host(application, openWindow(application, surroundings.offscreen)),
      java(std::make_shared<DesktopJava>(options.language, options.sandboxStore)) {
    engine::installPlatform({
        .assetDirectory = assets_,
        .writableDirectory = options.dataDirectory,
        .seed = surroundings.seed,
        .clock = surroundings.clock,
        .audio = engine::makeSdlAudio(),
        .http = engine::makeCurlHttp(),
        .java = java,
    });
    serviceHosts() = options.hosts;
    java->introduce();
}
