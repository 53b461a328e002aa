// The wall clock: the device's own, or one that moves only when told to.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t unixSeconds() const = 0;
    virtual std::int64_t unixMicroseconds() const { return unixSeconds() * 1'000'000; }
    // The calendar fields of now, in the time zone of the process.
    std::tm localTime() const;
};

class SystemClock final : public Clock {
public:
    std::int64_t unixSeconds() const override;
    std::int64_t unixMicroseconds() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t unixSeconds) : start_(unixSeconds) {}

    std::int64_t unixSeconds() const override;
    // Forward or back.
    void advance(double seconds) { elapsed_ += seconds; }
    void set(std::int64_t unixSeconds);

private:
    std::int64_t start_;
    double elapsed_ = 0;
};

Clock& wallClock();

} // namespace engine
