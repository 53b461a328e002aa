// How numbers and records are written into the save files and read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// "1,2,3" with the separator ",".
std::string joinNumbers(const std::vector<int64_t>& numbers, std::string_view separator);

// "1,2,3,". The fields are integers, flags or enumerators.
template <class... Fields>
std::string recordText(Fields... fields) {
    return joinNumbers({static_cast<int64_t>(fields)...}, ",") + ",";
}

// "1, 2, 3"
template <class... Fields>
std::string listText(Fields... fields) {
    return joinNumbers({static_cast<int64_t>(fields)...}, ", ");
}

// Lenient: the number that the text begins with, else 0. An integer saturates; a real that is too large is infinite.
int64_t parseInteger(std::string_view text);
double parseReal(std::string_view text);
// False for "", "0" and "false" only.
bool parseFlag(std::string_view text);

// In a record an empty field ends the reading; in a list it reads as 0.
std::vector<std::string_view> splitRecord(std::string_view text);
std::vector<std::string_view> splitList(std::string_view text);

// Reads fields one after another. A destination keeps its value when its field is missing or out of range.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}

    // Integers and enumerators.
    template <class T>
    FieldReader& read(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        if (const std::string_view* field = next()) {
            const int64_t number = parseInteger(*field);
            if (number >= static_cast<int64_t>(lowest) && number <= static_cast<int64_t>(highest))
                value = static_cast<T>(number);
        }
        return *this;
    }
    FieldReader& read(double& value, double lowest, double highest);
    FieldReader& read(bool& flag);

private:
    const std::string_view* next();

    std::vector<std::string_view> fields_;
    std::size_t position_ = 0;
};

// Fills an array from a record, each slot under the same limits.
template <class Array, class... Limits>
void setStructInfo(Array& slots, FieldReader fields, Limits... limits) {
    for (auto& slot : slots)
        fields.read(slot, limits...);
}
