/*
 * Evaluates the {{...}} expressions in names, sizes, styles and drawings. substitute finds the
 * innermost braces and passes their content to evaluate, which looks up a name or computes a sum
 * through Arithmetic. Both go through find, which substitutes stored values in turn, so the
 * functions call each other until no braces are left. Tables holds the shared colours, words and
 * figures; Variables adds the values of one drawing on top.
 */
#include "Variables.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

// How many calls of substitute may be nested before a value is taken to refer to itself.
constexpr int kMaxDepth = 16;
// The language used when none is set or when a word is missing in the chosen one.
constexpr const char* kEnglish = "0";

std::string formatNumber(double value) {
    // Twelve significant digits hide rounding noise: 0.1 + 0.2 gives 0.3, and whole numbers have
    // no decimal point.
    return fmt::format("{:.12g}", value);
}

std::string textOf(const Json::Value& value) {
    return value.isNumeric() ? formatNumber(value.asDouble()) : value.asString();
}

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

// + - * / % and brackets over numbers and variables.
class Arithmetic {
public:
    Arithmetic(const std::string& text, const Variables& variables) : text_(text), variables_(variables) {}

    double result() {
        // Trailing spaces are skipped by the last take, so anything left over, as in "2 3", is an
        // error.
        const double value = sum();
        if (at_ != text_.size())
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error("unknown variable or bad sum in {{" + text_ + "}}"); }

    bool take(char c) {
        // Reading at the end of a std::string yields a null character, which stops this loop and
        // matches no operator.
        while (text_[at_] == ' ')
            ++at_;
        if (text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    // Precedence comes from the nesting: sum calls product, and product calls operand. The loops
    // work from left to right, so 10 - 4 - 3 is 3.
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = operand();;) {
            if (take('*')) {
                value *= operand();
            } else if (take('/')) {
                value /= operand();
            } else if (take('%')) {
                // The result has the sign of the left side: -7 % 5 is -2.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        if (take('-'))
            return -operand();
        if (take('(')) {
            const double value = sum();
            if (!take(')'))
                fail();
            return value;
        }
        std::string token;
        // Dots and underscores belong to names, so a path such as data.a.3.b is read as one token.
        while (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' || text_[at_] == '_') {
            token += text_[at_++];
        }
        // A variable takes precedence over a number. Its value must be a number from end to end,
        // so "12px" fails.
        token = variables_.find(token).value_or(token);
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (token.empty() || *end != '\0')
            fail();
        return value;
    }

    const std::string& text_;
    const Variables& variables_;
    size_t at_ = 0;
};

} // namespace

// Data starts as an object, so that looking up a path works even if there are no data files.
Tables::Tables(const fs::path& source) : palette(readJson(source / "palette.json")), data(Json::objectValue) {
    for (const auto& file : filesIn(source / "words", ".json"))
        words[file.stem()] = readJson(file);
    for (const auto& file : filesIn(source / "../assets/data", ".json"))
        data[file.stem().string()] = readJson(file);
}

void Variables::setAll(const Json::Value& object) {
    for (const auto& name : object.getMemberNames())
        set(name, textOf(object[name]));
}

std::string Variables::substitute(std::string text) const {
    // With a = "{{a}}", find and substitute would call each other without end; the count stops
    // them.
    if (++depth_ > kMaxDepth)
        throw std::runtime_error("a variable refers to itself: " + text);
    for (size_t close = text.find("}}"); close != std::string::npos;) {
        // The first closing braces and the nearest opening ones before them form the innermost
        // pair. In "{{word.x{{i}}}}" with i = 2, first {{i}} becomes 2, then {{word.x2}} is
        // evaluated.
        const size_t open = text.rfind("{{", close);
        if (open == std::string::npos)
            throw std::runtime_error("}} without {{");
        text.replace(open, close + 2 - open, evaluate(text.substr(open + 2, close - open - 2)));
        // Resumes at the start of the replacement, since the outer expression closes after it.
        close = text.find("}}", open);
    }
    --depth_;
    return text;
}

std::optional<std::string> Variables::find(const std::string& name) const {
    // The drawing's own values come first and can thus override a colour of the palette. They are
    // stored raw and resolved on use, so a value may refer to one that is set later.
    if (const auto found = values_.find(name); found != values_.end())
        return substitute(found->second);
    if (tables_->palette.isMember(name))
        return tables_->palette[name].asString();
    if (name.starts_with("word."))
        return findWord(name.substr(5));
    if (name.starts_with("data."))
        return findFigure(name.substr(5));
    return std::nullopt;
}

std::string Variables::evaluate(const std::string& expression) const {
    // Checked first, so that a fallback may contain a colon. The text after the bar is used when
    // the name is unknown, and may be empty.
    if (const size_t bar = expression.find('|'); bar != std::string::npos) {
        return find(expression.substr(0, bar)).value_or(expression.substr(bar + 1));
    }
    if (const size_t colon = expression.find(':'); colon != std::string::npos) {
        const double value = Arithmetic(expression.substr(0, colon), *this).result();
        // Rounds and pads with zeros to the given width: "i*5:3" with i = 1 gives 005.
        return fmt::format("{:0{}}", std::lround(value), std::stoi(expression.substr(colon + 1)));
    }
    // Tried before arithmetic, because a value may be plain text such as a colour.
    if (auto value = find(expression))
        return *value;
    return formatNumber(Arithmetic(expression, *this).result());
}

std::optional<std::string> Variables::findWord(const std::string& key) const {
    for (const std::string& language : {find("lang").value_or(kEnglish), std::string(kEnglish)}) {
        const auto table = tables_->words.find(language);
        if (table != tables_->words.end() && table->second.isMember(key)) {
            // Escaping comes before substitution, so markup brought in by a variable inside the
            // words stays intact.
            return substitute(escapeXml(table->second[key].asString()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> Variables::findFigure(const std::string& path) const {
    const Json::Value* value = &tables_->data;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // A number is an index in an array, but an ordinary key in an object.
        if (value->isArray() && std::isdigit(static_cast<unsigned char>(step[0]))) {
            value = &(*value)[std::stoi(step)];
        } else if (value->isObject()) {
            // Access through a const value does not add a missing key; it yields null, which the
            // next step or the check after the loop turns into no result.
            value = &(*value)[step];
        } else {
            return std::nullopt;
        }
    }
    if (!value->isNumeric() && !value->isString())
        return std::nullopt;
    return escapeXml(textOf(*value));
}

} // namespace baker
