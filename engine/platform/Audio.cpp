/*
 * Stands in for a sound device: playback requests only change the recorded state, and preloading
 * notes names that do not exist as assets.
 */
#include "engine/platform/Audio.h"

#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedEffects = 1024;

void checkAsset(const std::string& name) {
    if (!files().exists(name))
        files().noteMissingAsset(name);
}

} // namespace

void SilentAudio::preloadMusic(const std::string& name) {
    checkAsset(name);
}

void SilentAudio::playMusic(const std::string& name, bool /*loop*/) {
    music = name;
    ++musicStarts;
}

void SilentAudio::preloadEffect(const std::string& name) {
    checkAsset(name);
}

unsigned SilentAudio::playEffect(const std::string& name, const EffectOptions& /*options*/) {
    // Trims in bulk to keep erasing cheap: the call that finds 2048 names keeps the latest 1024
    // and then adds its own, so the next trim is 1024 calls away.
    if (effects.size() >= 2 * kRememberedEffects)
        effects.erase(effects.begin(), effects.end() - kRememberedEffects);
    effects.push_back(name);
    return ++lastEffectId_;
}

} // namespace engine
