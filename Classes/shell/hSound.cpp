/*
 * Plays music and effects through the engine's audio, subject to the two option flags. getInstance
 * creates the player on first use, attaches its port and preloads the sounds, splitting them into
 * music and effects by kMusic. Effects answer an id, while music is tracked by file name so that a
 * repeated request can be recognised.
 */
#include "shell/hSound.h"

#include "engine/core/Instance.h"
#include "engine/platform/Audio.h"

#include <algorithm>

namespace {

constexpr std::array kMusic = {Sound::MainThemeA, Sound::MainThemeB, Sound::MiniGameMusic, Sound::VeinMusic};
constexpr double kCoinSoundGap = 0.1;

constexpr auto instance = engine::instanceOf<hSound>;

} // namespace

hSound* hSound::getInstance() {
    if (!instance()) {
        instance() = engine::makeRef<hSound>();
        instance()->start();
    }
    return instance();
}

void hSound::destroyInstance() {
    if (const engine::Ref<hSound> sound = std::exchange(instance(), nullptr)) {
        detachPort<SoundPort>(sound);
        sound->leaveStage();
    }
}

void hSound::start() {
    enterStage();
    attachPort<SoundPort>(this);
    for (const Sound music : kMusic)
        engine::audio().preloadMusic(soundFile(music));
    for (int number = 1; number <= kSoundCount; ++number)
        if (const auto sound = static_cast<Sound>(number); std::ranges::count(kMusic, sound) == 0)
            engine::audio().preloadEffect(soundFile(sound));
}

unsigned hSound::Sound_Effect(Sound sound, bool loop, float gain) {
    return effectsOn ? engine::audio().playEffect(soundFile(sound), {.loop = loop, .gain = gain}) : 0;
}

void hSound::Sound_StartBg(Sound music) {
    if (!musicOn)
        return;
    const std::string file = soundFile(music);
    // The name counts only while music is playing. Sound_StopBg leaves it set, so a stopped track
    // can be started again.
    if (engine::audio().isMusicPlaying()) {
        if (currentMusic == file)
            return;
        Sound_StopBg();
    }
    currentMusic = file;
    engine::audio().playMusic(file, true);
}

void hSound::Sound_StopBg() {
    engine::audio().stopMusic();
}

void hSound::playMoneyAddSound() {
    // Coins at 0, 0.04 and 0.08 s make one sound; one at 0.12 s sounds again, as the timer has
    // reopened the gate.
    if (!std::exchange(coinSoundReady, false))
        return;
    Sound_Effect(Sound::Coin);
    scheduleOnce("coinSound", kCoinSoundGap, [this] { coinSoundReady = true; });
}
