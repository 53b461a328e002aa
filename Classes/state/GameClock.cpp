#include "state/GameClock.h"

#include "engine/platform/Clock.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"

#include <chrono>

namespace {

constexpr int64_t kSecondsPerYear = int64_t{365} * kSecondsPerDay;
constexpr int kFirstYear = 1900;

int64_t stampOf(const std::tm& time) {
    return time.tm_year * kSecondsPerYear + time.tm_yday * kSecondsPerDay + time.tm_hour * kSecondsPerHour +
           time.tm_min * kSecondsPerMinute + time.tm_sec;
}

// The last day of a leap year and the New Year's Day after it have the same stamps.
bool mayBeFromLeapYearsEve(int64_t stamp, const std::tm& now) {
    return now.tm_yday == 0 && std::chrono::year(kFirstYear + now.tm_year - 1).is_leap() &&
           stamp < now.tm_year * kSecondsPerYear + kSecondsPerDay;
}

} // namespace

int64_t gameClockNow() {
    return stampOf(engine::wallClock().localTime());
}

int64_t secondsSince(int64_t stamp, std::optional<int64_t> stampUnixTime) {
    if (stampUnixTime)
        return saturatingAdd(engine::wallClock().unixSeconds(), saturatingMultiply(*stampUnixTime, -1));
    const std::tm now = engine::wallClock().localTime();
    const int64_t seconds = saturatingAdd(stampOf(now), saturatingMultiply(stamp, -1));
    return seconds < 0 && mayBeFromLeapYearsEve(stamp, now) ? seconds + kSecondsPerDay : seconds;
}
