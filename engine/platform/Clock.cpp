/*
 * Reads time from the operating system, or from a clock that moves only when told to. The virtual
 * clock keeps wall time as whole start seconds plus a fractional offset, and steady time as a
 * separate sum, so setting the one leaves the other alone. localTime() builds on the unixSeconds()
 * of the object at hand.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

constexpr double kMicrosecondsPerSecond = 1e6;

// Rounds to the nearest microsecond, so that a product a hair below a whole number does not lose
// one.
std::int64_t microseconds(double seconds) {
    return std::llround(seconds * kMicrosecondsPerSecond);
}

} // namespace

std::tm Clock::localTime() const {
    // localtime_r alone would not notice that the device has moved to another time zone.
    ::tzset();
    const auto now = static_cast<std::time_t>(unixSeconds());
    std::tm fields{};
    ::localtime_r(&now, &fields);
    return fields;
}

std::int64_t SystemClock::unixSeconds() const {
    return std::time(nullptr);
}

std::int64_t SystemClock::unixMicroseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t SystemClock::steadyMicroseconds() const {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count();
}

std::int64_t VirtualClock::unixSeconds() const {
    // Sixty steps of 1/60 s must make a whole second despite rounding.
    constexpr double kRoundingSlack = 1e-4;
    // The floor matters once the offset is negative: start 100 with offset -0.5 gives 99, where a
    // bare cast would cut towards zero and give 100.
    return start_ + static_cast<std::int64_t>(std::floor(elapsed_ + kRoundingSlack));
}

std::int64_t VirtualClock::unixMicroseconds() const {
    return start_ * static_cast<std::int64_t>(kMicrosecondsPerSecond) + microseconds(elapsed_);
}

std::int64_t VirtualClock::steadyMicroseconds() const {
    return microseconds(steadySeconds_);
}

void VirtualClock::advance(double seconds) {
    elapsed_ += seconds;
    steadySeconds_ += std::max(seconds, 0.0);
}

void VirtualClock::set(std::int64_t unixSeconds) {
    // The offset goes too, or earlier advances and shifts would be added to the new time.
    start_ = unixSeconds;
    elapsed_ = 0;
}

} // namespace engine
