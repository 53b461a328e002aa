/*
 * Carries a dictionary of texts between memory and disk through files(), with parse() and toXml()
 * converting it.
 */
#include "engine/platform/PropertyList.h"

#include "engine/platform/Files.h"

namespace engine {

std::optional<PropertyList> PropertyList::load(const std::string& path) {
    const auto xml = files().read(path);
    return xml ? parse(*xml) : std::nullopt;
}

bool PropertyList::save(const std::string& path) const {
    return files().write(path, toXml());
}

const std::string* PropertyList::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    // The pointer leads into the map: it survives changes to other keys, but not the erasing of
    // its own.
    return entry == entries_.end() ? nullptr : &entry->second;
}

void PropertyList::set(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void PropertyList::erase(std::string_view key) {
    // An absent key is passed over, since erasing the end iterator is undefined.
    if (const auto entry = entries_.find(key); entry != entries_.end())
        entries_.erase(entry);
}

} // namespace engine
