// The game clock, and the time that has passed since a stamp taken from it.
#pragma once

#include "state/TimeUnits.h"

#include <cstdint>
#include <optional>

// Phones set their clocks right over the network, a few seconds either way. A step back of up to this much is forgiven.
inline constexpr int64_t kForgivenClockStepBack = 5 * kSecondsPerMinute;

// The local calendar time in seconds. Every year counts 365 days; saved games rely on that.
int64_t gameClockNow();

// Negative when the clock has been set back. The Unix time of the stamp, where it is known, decides: local time also
// jumps with summer time and with the time zone.
int64_t secondsSince(int64_t stamp, std::optional<int64_t> stampUnixTime);
