// Balances the tracks of a score, puts them in a room and brings the whole to its loudness.
#pragma once

#include "Score.h"
#include "Signal.h"

namespace synth {

Signal mix(const Score& score);

} // namespace synth
