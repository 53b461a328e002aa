/*
 * Pins the exact text of shortened amounts, grouped numbers and the time-based identifier, mostly
 * at the values where rounding or a sign could go wrong.
 */
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Identifier.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberFormat, ShortensLargeAmounts) {
    // Three digits are kept and rounded, so 1099 becomes 1.10A. Rounding does not move on to the
    // next letter: 999,999 is 1000A, and B starts at 1,000,000. From 10^18 two dots replace the
    // letter. The smallest int64_t has no positive counterpart, so a plain negation would
    // overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00A"},
        {1099, "1.10A"},
        {1234, "1.23A"},
        {9999, "10.0A"},
        {12345, "12.3A"},
        {99999, "100A"},
        {100000, "100A"},
        {999999, "1000A"},
        {1'000'000, "1.00B"},
        {12'345'678, "12.3B"},
        {123'456'789, "123B"},
        {1'000'000'000, "1.00C"},
        {2'500'000'000'000, "2.50D"},
        {1'000'000'000'000'000, "1.00E"},
        {1'000'000'000'000'000'000, "1.00.."},
        {std::numeric_limits<int64_t>::max(), "9.22.."},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::min(), "-9.22.."},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(getReduceWord(value), text) << value;
}

TEST(NumberFormat, SeparatesThousands) {
    EXPECT_EQ(getCipher_asInt(999), "999");
    EXPECT_EQ(getCipher_asInt(1000), "1,000");
    EXPECT_EQ(getCipher_asInt(100000), "100,000");
    EXPECT_EQ(getCipher_asInt(-100000), "-100,000");
    EXPECT_EQ(getCipher_asLong(1'000'000'000'000), "1,000,000,000,000");

    EXPECT_EQ(getCipher_asFloat(5.0, 2), "5.00");
    EXPECT_EQ(getCipher_asFloat(1234.5, 1), "1,234.5");
    EXPECT_EQ(getCipher_asFloat(999.95, 1), "1,000.0");
    EXPECT_EQ(getCipher_asFloat(1234567.891, 3), "1,234,567.891");
    // Zero decimals gives three, not none.
    EXPECT_EQ(getCipher_asFloat(1000.0, 0), "1,000.000");
}

TEST(Identifier, SpellsTheTimeAndItsSeed) {
    engine::PlatformSetup setup;
    // The time is counted in 100-nanosecond steps since 15 October 1582, as in a version 1 UUID.
    // For this second that is 1EE833B04AFC000 in hex, written low part first: 04AFC000, 833B, then
    // 1EE behind the version digit 1.
    setup.clock = std::make_shared<engine::VirtualClock>(1'700'000'000);
    engine::installPlatform(std::move(setup));

    UuidBuffer text;
    ASSERT_TRUE(M_Create_UUID(text));
    EXPECT_STREQ(text.data(), "04AFC000833B11EE-AF2E-");
    engine::resetPlatform();
}
