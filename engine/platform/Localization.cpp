/*
 * Keeps the texts of each file under its name and points current_ at one set, so that load() on a
 * known name merely switches.
 */
#include "engine/platform/Localization.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

void Localization::load(std::string_view name) {
    if (const auto known = documents_.find(name); known != documents_.end()) {
        current_ = &known->second;
        return;
    }
    const auto text = files().read(name);
    if (!text) {
        files().noteMissingAsset(name);
        return;
    }
    // Stored before parsing, so a malformed file is remembered as an empty document and not read
    // again. Map entries never move, which keeps current_ valid as others are added.
    Document& document = documents_[std::string(name)];
    current_ = &document;
    const auto root = parseJson(*text);
    if (!root || !root->isObject())
        return;
    for (auto member = root->begin(); member != root->end(); ++member)
        if (member->isString())
            document.emplace(member.name(), member->asString());
}

std::string Localization::text(std::string_view key) const {
    if (current_)
        if (const auto entry = current_->find(key); entry != current_->end())
            return entry->second;
    return std::string(key);
}

} // namespace engine
