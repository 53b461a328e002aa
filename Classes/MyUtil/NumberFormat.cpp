/*
 * Formats numbers in two ways. getReduceWord takes off the sign and has reduceMagnitude cut the
 * rest to a few digits and a suffix, while the getCipher functions print the number in full and
 * let withSeparators add commas.
 */
#include "MyUtil/NumberFormat.h"

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace {

constexpr std::size_t kGroupSize = 3;
// A 64-bit value has at most 20 digits, which makes 6 groups, so the last entry is the highest
// that can be reached.
constexpr std::array<std::string_view, 6> kSuffixes{"A", "B", "C", "D", "E", ".."};

// Separates the thousands of the digits that follow the sign; a fraction stays as it is.
std::string withSeparators(std::string text) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    std::size_t position = text.find_first_not_of("0123456789", firstDigit);
    if (position == std::string::npos)
        position = text.size();
    // Works from the right. In "-123456" one comma goes in at 4, and the loop then stops, so none
    // follows the sign.
    while (position > firstDigit + kGroupSize) {
        position -= kGroupSize;
        text.insert(position, 1, ',');
    }
    return text;
}

std::string reduceMagnitude(std::uint64_t value) {
    std::string digits = std::to_string(value);
    if (digits.size() <= kGroupSize)
        return digits;

    const std::size_t groups = (digits.size() - 1) / kGroupSize;
    double divisor = 1;
    for (std::size_t group = 1; group < groups; ++group)
        divisor *= 1000;
    // Keeps three digits more than the suffix stands for: 12345678 has 2 groups, is divided by
    // 1000 and leaves 12345.
    const auto leading = static_cast<std::int64_t>(static_cast<double>(value) / divisor);

    // The text is cut, not rounded. The added 1 keeps 1100 from printing as 1.099999 and showing as 1.09.
    std::string text = fmt::format("{:f}", static_cast<double>(static_cast<float>(leading + 1) / 1000.0f));
    // 12.346 is cut to "12.3", but 123.457 to "123", so that no text ends in a bare point.
    text.resize(text.find('.') == kGroupSize ? kGroupSize : kGroupSize + 1);
    return text.append(kSuffixes[groups - 1]);
}

} // namespace

std::string getReduceWord(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Subtracting as unsigned gives the right magnitude even for the lowest value, whose positive
    // does not fit in the signed type.
    return value < 0 ? "-" + reduceMagnitude(0 - bits) : reduceMagnitude(bits);
}

std::string getCipher_asLong(std::int64_t value) {
    return withSeparators(std::to_string(value));
}

std::string getCipher_asInt(int value) {
    return getCipher_asLong(value);
}

std::string getCipher_asFloat(double value, int decimals) {
    return withSeparators(fmt::format("{:.{}f}", value, decimals == 1 || decimals == 2 ? decimals : 3));
}
