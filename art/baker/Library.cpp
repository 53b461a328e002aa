/*
 * Indexes the drawings of the SVG sources by id and assembles a self-contained document around one
 * of them. The constructor reads the style sheet and all sources; afterwards document wraps the
 * style and the definitions collected by gather into one SVG. gather follows references from
 * definition to definition after replacing their variables, so a variable can decide what is
 * referred to.
 */
#include "Library.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

// If the closing character is missing, the rest of the text is taken.
std::vector<std::string> allBetween(const std::string& text, std::string_view opening, char closing) {
    std::vector<std::string> found;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        found.push_back(text.substr(at, text.find(closing, at) - at));
    }
    return found;
}

} // namespace

Library::Library(const fs::path& source) : style_(readFile(source / "style.css")) {
    for (const auto& file : filesIn(source / "svg", ".svg"))
        load(file);
}

void Library::load(const fs::path& file) {
    pugi::xml_document xml;
    if (const auto result = xml.load_file(file.c_str()); !result) {
        throw std::runtime_error(fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    }
    // Indexes direct children of the root and of its defs. Ids deeper inside belong to the element
    // around them and cannot be asked for on their own.
    for (const auto& match : xml.select_nodes("/svg/*[@id] | /svg/defs/*[@id]")) {
        std::ostringstream text;
        match.node().print(text, "", pugi::format_raw);
        // An id already known keeps its first definition, and known then points to that one, so
        // the message can name both files.
        const auto [known, added] =
            definitions_.try_emplace(match.node().attribute("id").value(), Definition{text.str(), file});
        if (!added) {
            throw std::runtime_error(
                fmt::format("id '{}' is in both {} and {}", known->first, known->second.file.string(), file.string()));
        }
    }
}

std::string Library::gather(const std::string& symbol, const Variables& variables) const {
    std::string gathered;
    std::set<std::string> present;
    // A list of ids still to fetch. Since fetched ids are in present, shared definitions are added
    // once and circular references come to an end.
    for (std::vector<std::string> wanted{symbol}; !wanted.empty();) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (present.contains(id))
            continue;
        const auto found = definitions_.find(id);
        if (found == definitions_.end())
            throw std::runtime_error("unknown id '" + id + "'");
        // Substitution must precede the search for ids and references, which may themselves
        // contain variables.
        const std::string xml = variables.substitute(found->second.xml);
        // Ids nested in a drawing (its own clip path, say) come along with it.
        for (auto& own : allBetween(xml, " id=\"", '"'))
            present.insert(std::move(own));
        // Also finds xlink:href, which ends in the same characters. A reference to a nested id is
        // skipped when its turn comes, because the loop above has already marked it as present;
        // looking it up would fail.
        for (auto& used : allBetween(xml, "href=\"#", '"'))
            wanted.push_back(std::move(used));
        for (auto& used : allBetween(xml, "url(#", ')'))
            wanted.push_back(std::move(used));
        gathered += xml;
    }
    return gathered;
}

std::string Library::document(const std::string& symbol, int width, int height, const Variables& variables) const {
    // One unit of the viewBox is one pixel. The language comes from the word "locale" of the
    // current language, and fitLettering reads it back from the root. Style and definitions are
    // passed as arguments, so fmt does not interpret braces in them.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}" xml:lang="{2}"><style>{3}</style>)"
                       R"(<defs>{4}</defs><use href="#{5}" width="{0}" height="{1}"/></svg>)",
                       width, height, variables.find("word.locale").value_or("en"), variables.substitute(style_),
                       gather(symbol, variables), symbol);
}

} // namespace baker
