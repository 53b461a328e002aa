#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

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

std::int64_t VirtualClock::unixSeconds() const {
    // Sixty steps of 1/60 s must make a whole second despite rounding.
    constexpr double kRoundingSlack = 1e-4;
    return start_ + static_cast<std::int64_t>(std::floor(elapsed_ + kRoundingSlack));
}

void VirtualClock::set(std::int64_t unixSeconds) {
    start_ = unixSeconds;
    elapsed_ = 0;
}

} // namespace engine
