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
    // Flushes again when the last flush was refused or the file no longer reads back, once the values have been read.
    bool restoreIfLost();

private:
    PropertyList& values();

    std::optional<PropertyList> values_;
    bool refused_ = false; // the last flush
};

KeyValueStore& keyValueStore();

} // namespace engine
