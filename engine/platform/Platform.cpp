/*
 * Holds the one Platform object behind global accessors such as files() and audio(). The first
 * access creates it from an empty setup, and installPlatform() replaces it whole, along with the
 * state of its services. A reference from an accessor must therefore not be kept across an
 * installation.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Random.h"

#include <random>

namespace engine {
namespace {

// The caller names StandIn, and Device follows from the pointer: orStandIn<SilentAudio> on a
// shared_ptr<Audio> returns a shared_ptr<Audio>.
template <class StandIn, class Device>
std::shared_ptr<Device> orStandIn(std::shared_ptr<Device> device) {
    return device ? std::move(device) : std::make_shared<StandIn>();
}

struct Platform {
    // The seed is tested for presence, not for its number, so 0 is a valid fixed seed.
    explicit Platform(PlatformSetup setup)
        : files(setup.assetDirectory, setup.writableDirectory),
          random(setup.seed ? *setup.seed : std::random_device()()),
          clock(orStandIn<SystemClock>(std::move(setup.clock))), audio(orStandIn<SilentAudio>(std::move(setup.audio))),
          http(orStandIn<ScriptedHttp>(std::move(setup.http))), java(orStandIn<ScriptedJava>(std::move(setup.java))) {}

    Files files;
    KeyValueStore keyValueStore;
    Localization localization;
    Random random;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Http> http;
    std::shared_ptr<Java> java;
};

// Never destroyed: an application that is ended by the process's exit still saves through it.
std::unique_ptr<Platform>& platform() {
    static auto* const slot = new std::unique_ptr<Platform>(std::make_unique<Platform>(PlatformSetup{}));
    return *slot;
}

} // namespace

void installPlatform(PlatformSetup setup) {
    // The new platform is complete before the old one is destroyed, so accessors find a whole
    // platform throughout.
    platform() = std::make_unique<Platform>(std::move(setup));
}

void resetPlatform() {
    installPlatform({});
}

Files& files() {
    return platform()->files;
}

KeyValueStore& keyValueStore() {
    return platform()->keyValueStore;
}

Localization& localization() {
    return platform()->localization;
}

Random& random() {
    return platform()->random;
}

// Needs no null check, because orStandIn() has filled each empty device pointer.
Clock& wallClock() {
    return *platform()->clock;
}

Audio& audio() {
    return *platform()->audio;
}

Http& http() {
    return *platform()->http;
}

Java& java() {
    return *platform()->java;
}

} // namespace engine
