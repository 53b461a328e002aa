/*
 * Writes a 22-character text from the wall clock. Microseconds become a count of 100 ns intervals,
 * printed in hexadecimal with the low 32 bits first, and the clock's seconds, mixed by one
 * multiply-and-add step, supply the last two bytes.
 */
#include "MyUtil/Identifier.h"

#include "engine/platform/Clock.h"

#include <fmt/core.h>

namespace {

// A version-1 UUID counts intervals of 100 ns from 15 October 1582.
constexpr std::uint64_t kIntervalsPerMicrosecond = 10;
constexpr std::uint64_t kIntervalsBeforeUnixEpoch = 122'192'928'000'000'000;
constexpr std::uint64_t kVersionMark = 0x1000;
constexpr std::uint32_t kVariantMark = 0x80;

constexpr std::uint32_t kSeedMultiplier = 214013;
constexpr std::uint32_t kSeedIncrement = 2531011;

} // namespace

std::uint32_t g_nSeed = 0;

bool M_Create_UUID(UuidBuffer& buffer) {
    const engine::Clock& clock = engine::wallClock();
    const std::uint64_t time =
        static_cast<std::uint64_t>(clock.unixMicroseconds()) * kIntervalsPerMicrosecond + kIntervalsBeforeUnixEpoch;
    // The seconds are cut to 32 bits first, so the product wraps instead of overflowing a signed
    // type.
    g_nSeed = static_cast<std::uint32_t>(clock.unixSeconds()) * kSeedMultiplier + kSeedIncrement;

    buffer.fill('\0');
    // 8+4+4+1+2+2+1 characters make 22, which leaves the last zero from fill() as the terminator.
    fmt::format_to_n(buffer.data(), buffer.size() - 1, "{:08X}{:04X}{:04X}-{:02X}{:02X}-", time & 0xFFFFFFFF,
                     (time >> 32) & 0xFFFF, (time >> 48) | kVersionMark, ((g_nSeed >> 24) & 0x3F) | kVariantMark,
                     (g_nSeed >> 16) & 0xFF);
    return true;
}
