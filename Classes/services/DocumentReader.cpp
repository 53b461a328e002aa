/*
 * Reads typed members from a parsed document and gathers each mismatch in one flag, so that a
 * caller can read everything first and ask isSound once at the end. Text that is too long or does
 * not parse leaves a null root, from which reads give their defaults.
 */
#include "services/DocumentReader.h"

using namespace engine;

namespace {

// A parsed document takes many times its size in memory, and the real ones are a few kilobytes.
constexpr std::size_t kLargestDocument = std::size_t{256} << 10;

} // namespace

// sound_ is worked out from root_, so root_ must stay declared first.
DocumentReader::DocumentReader(const std::string& text)
    : root_(text.size() <= kLargestDocument ? parseJson(text).value_or(Json::Value()) : Json::Value()),
      sound_(root_.isObject()) {}

const Json::Value& DocumentReader::member(const Json::Value& object, std::string_view key) {
    // Null passes, so lookups can be chained through a missing object.
    sound_ &= object.isObject() || object.isNull();
    return jsonMember(object, key);
}

int DocumentReader::integer(const Json::Value& object, std::string_view key, int fallback) {
    const Json::Value& value = member(object, key);
    // Both a missing and a mistyped value give the fallback, but only the mistyped one clears the
    // flag.
    sound_ &= value.isNull() || jsonInt(value).has_value();
    return jsonInt(value).value_or(fallback);
}

std::string DocumentReader::text(const Json::Value& object, std::string_view key, std::string_view fallback) {
    const Json::Value& value = member(object, key);
    sound_ &= value.isNull() || value.isString();
    return jsonString(value).value_or(std::string(fallback));
}

const Json::Value& DocumentReader::array(const Json::Value& object, std::string_view key) {
    const Json::Value& value = member(object, key);
    sound_ &= value.isNull() || value.isArray();
    return value;
}
