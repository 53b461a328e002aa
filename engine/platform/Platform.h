// The one place where a program gives the engine its directories and devices.
#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Java.h"

#include <memory>

namespace engine {

// A device left empty gets its stand-in: SystemClock, SilentAudio, ScriptedHttp, ScriptedJava. Devices are
// shared so that a test can keep hold of the one it scripts.
struct PlatformSetup {
    std::string assetDirectory;
    std::string writableDirectory;
    std::optional<std::uint32_t> seed; // unpredictable when empty
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Http> http;
    std::shared_ptr<Java> java;
};

// Starts afresh: nothing of the previous platform (cached texts, settings, requests under way) survives.
void installPlatform(PlatformSetup setup);
// Back to the state before any installation: no directories, and the stand-ins.
void resetPlatform();

} // namespace engine
