// The game clock, and the time that the game has counted against the wall clock.
#pragma once

#include "state/TimeUnits.h"

#include <cstdint>
#include <optional>

// Phones set their clocks right over the network, a few seconds either way. A step back of up to this much is forgiven.
inline constexpr int64_t kForgivenClockStepBack = 5 * kSecondsPerMinute;

// The local calendar time in seconds. Every year counts 365 days; saved games rely on that.
int64_t gameClockNow();
// The same for another moment, in the time zone of now.
int64_t gameClockAt(int64_t unixSeconds);
// As near as the calendar of now tells. Local time jumps with summer time and with the time zone, so a stamp saved
// with its Unix time is better read by that.
int64_t unixTimeOfStamp(int64_t stamp);

// The time that the game has counted, as played or as time away. It never runs back. While the game runs it moves on
// with the steady clock, whatever the wall clock is set to, so that play behind a clock set back is not paid again as
// time away. Beside it stands the wall clock as it was last found right, against which a step back shows.
class CountedTime {
public:
    // Unix microseconds on the wall clock, and the steady clock's own.
    struct Moment {
        int64_t wall = 0;
        int64_t steady = 0;
    };
    static Moment now();

    // Nothing counted before the moment; counts on from it.
    void start(Moment moment);
    // As saved, in Unix seconds. Counts on once resumed.
    void load(int64_t countedSeconds, int64_t rightWallSeconds);
    // The game is back in front of the player. Does nothing while it counts already.
    void resume(Moment moment);
    // The game goes away: what follows is time away until it resumes.
    void stop() { steady_.reset(); }

    // Follows both clocks to the moment. False once the wall clock has been set back by more than is forgiven since
    // it was last right, and from then on until acceptClock.
    bool look(Moment moment);
    // Counts the time up to the wall clock, where that is ahead. Does nothing while the clock is found set back.
    void catchUp(Moment moment);
    // After the penalty: the wall clock is right as it stands, and what was counted stays counted.
    void acceptClock(Moment moment);

    // From the time counted to the wall clock: the time away, or how far behind it the clock stands.
    int64_t secondsAway(Moment moment) const;
    int64_t countedSeconds() const;
    int64_t rightWallSeconds() const;

private:
    int64_t counted_ = 0;
    int64_t rightWall_ = 0;
    std::optional<int64_t> steady_; // at the last look while the game counts
    bool setBack_ = false;
};
