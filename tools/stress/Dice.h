// The stress tool's own random numbers, apart from the game's.
#pragma once

#include "engine/platform/Random.h"

#include <initializer_list>
#include <iterator>

class Dice : public engine::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return uniform(1, count) == 1; }
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(uniform(0, static_cast<int>(count) - 1)); }

    // The range must not be empty.
    template <class Range>
    decltype(auto) pick(Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<const std::initializer_list<T>>(choices);
    }
};
