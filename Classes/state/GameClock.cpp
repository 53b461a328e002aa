#include "state/GameClock.h"

#include "engine/platform/Clock.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int64_t kSecondsPerYear = int64_t{365} * kSecondsPerDay;
constexpr int kFirstYear = 1900;
constexpr int64_t kMicroseconds = 1'000'000;

int64_t stampOf(const std::tm& time) {
    return time.tm_year * kSecondsPerYear + time.tm_yday * kSecondsPerDay + time.tm_hour * kSecondsPerHour +
           time.tm_min * kSecondsPerMinute + time.tm_sec;
}

// The last day of a leap year and the New Year's Day after it have the same stamps.
bool mayBeFromLeapYearsEve(int64_t stamp, const std::tm& now) {
    return now.tm_yday == 0 && std::chrono::year(kFirstYear + now.tm_year - 1).is_leap() &&
           stamp < now.tm_year * kSecondsPerYear + kSecondsPerDay;
}

int64_t wholeSeconds(int64_t microseconds) {
    return microseconds >= 0 ? microseconds / kMicroseconds : -((kMicroseconds - 1 - microseconds) / kMicroseconds);
}

} // namespace

int64_t gameClockNow() {
    return stampOf(engine::wallClock().localTime());
}

int64_t gameClockAt(int64_t unixSeconds) {
    ::tzset();
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm fields{};
    ::localtime_r(&moment, &fields);
    return stampOf(fields);
}

int64_t unixTimeOfStamp(int64_t stamp) {
    const std::tm now = engine::wallClock().localTime();
    int64_t seconds = saturatingAdd(stampOf(now), saturatingMultiply(stamp, -1));
    if (seconds < 0 && mayBeFromLeapYearsEve(stamp, now))
        seconds += kSecondsPerDay;
    return saturatingAdd(engine::wallClock().unixSeconds(), saturatingMultiply(seconds, -1));
}

CountedTime::Moment CountedTime::now() {
    const engine::Clock& clock = engine::wallClock();
    return {.wall = clock.unixMicroseconds(), .steady = clock.steadyMicroseconds()};
}

void CountedTime::start(Moment moment) {
    counted_ = rightWall_ = moment.wall;
    steady_ = moment.steady;
    setBack_ = false;
}

void CountedTime::load(int64_t countedSeconds, int64_t rightWallSeconds) {
    counted_ = saturatingMultiply(countedSeconds, kMicroseconds);
    rightWall_ = saturatingMultiply(rightWallSeconds, kMicroseconds);
    steady_.reset();
    setBack_ = false;
}

void CountedTime::resume(Moment moment) {
    if (!steady_)
        steady_ = moment.steady;
}

bool CountedTime::look(Moment moment) {
    const bool inPlay = steady_.has_value();
    if (steady_) {
        const int64_t played = std::max<int64_t>(moment.steady - *steady_, 0);
        steady_ = moment.steady;
        counted_ = saturatingAdd(counted_, played);
        rightWall_ = saturatingAdd(rightWall_, played);
    }
    if (setBack_)
        return false;
    // In whole seconds, as the clock is set; the two clocks' own rounding is no step.
    const auto step = static_cast<int64_t>(std::llround(static_cast<double>(moment.wall - rightWall_) / kMicroseconds));
    if (step < -kForgivenClockStepBack) {
        // The right wall clock stays where the clock should stand, for the next look, launch or return to find.
        setBack_ = true;
        return false;
    }
    // A step forward in play pays nothing, since the time counted catches up with it; so the clock is not taken as
    // right from it either, and a clock set right again afterwards is no step back.
    if (!inPlay || step <= 0)
        rightWall_ = moment.wall;
    return true;
}

void CountedTime::catchUp(Moment moment) {
    if (!setBack_)
        counted_ = std::max(counted_, moment.wall);
}

void CountedTime::acceptClock(Moment moment) {
    setBack_ = false;
    rightWall_ = moment.wall;
}

int64_t CountedTime::secondsAway(Moment moment) const {
    return wholeSeconds(moment.wall - counted_);
}

int64_t CountedTime::countedSeconds() const {
    return wholeSeconds(counted_);
}

int64_t CountedTime::rightWallSeconds() const {
    return wholeSeconds(rightWall_);
}
