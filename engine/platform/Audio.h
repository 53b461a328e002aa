// Music and sound effects, by asset name.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct EffectOptions {
    bool loop = false;
    float pitch = 1;
    float pan = 0; // -1 left to 1 right
    float gain = 1;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& name) = 0;
    virtual void playMusic(const std::string& name, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& name) = 0;
    // The effect's id, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& name, const EffectOptions& options) = 0;

    // Holds all sound while the application is in the background.
    virtual void setPaused(bool paused) = 0;
    // Stops everything and frees what was loaded.
    virtual void end() = 0;
};

// Makes no sound, but keeps the state that a real device would and remembers the latest effects.
class SilentAudio final : public Audio {
public:
    void preloadMusic(const std::string& name) override;
    void playMusic(const std::string& name, bool loop) override;
    void stopMusic() override { music.clear(); }
    bool isMusicPlaying() const override { return !music.empty(); }
    void preloadEffect(const std::string& name) override;
    unsigned playEffect(const std::string& name, const EffectOptions& options) override;
    void setPaused(bool isPaused) override { paused = isPaused; }
    void end() override { stopMusic(); }

    std::string music;
    int musicStarts = 0;
    std::vector<std::string> effects;
    bool paused = false;

private:
    unsigned lastEffectId_ = 0;
};

Audio& audio();

} // namespace engine
