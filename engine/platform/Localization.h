// Looks texts up in one JSON object of texts at a time.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Localization {
public:
    // Makes the file the current document. A file that cannot be read leaves the current one; a file that is
    // not a JSON object leaves none. Each file is parsed once, so this is cheap enough to precede every lookup.
    void load(std::string_view name);
    // The key itself when the current document has no such text.
    std::string text(std::string_view key) const;

private:
    using Document = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Document, std::less<>> documents_;
    const Document* current_ = nullptr;
};

Localization& localization();

} // namespace engine
