// The wall clock, which the user may set, and a steady clock beside it: the device's own, or ones that move only when
// told to.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t unixSeconds() const = 0;
    virtual std::int64_t unixMicroseconds() const { return unixSeconds() * 1'000'000; }
    // Runs only forward and is never set, so that a step of the wall clock shows against it. It stands still while the
    // device sleeps. Its origin means nothing.
    virtual std::int64_t steadyMicroseconds() const = 0;
    // The calendar fields of now, in the time zone of the process.
    std::tm localTime() const;
};

class SystemClock final : public Clock {
public:
    std::int64_t unixSeconds() const override;
    std::int64_t unixMicroseconds() const override;
    std::int64_t steadyMicroseconds() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t unixSeconds) : start_(unixSeconds) {}

    std::int64_t unixSeconds() const override;
    std::int64_t unixMicroseconds() const override;
    std::int64_t steadyMicroseconds() const override;
    // Time passes, and both clocks move on. Time cannot pass backwards: a negative span only sets the wall clock back.
    void advance(double seconds);
    // The wall clock is set forward or back; no time passes.
    void shift(double seconds) { elapsed_ += seconds; }
    void set(std::int64_t unixSeconds);

private:
    std::int64_t start_;
    double elapsed_ = 0;
    double steadySeconds_ = 0;
};

Clock& wallClock();

} // namespace engine
