// The real audio device.
#pragma once

#include "engine/platform/Audio.h"

#include <memory>

namespace engine {

// On a machine without a usable audio device the result is silent.
std::shared_ptr<Audio> makeSdlAudio();

} // namespace engine
