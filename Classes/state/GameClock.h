// The game clock, and the time that has passed since a stamp taken from it.
#pragma once

#include <cstdint>
#include <optional>

// The local calendar time in seconds. Every year counts 365 days; saved games rely on that.
int64_t gameClockNow();

// Negative when the clock has been set back. The Unix time of the stamp, where it is known, decides: local time also
// jumps with summer time and with the time zone.
int64_t secondsSince(int64_t stamp, std::optional<int64_t> stampUnixTime);
