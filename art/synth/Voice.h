// Turns the notes of a track into samples.
#pragma once

#include "Score.h"
#include "Signal.h"

namespace synth {

// Lasts until the last note has died away.
Signal playTrack(const Track& track);

} // namespace synth
