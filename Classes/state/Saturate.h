// Conversions and sums that stop at the ends of the integer's range instead of overflowing.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

// Truncates toward zero; not-a-number gives 0.
template <std::signed_integral Int, std::floating_point Float>
constexpr Int saturate(Float value) {
    using Limits = std::numeric_limits<Int>;
    // The lowest value is a power of two and so exact as a float; the highest is not.
    constexpr auto lowest = static_cast<Float>(Limits::min());
    if (value >= -lowest)
        return Limits::max();
    if (value > lowest)
        return static_cast<Int>(value);
    return value <= lowest ? Limits::min() : 0;
}

template <std::signed_integral Int, std::integral Wide>
constexpr Int saturate(Wide value) {
    if (std::in_range<Int>(value))
        return static_cast<Int>(value);
    return value > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int saturatingAdd(Int a, std::type_identity_t<Int> b) {
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int saturatingMultiply(Int a, std::type_identity_t<Int> b) {
    Int product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
