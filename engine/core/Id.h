// A tag, z-order or button code, given as an int or as a value of any enumeration.
#pragma once

#include <type_traits>

namespace engine {

struct Id {
    int value = 0;

    constexpr Id() = default;
    constexpr Id(int number) : value(number) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr Id(E name) : value(static_cast<int>(name)) {}

    constexpr bool operator==(const Id&) const = default;
};

inline constexpr Id kNoTag{-1};

} // namespace engine
