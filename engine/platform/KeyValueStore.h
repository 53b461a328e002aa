// Small per-user settings, kept in one file of the writable directory.
#pragma once

#include "engine/platform/PropertyList.h"

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.plist";

    int getInt(std::string_view key, int fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);
    // Changes reach the disk only here.
    bool flush();

private:
    PropertyList& values();

    std::optional<PropertyList> values_;
};

KeyValueStore& keyValueStore();

} // namespace engine
