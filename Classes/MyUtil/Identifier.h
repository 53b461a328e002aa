// Makes the time-based text from which the player identifier is cut.
#pragma once

#include <array>
#include <cstdint>

// 22 characters and the terminating zero.
using UuidBuffer = std::array<char, 23>;

// The seed behind the last identifier's two trailing bytes.
extern std::uint32_t g_nSeed;

// Writes the time fields and clock sequence of a version-1 UUID for the current time. Always true.
bool M_Create_UUID(UuidBuffer& buffer);
