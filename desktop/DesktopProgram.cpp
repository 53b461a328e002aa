#include "desktop/DesktopProgram.h"

#include "desktop/StartError.h"
#include "engine/backends/CurlHttp.h"
#include "engine/backends/SdlAudio.h"
#include "engine/platform/Files.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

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

constexpr auto kWatchInterval = std::chrono::milliseconds(1);

std::uintptr_t programBreak() {
    return static_cast<std::uintptr_t>(::syscall(SYS_brk, 0));
}

// Faults in, on this thread, the pad of each growth of the heap since `warmed`, as soon as it has grown. The growth
// itself is left alone: whoever asked for it is writing there already.
void warmPads(const std::stop_token& stop, std::uintptr_t warmed) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (; !stop.stop_requested(); std::this_thread::sleep_for(kWatchInterval)) {
        const std::uintptr_t end = programBreak();
        if (end > warmed) {
            const std::uintptr_t from = std::max(warmed, end - SharedHeap::kWarmPadBytes) & ~(page - 1);
            const std::uintptr_t to = (end + page - 1) & ~(page - 1);
            // The kernel gives the break as a number, and takes the range as a pointer.
            void* const start = reinterpret_cast<void*>(from); // NOLINT(performance-no-int-to-ptr)
            // Maps the pages as if written, without writing: the heap keeps its bookkeeping at the top.
            if (::madvise(start, to - from, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
                return; // a kernel without it
        }
        warmed = end;
    }
}

} // namespace

SharedHeap::SharedHeap() {
    mallopt(M_ARENA_MAX, 1);
    // Above any picture of the game, and the most the heap allows.
    constexpr int kLargestFromTheHeap = 32 << 20;
    constexpr int kMostLeftUnused = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromTheHeap);
    mallopt(M_TRIM_THRESHOLD, kMostLeftUnused);
    mallopt(M_TOP_PAD, kWarmPadBytes);
    // One for the process, however many programs it runs one after the other. It watches from here, not from when it
    // starts, which may come after the first growth.
    static const std::jthread warmer(warmPads, programBreak());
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
