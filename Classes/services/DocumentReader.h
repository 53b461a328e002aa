// Reads a fetched JSON document: a missing member takes its default, one of the wrong type spoils the document.
#pragma once

#include "engine/platform/Json.h"

class DocumentReader {
public:
    explicit DocumentReader(const std::string& text);

    const Json::Value& root() const { return root_; }
    // False for a text that is no JSON object, and from the first read of a member of the wrong type.
    bool isSound() const { return sound_; }

    int integer(const Json::Value& object, std::string_view key, int fallback);
    std::string text(const Json::Value& object, std::string_view key, std::string_view fallback);
    const Json::Value& array(const Json::Value& object, std::string_view key);
    const Json::Value& member(const Json::Value& object, std::string_view key);

private:
    Json::Value root_;
    bool sound_;
};
