/*
 * Plays music and sound effects through SDL_mixer. makeSdlAudio() opens the device and hands it to
 * an SdlAudio, which closes it again, or falls back to silence. Tracks and effects load on first
 * use and stay in two maps until end(), effects once for each pitch asked for. An effect is
 * resampled for its pitch and trimmed to size on loading, then played on a free voice.
 */
#include "engine/backends/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kAnyFreeVoice = -1;
constexpr int kForever = -1;
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2;

using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// Copies the samples into a buffer of their own length and lets the larger one go at once.
void fitBuffer(Mix_Chunk& chunk) {
    // The mixer frees this buffer with SDL_free, so it must come from SDL's allocator. If there is
    // no memory, the chunk keeps its larger buffer and still plays.
    auto* fitted = static_cast<Uint8*>(SDL_malloc(std::max<std::size_t>(chunk.alen, 1)));
    if (!fitted)
        return;
    SDL_memcpy(fitted, chunk.abuf, chunk.alen);
    SDL_free(std::exchange(chunk.abuf, fitted));
}

// The mixer has no pitch control, so a pitched effect is a resampled copy.
void applyPitch(Mix_Chunk& chunk, float pitch) {
    SDL_AudioCVT conversion;
    // The samples are declared to have another rate and converted back to the real one. At pitch 2
    // they count as 88200 Hz, so conversion to 44100 halves their number and they play twice as
    // fast, an octave up. At pitch 1 the rates match, no conversion is needed and the chunk stays
    // as it is.
    const auto sourceRate = static_cast<int>(kSampleRate * pitch);
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kOutputChannels, sourceRate, AUDIO_S16SYS, kOutputChannels,
                          kSampleRate) != 1)
        return;
    // SDL converts in place and may need len_mult times the room on the way. A failed realloc
    // leaves the old buffer valid, so the effect plays unpitched.
    void* grown = SDL_realloc(chunk.abuf, std::size_t{chunk.alen} * static_cast<std::size_t>(conversion.len_mult));
    if (!grown)
        return;
    chunk.abuf = conversion.buf = static_cast<Uint8*>(grown);
    conversion.len = static_cast<int>(chunk.alen);
    if (SDL_ConvertAudio(&conversion) == 0)
        chunk.alen = static_cast<Uint32>(conversion.len_cvt);
}

Uint8 sideVolume(float share) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * SDL_MAX_UINT8));
}

class SdlAudio final : public Audio {
public:
    SdlAudio() { Mix_AllocateChannels(kVoices); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ~SdlAudio() override {
        // The maps must be emptied while the mixer is still open; as members they would otherwise
        // be destroyed only after this body has closed it.
        SdlAudio::end();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& name) override { music(name); }

    void playMusic(const std::string& name, bool loop) override {
        // Mix_PlayMusic counts plays, so 1 means once, whereas Mix_PlayChannel counts repeats and
        // takes 0 for once. If the track cannot be loaded, music already playing goes on.
        if (Mix_Music* track = music(name))
            Mix_PlayMusic(track, loop ? kForever : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

    void preloadEffect(const std::string& name) override { effect(name, 1); }

    unsigned playEffect(const std::string& name, const EffectOptions& options) override {
        Mix_Chunk* chunk = effect(name, std::clamp(options.pitch, kLowestPitch, kHighestPitch));
        // The voice is chosen first so that its volume is right from the first sample on.
        const int voice = Mix_GroupAvailable(kAnyFreeVoice);
        // With all 24 voices taken the new effect is dropped, and none is cut off. The result 0
        // means not played; ids start at 1.
        if (!chunk || voice < 0)
            return 0;
        Mix_Volume(voice, static_cast<int>(std::clamp(options.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        // The nearer side stays at full volume and the other fades: pan 0 gives 255 and 255, pan
        // 0.5 gives 128 and 255.
        Mix_SetPanning(voice, sideVolume(1 - options.pan), sideVolume(1 + options.pan));
        return Mix_PlayChannel(voice, chunk, options.loop ? kForever : 0) < 0 ? 0 : ++lastEffectId_;
    }

    void setPaused(bool paused) override {
        if (paused) {
            Mix_PauseMusic();
            Mix_Pause(kEveryVoice);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(kEveryVoice);
        }
    }

    void end() override {
        Mix_HaltMusic();
        Mix_HaltChannel(kEveryVoice);
        music_.clear();
        effects_.clear();
    }

private:
    Mix_Music* music(const std::string& name) {
        auto [entry, isNew] = music_.try_emplace(name, nullptr, &Mix_FreeMusic);
        // A failed load leaves a null entry, so the file is not tried again until end() clears the
        // map.
        if (isNew)
            entry->second.reset(Mix_LoadMUS(files().assetPath(name).c_str()));
        if (!entry->second)
            files().noteMissingAsset(name);
        return entry->second.get();
    }

    Mix_Chunk* effect(const std::string& name, float pitch) {
        // The pitch is part of the key, so preloading, which uses pitch 1, does not prepare other
        // pitches.
        auto [entry, isNew] = effects_.try_emplace({name, pitch}, nullptr, &Mix_FreeChunk);
        if (isNew)
            entry->second.reset(loadEffect(files().assetPath(name), pitch));
        if (!entry->second)
            files().noteMissingAsset(name);
        return entry->second.get();
    }

    std::map<std::string, Music> music_;
    std::map<std::pair<std::string, float>, Chunk> effects_;
    unsigned lastEffectId_ = 0;
};

} // namespace

Mix_Chunk* loadEffect(const std::string& path, float pitch) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return nullptr;
    applyPitch(*chunk, pitch);
    fitBuffer(*chunk);
    return chunk;
}

std::shared_ptr<Audio> makeSdlAudio() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so loaded chunks have the rate, sample type and
    // channels that applyPitch() assumes.
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0)
        return std::make_shared<SdlAudio>();
    logOnce(std::string("no sound: ") + SDL_GetError());
    // No SdlAudio exists here to shut the subsystem down. The error is logged first, before
    // shutting down could replace it.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<SilentAudio>();
}

} // namespace engine
