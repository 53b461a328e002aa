// Reads the rows of a balance file key by key, and remembers whether a row could be read whole.
#pragma once

#include "state/Kinds.h"

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

// A key without a fallback is required. One that is missing, of the wrong type or out of range spoils the row and
// reads as a harmless value, so that a reader can take every key and ask isWhole once before it stores anything.
// No price, amount, time or ability may be negative.
class BalanceRow {
public:
    explicit BalanceRow(const Json::Value& row);

    bool isWhole() const { return faultyKey_.empty(); }
    const std::string& faultyKey() const { return faultyKey_; }

    int amount(const std::string& key, std::optional<int> fallback = {});
    int64_t price(const std::string& key, std::optional<int64_t> fallback = {});
    float real(const std::string& key, std::optional<float> fallback = {});
    std::string text(const std::string& key, std::optional<std::string> fallback = {});
    int integer(const std::string& key, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max(), std::optional<int> fallback = {});

    // The place of the key's word in the list.
    int word(const std::string& key, std::span<const std::string_view> words);
    // The files give times in minutes.
    int seconds(const std::string& key);
    // The files count resources from 1, with 0 for none.
    _resourceKind resource(const std::string& key);

private:
    template <class T, class Read>
    std::optional<T> find(const std::string& key, std::optional<T> fallback, Read read) const;
    template <class T>
    T check(const std::string& key, std::optional<T> value, T low, T high);
    void spoil(const std::string& key);

    const Json::Value& row_;
    std::string faultyKey_;
};

// Hands each row of the text to `read`, and logs what was not read whole. `table` names the file in the log.
void forEachBalanceRow(std::string_view table, std::string_view text, const std::function<void(BalanceRow&)>& read);
