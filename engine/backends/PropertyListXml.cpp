// The XML form of PropertyList.
#include "engine/platform/PropertyList.h"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr const char* kPreamble = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                  "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// pugixml may hand over the document in several pieces, so each is appended. The text starts out
// holding the preamble, which puts it ahead of the first piece.
struct StringWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text = kPreamble;
};

// Tests the given node itself first, then its later siblings, passing over comments and text. The
// result is a null node when no element is left.
pugi::xml_node skipToElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// For a boolean the element's name is the value, so <true/> gives "true". Other types, such as a
// nested dict or array, give nothing, and parse() then skips the key instead of failing.
std::optional<std::string> scalarText(const pugi::xml_node& value) {
    const std::string_view type = value.name();
    if (type == "true" || type == "false")
        return std::string(type);
    if (type == "string" || type == "integer" || type == "real")
        return value.child_value();
    return std::nullopt;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    // Without the second flag a value made of blanks alone would read as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    // child() on a null node gives a null node, so one test covers both levels. An empty dict is
    // valid and gives an empty list.
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary)
        return std::nullopt;

    PropertyList list;
    for (auto key = skipToElement(dictionary.first_child()); key;) {
        const pugi::xml_node value = skipToElement(key.next_sibling());
        // Elements must come in pairs. A key followed by another key, or by nothing, rejects the
        // whole text, not just that entry.
        if (std::string_view(key.name()) != "key" || !value || std::string_view(value.name()) == "key")
            return std::nullopt;
        if (auto text = scalarText(value))
            list.set(key.child_value(), std::move(*text));
        key = skipToElement(value.next_sibling());
    }
    return list;
}

std::string PropertyList::toXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = root.append_child("dict");
    for (const auto& [key, value] : entries_) {
        dictionary.append_child("key").text() = key.c_str();
        // Types are not kept: a value read from <true/> is written back as <string>true</string>.
        dictionary.append_child("string").text() = value.c_str();
    }
    StringWriter writer;
    document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // A member is not moved out by a plain return, which would copy the text.
    return std::move(writer.text);
}

} // namespace engine
