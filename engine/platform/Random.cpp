/*
 * Feeds each draw from one twister, so a seed fixes the sequence only while the calls keep their
 * order and kind.
 */
#include "engine/platform/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937 twister;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}

Random::~Random() = default;

void Random::seed(std::uint32_t seed) {
    generator_->twister.seed(seed);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>(generator_->twister());
}

int Random::uniform(int low, int high) {
    // An empty range returns before the twister is touched, so it does not shift later draws.
    return high < low ? low : std::uniform_int_distribution(low, high)(generator_->twister);
}

std::int64_t Random::uniform64(std::int64_t low, std::int64_t high) {
    return high < low ? low : std::uniform_int_distribution(low, high)(generator_->twister);
}

double Random::chance() {
    constexpr double kOutputs = 0x1p32;
    return next() / kOutputs;
}

float Random::uniformFloat(float low, float high) {
    // From -1 to 1, a raw output of 0x80000000 gives a chance of 0.5 and so 0.
    return static_cast<float>(chance()) * (high - low) + low;
}

} // namespace engine
