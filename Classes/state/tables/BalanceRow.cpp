/*
 * Turns the text of a balance table into checked values. forEachBalanceRow parses the array and
 * wraps each element in a BalanceRow for the callback, whose typed readers look a key up with find
 * and test it with check. A failure ends in spoil, which marks the row but lets reading go on, so
 * the verdict is only final after the last key.
 */
#include "state/tables/BalanceRow.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"

#include <fmt/core.h>

#include <algorithm>

BalanceRow::BalanceRow(const Json::Value& row) : row_(row) {
    // The marker stands where a key would, and every required key read later still fails without
    // replacing it.
    if (!row.isObject())
        spoil("{}");
}

template <class T, class Read>
std::optional<T> BalanceRow::find(const std::string& key, std::optional<T> fallback, Read read) const {
    const Json::Value& value = engine::jsonMember(row_, key);
    // The fallback stands in for null only; a present value that read cannot convert stays empty
    // and spoils the row.
    return value.isNull() ? fallback : read(value);
}

template <class T>
T BalanceRow::check(const std::string& key, std::optional<T> value, T low, T high) {
    // A fallback must pass the range too, and a NaN fails both comparisons.
    if (value && *value >= low && *value <= high)
        return *value;
    spoil(key);
    return low;
}

void BalanceRow::spoil(const std::string& key) {
    // The first fault wins, so the log names the key where the trouble began.
    if (isWhole())
        faultyKey_ = key;
}

int BalanceRow::integer(const std::string& key, int low, int high, std::optional<int> fallback) {
    return check(key, find(key, fallback, engine::jsonInt), low, high);
}

int BalanceRow::amount(const std::string& key, std::optional<int> fallback) {
    return integer(key, 0, std::numeric_limits<int>::max(), fallback);
}

int64_t BalanceRow::price(const std::string& key, std::optional<int64_t> fallback) {
    return check<int64_t>(key, find(key, fallback, engine::jsonInt64), 0, std::numeric_limits<int64_t>::max());
}

float BalanceRow::real(const std::string& key, std::optional<float> fallback) {
    return check(key, find(key, fallback, engine::jsonFloat), 0.0f, std::numeric_limits<float>::max());
}

std::string BalanceRow::text(const std::string& key, std::optional<std::string> fallback) {
    const auto value = find(key, std::move(fallback), engine::jsonString);
    if (!value)
        spoil(key);
    return value.value_or("");
}

int BalanceRow::word(const std::string& key, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, text(key));
    if (found != words.end())
        return static_cast<int>(found - words.begin());
    // After a missing key this changes nothing, as text has already spoiled the row.
    spoil(key);
    return 0;
}

int BalanceRow::seconds(const std::string& key) {
    return saturatingMultiply(amount(key), kSecondsPerMinute);
}

_resourceKind BalanceRow::resource(const std::string& key) {
    // A file's 1 becomes index 0 and its 0 becomes -1, which is also what a spoiled key reads as.
    return integer(key, 0, kResourceCount) - 1;
}

void forEachBalanceRow(std::string_view table, std::string_view text, const std::function<void(BalanceRow&)>& read) {
    // A file that could not be read has been logged already.
    if (text.empty())
        return;
    const auto rows = engine::parseJson(text);
    if (!rows || !rows->isArray()) {
        engine::logOnce(fmt::format("The {} table is not a JSON array", table));
        return;
    }
    int number = 0;
    for (const Json::Value& value : *rows) {
        // Counts from 1 and includes spoiled rows, so the logged number matches the place in the
        // file.
        ++number;
        // The row only refers to its element, so the callback must not keep it.
        BalanceRow row(value);
        read(row);
        if (!row.isWhole())
            engine::logOnce(fmt::format("Skipped row {} of the {} table at \"{}\"", number, table, row.faultyKey()));
    }
}
