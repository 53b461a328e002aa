/*
 * Turns whole numbers into separated text and reads text back without ever failing on bad input.
 * splitList and splitRecord cut a string into views, which FieldReader hands out in order, parsing
 * each one as its destination needs and dropping numbers outside their limits. The views point
 * into the caller's string, so that string must outlive them and the reader.
 */
#include "state/save/SaveText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// from_chars takes neither white space nor a plus sign, but unlike strtod it does not follow the locale.
std::string_view skipToNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string joinNumbers(const std::vector<int64_t>& numbers, std::string_view separator) {
    std::string text;
    for (const int64_t number : numbers) {
        if (!text.empty())
            text += separator;
        text += std::to_string(number);
    }
    return text;
}

int64_t parseInteger(std::string_view text) {
    text = skipToNumber(text);
    int64_t number = 0;
    // Without digits number stays 0, and parsing stops at the first foreign character, so "12,7"
    // gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc::result_out_of_range)
        return number;
    return text.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double parseReal(std::string_view text) {
    text = skipToNumber(text);
    double number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc::result_out_of_range)
        return number;
    return std::numeric_limits<double>::infinity();
}

bool parseFlag(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        fields.push_back(text.substr(0, text.find(',')));
        // The last field may have no comma to skip, hence the min. A trailing comma adds no field:
        // "1,2," gives two.
        text.remove_prefix(std::min(fields.back().size() + 1, text.size()));
    }
    return fields;
}

std::vector<std::string_view> splitRecord(std::string_view text) {
    auto fields = splitList(text);
    // "1,,3" keeps just "1"; without an empty field nothing is erased.
    fields.erase(std::ranges::find(fields, std::string_view()), fields.end());
    return fields;
}

FieldReader& FieldReader::read(double& value, double lowest, double highest) {
    if (const std::string_view* field = next()) {
        const double number = parseReal(*field);
        // A NaN fails both comparisons, so it is dropped like a number out of range.
        if (number >= lowest && number <= highest)
            value = number;
    }
    return *this;
}

FieldReader& FieldReader::read(bool& flag) {
    if (const std::string_view* field = next())
        flag = parseInteger(*field) != 0;
    return *this;
}

const std::string_view* FieldReader::next() {
    return position_ < fields_.size() ? &fields_[position_++] : nullptr;
}
