/*
 * Checks that fonts cover the words of an SVG and replaces each text marked data-fit by one text
 * element per line, shrunk to its room. fitLettering parses the document and hands marked texts to
 * fit, which lets Pango break and measure the words at ever smaller sizes. The same Pango layout
 * carries the font and line breaks from one step to the next, so the lines must be read after the
 * last measurement. A document without marked texts is returned exactly as it came.
 */
#include "Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

constexpr double kLineHeight = 1.22;    // of the font size
constexpr double kHalfCapHeight = 0.36; // of the font size
constexpr double kShrinkStep = 0.97;
// Shrinking stops at or below this size, whether or not the words fit by then.
constexpr double kSmallestSize = 4;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout makeLayout(const char* words, const char* locale) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pango_language_from_string(locale));
    // Unrounded positions let the measured width follow the font size smoothly, even in small
    // steps.
    pango_context_set_round_glyph_positions(context, FALSE);
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context, so this one can be given up.
    g_object_unref(context);
    pango_layout_set_text(layout.get(), words, -1);
    return layout;
}

// Pango would draw a letter that no font has as a box with its number in it.
void checkGlyphs(PangoLayout* layout, const std::string& words) {
    // Which letters are unknown depends on the font, so it must be set before counting. No size is
    // needed here; fits sets a sized font later.
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Bold");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0)
        throw std::runtime_error("no font has every letter of '" + words + "'");
}

// Gathers the words of nested elements such as tspan too.
std::string wordsOf(pugi::xml_node text) {
    std::string words;
    for (const pugi::xpath_node& part : text.select_nodes(".//text()"))
        words += part.node().value();
    return words;
}

// Leaves the layout set to this size, which fit relies on afterwards. Both tests are needed: a
// single long word can be too wide although the number of lines is right.
bool fits(PangoLayout* layout, double size, double width, int maxLines) {
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Bold");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // A width of -1 turns wrapping off; line breaks in the words themselves still count.
    pango_layout_set_width(layout, maxLines > 1 ? pango_units_from_double(width) : -1);
    int measured = 0;
    pango_layout_get_size(layout, &measured, nullptr);
    return pango_units_to_double(measured) <= width && pango_layout_get_line_count(layout) <= maxLines;
}

// Takes the value from the nearest element, going upwards, that has the attribute. Rules of a
// style sheet are not seen.
double inherited(pugi::xml_node node, const char* name, double otherwise) {
    for (; node; node = node.parent()) {
        if (node.attribute(name))
            return node.attribute(name).as_double();
    }
    return otherwise;
}

void setAttribute(pugi::xml_node node, const char* name, double value) {
    // Appending alone would leave two attributes of the same name.
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

void fit(pugi::xml_node text, const char* locale) {
    const std::string words = text.child_value();
    const double fullSize = inherited(text, "font-size", 0);
    if (fullSize <= 0)
        throw std::runtime_error("data-fit needs a font-size attribute: " + words);
    const int maxLines =
        std::max(text.attribute("data-lines").as_int(1), 1 + static_cast<int>(std::ranges::count(words, '\n')));

    const Layout layout = makeLayout(words.c_str(), locale);
    checkGlyphs(layout.get(), words);
    double size = fullSize;
    // A size of 40 goes to 38.8, then 37.636 and so on. The last call of fits is made with the
    // final size, so the layout matches it.
    while (!fits(layout.get(), size, text.attribute("data-fit").as_double(), maxLines) && size > kSmallestSize) {
        size *= kShrinkStep;
    }

    const int count = pango_layout_get_line_count(layout.get());
    // Moves the baseline up so that the middle of the capitals stays put. With y = 100, 40 shrunk
    // to 20 gives 100 - 20 * 0.36 = 92.8, and the middle is at 85.6 before and after.
    const double middle = text.attribute("y").as_double() - (fullSize - size) * kHalfCapHeight;
    for (int i = 0; i < count; ++i) {
        const PangoLayoutLine* range = pango_layout_get_line_readonly(layout.get(), i);
        // Copies go in front of the original, which keeps the lines in order and leaves its
        // attributes unchanged for the next copy.
        pugi::xml_node line = text.parent().insert_copy_before(text, text);
        // Pango counts start and length in bytes, as substr does.
        line.text() = words.substr(range->start_index, range->length).c_str();
        setAttribute(line, "font-size", size);
        setAttribute(line, "stroke-width", inherited(text, "stroke-width", 1) * size / fullSize);
        // Spreads the lines evenly about the middle: two lines of size 20 lie 12.2 above and below
        // it, a single line exactly on it.
        setAttribute(line, "y", middle + (i - (count - 1) / 2.0) * size * kLineHeight);
    }
    text.parent().remove_child(text);
}

} // namespace

std::string fitLettering(const std::string& svg) {
    if (svg.find("<text") == std::string::npos)
        return svg;
    pugi::xml_document xml;
    if (const auto result = xml.load_string(svg.c_str()); !result)
        throw std::runtime_error(result.description());
    const char* locale = xml.document_element().attribute("xml:lang").value();
    for (const auto& match : xml.select_nodes("//text[not(@data-fit)]")) {
        const std::string words = wordsOf(match.node());
        checkGlyphs(makeLayout(words.c_str(), locale).get(), words);
    }
    // The set is complete before any text is replaced. The inserted lines keep their data-fit, so
    // a later search would find them again.
    const pugi::xpath_node_set fitted = xml.select_nodes("//text[@data-fit]");
    if (fitted.empty())
        return svg;
    for (const auto& match : fitted)
        fit(match.node(), locale);
    std::ostringstream out;
    xml.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace baker
