// The one source of random numbers, a Mersenne twister that tests and tools can seed.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    void seed(std::uint32_t seed);
    // One raw 32-bit output.
    std::uint32_t next();
    // Both ends included; `low` when the range is empty.
    int uniform(int low, int high);
    std::int64_t uniform64(std::int64_t low, std::int64_t high);
    // True in that many of a hundred calls.
    bool rollPercent(int percent) { return uniform(0, 99) < percent; }
    // One output divided by 2^32: at least 0 and below 1.
    double chance();
    // One output mapped onto the range.
    float uniformFloat(float low, float high);

private:
    // Keeps <random> out of every file that draws a number.
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

Random& random();

} // namespace engine
