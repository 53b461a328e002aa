// Reads a command word by word. Whatever doesn't fit throws std::runtime_error, worded for the user.
#pragma once

#include "engine/core/Geometry.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

// Takes the whole text or throws: "12x" stops at the x, and "1.5" read as an int stops at the
// point. An empty text fails too. Floating-point parsing accepts "inf" and "nan", so isfinite has
// to turn them away.
template <class Number>
Number parseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number)))
        throw std::runtime_error("not a valid number: '" + text + "'");
    return number;
}

class Words {
public:
    explicit Words(std::string line) : rest_(std::move(line)) {
        // In a line of blanks only, nothing is found, and npos + 1 wraps round to 0, so the whole
        // line is erased.
        rest_.erase(rest_.find_last_not_of(kBlanks) + 1);
        skipBlanks();
    }

    bool empty() const { return rest_.empty(); }

    std::string word() {
        if (empty())
            throw std::runtime_error("an argument is missing");
        std::string first = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.erase(0, first.size());
        // Keeps rest_ from ever starting with a blank; empty() and the next word() rely on that.
        skipBlanks();
        return first;
    }

    // All that is left, blanks included.
    std::string rest() { return std::exchange(rest_, {}); }

    template <class Number>
    Number number() {
        return parseNumber<Number>(word());
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
    // call would have no such order.
    engine::Vec2 point() { return {number<float>(), number<float>()}; }

    void requireEnd() const {
        if (!empty())
            throw std::runtime_error("too many arguments");
    }

private:
    static constexpr const char* kBlanks = " \t\r";

    void skipBlanks() { rest_.erase(0, rest_.find_first_not_of(kBlanks)); }

    std::string rest_;
};
