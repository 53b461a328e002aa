// Reading JSON of unknown shape: unlike jsoncpp's own accessors, nothing here throws.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

// Comments are allowed. Nothing for a malformed document or one nested deeper than kMaxJsonDepth.
std::optional<Json::Value> parseJson(std::string_view text);
// As parseJson, on a file; a file that cannot be read is noted as a missing asset.
std::optional<Json::Value> loadJson(std::string_view name);

// The null value when the container is of another type or lacks the entry, so lookups can be chained.
const Json::Value& jsonMember(const Json::Value& object, std::string_view key);
const Json::Value& jsonElement(const Json::Value& array, int index);

// Nothing for another type or a number out of range. The integer forms drop a fraction.
std::optional<int> jsonInt(const Json::Value& value);
std::optional<std::int64_t> jsonInt64(const Json::Value& value);
std::optional<double> jsonDouble(const Json::Value& value);
std::optional<float> jsonFloat(const Json::Value& value);
std::optional<bool> jsonBool(const Json::Value& value);
std::optional<std::string> jsonString(const Json::Value& value);

} // namespace engine
