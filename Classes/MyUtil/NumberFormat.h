// Turns amounts, prices and rates into the short texts that the screens show.
#pragma once

#include <cstdint>
#include <string>

// Three or four characters and a letter for each power of a thousand: 1234 is "1.23A", 12345678 is "12.3B".
std::string getReduceWord(std::int64_t value);

// The whole number with thousands separators: "1,234,567".
std::string getCipher_asLong(std::int64_t value);
std::string getCipher_asInt(int value);

// As above, with one or two decimals when asked for and three otherwise.
std::string getCipher_asFloat(double value, int decimals);
