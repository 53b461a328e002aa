// A dictionary of texts, stored as an XML property list.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PropertyList {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // Nothing unless the text is a whole property list with a dictionary at its root. Numbers and booleans
    // written by other programs are read as text; nested containers are left out.
    static std::optional<PropertyList> parse(std::string_view xml);
    std::string toXml() const;

    // Nothing when the file is missing, unreadable or damaged; files().exists(path) tells which.
    static std::optional<PropertyList> load(const std::string& path);
    // Replaces the file atomically.
    bool save(const std::string& path) const;

    // Null when the key is absent.
    const std::string* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string_view key, std::string value);
    void erase(std::string_view key);

    bool empty() const { return entries_.empty(); }
    const Entries& entries() const { return entries_; }
    bool operator==(const PropertyList&) const = default;

private:
    Entries entries_;
};

} // namespace engine
