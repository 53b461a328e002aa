// The real audio device.
#pragma once

#include "engine/platform/Audio.h"

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound effect in the open device's format, in a buffer of exactly its length: the mixer's own conversion leaves
// room for several times that, which for the game's effects came to 53 MB allocated instead of 9. Null when it cannot
// be read; free it with Mix_FreeChunk.
Mix_Chunk* loadEffect(const std::string& path, float pitch = 1);

// On a machine without a usable audio device the result is silent.
std::shared_ptr<Audio> makeSdlAudio();

} // namespace engine
