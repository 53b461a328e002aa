/*
 * Parses JSON and reads values out of it without letting exceptions through. Lookups give
 * jsoncpp's shared null value for what is absent, and the conversions turn null into nothing, so a
 * chain of lookups needs one check at its end. The narrower number forms go through the wider ones
 * and then test the range.
 */
#include "engine/platform/Json.h"

#include "engine/platform/Files.h"

#include <json/reader.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace engine {

std::optional<Json::Value> parseJson(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxJsonDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
            return root;
    } catch (const Json::Exception&) {
        // jsoncpp reports nesting beyond the limit by throwing.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Json::Value> loadJson(std::string_view name) {
    if (const auto text = files().read(name))
        return parseJson(*text);
    // Only an unreadable file gets here; one that reads but does not parse has already returned,
    // without being noted.
    files().noteMissingAsset(name);
    return std::nullopt;
}

const Json::Value& jsonMember(const Json::Value& object, std::string_view key) {
    // The type is tested first because find() throws on a value such as a number or an array. The
    // result refers into the object, so it must not outlive it.
    const Json::Value* member = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& jsonElement(const Json::Value& array, int index) {
    // A negative index is an error to jsoncpp, while one past the end already yields null.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

std::optional<int> jsonInt(const Json::Value& value) {
    const auto wide = jsonInt64(value);
    // 3000000000 passes as 64 bits and is refused here instead of wrapping round.
    if (!wide || !std::in_range<int>(*wide))
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<std::int64_t> jsonInt64(const Json::Value& value) {
    // Whole numbers take this exact path, since a double would lose digits beyond 2^53.
    if (value.isInt64())
        return value.asInt64();
    constexpr double kLimit = 0x1p63;
    const auto number = jsonDouble(value);
    // Casting a double that does not fit is undefined, and 2^63 is the first one too large. Below
    // that, 2.9 becomes 2 and -2.9 becomes -2.
    if (!number || std::abs(*number) >= kLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> jsonDouble(const Json::Value& value) {
    if (!value.isNumeric() || !std::isfinite(value.asDouble()))
        return std::nullopt;
    return value.asDouble();
}

std::optional<float> jsonFloat(const Json::Value& value) {
    const auto number = jsonDouble(value);
    // A finite double such as 1e39 is still too large for a float.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<bool> jsonBool(const Json::Value& value) {
    return value.isBool() ? std::optional(value.asBool()) : std::nullopt;
}

std::optional<std::string> jsonString(const Json::Value& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

} // namespace engine
