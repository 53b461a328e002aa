// Plays the game's music and effects, following the player's two sound options.
#pragma once

#include "engine/scene/Node.h"
#include "state/Ports.h"
#include "state/Sounds.h"

#include <string>

class hSound : public engine::Node, public SoundPort {
public:
    static hSound* getInstance();
    static void destroyInstance();

    // The effect's id; 0 while effects are off.
    unsigned Sound_Effect(Sound sound, bool loop = false, float gain = 1);
    // Loops the music; the one that is already playing goes on undisturbed.
    void Sound_StartBg(Sound music);
    void Sound_StopBg();
    // The coin sound, at most once in 0.1 s however many coins arrive.
    void playMoneyAddSound();

    // The options change by saving them (_saveGameDataKind::SoundMusic, SoundEffect), which calls these.
    void setMusicOn(bool on) override { musicOn = on; }
    void setEffectsOn(bool on) override { effectsOn = on; }

    bool musicOn = true;
    bool effectsOn = true;
    std::string currentMusic;
    bool coinSoundReady = true;

private:
    void start();
};

inline void playEffect(Sound sound) {
    hSound::getInstance()->Sound_Effect(sound);
}
