// Text through Pango and Cairo. Everything is laid out unhinted at one reference size and scaled from there, so a
// label that shrinks step by step loads no further fonts.
#include "engine/graphics/Text.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

constexpr double kReferenceSize = 32;
constexpr double kLatinLineMiddle = 0.346; // above the baseline, as a share of the font size
constexpr std::size_t kMostRemembered = 2048;
constexpr int kLargestImage = 4096;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// In reference pixels.
struct Metrics {
    double left = 0;
    double width = 0;
    double height = 0;
    bool breaksWord = false;
};

// The main thread's, which measures; texts are drawn on other threads too.
std::unordered_map<std::string, Metrics> remembered;

std::atomic<PangoLanguage*> currentLanguage = nullptr;

// One for each thread: Pango's objects may not be shared between threads, and its default font map is each thread's
// own. A thread keeps its context, fonts and all, as long as it runs.
PangoContext* context() {
    thread_local PangoContext* const instance = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    PangoLanguage* language = currentLanguage.load();
    if (!language)
        language = pango_language_from_string("en");
    if (pango_context_get_language(instance) != language)
        pango_context_set_language(instance, language);
    return instance;
}

double scaleOf(const TextBlock& block) {
    return std::max(block.fontSize, 1.f) / kReferenceSize;
}

int wrapWidthOf(const TextBlock& block) {
    return block.wrapWidth > 0 ? pango_units_from_double(block.wrapWidth / scaleOf(block)) : -1;
}

// Pango fails an assertion, which ends the process, on some runs that may not break and are wider than the line.
bool fitsOnALine(PangoLayout* layout, const char* word, const char* end) {
    const Layout alone(pango_layout_new(context()), g_object_unref);
    pango_layout_set_font_description(alone.get(), pango_layout_get_font_description(layout));
    pango_layout_set_text(alone.get(), word, static_cast<int>(end - word));
    PangoRectangle extents;
    pango_layout_get_extents(alone.get(), nullptr, &extents);
    return extents.width <= pango_layout_get_width(layout);
}

// The default rules would break a line between any two Korean syllables, and after the slash of "(3/20)". A word too
// long for any line breaks all the same.
void keepWordsWhole(PangoLayout* layout) {
    const char* const text = pango_layout_get_text(layout);
    PangoAttrList* attributes = pango_attr_list_new();
    for (const char* word = text; *word;) {
        const char* const end = word + std::strcspn(word, " \n");
        bool whole = false;
        for (const char* at = word; at < end && !whole; at = g_utf8_next_char(at))
            whole =
                (*word == '(' && *at == '/') || g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
        if (whole && fitsOnALine(layout, word, end)) {
            PangoAttribute* noBreaks = pango_attr_allow_breaks_new(FALSE);
            noBreaks->start_index = static_cast<guint>(word - text);
            noBreaks->end_index = static_cast<guint>(end - text);
            pango_attr_list_insert(attributes, noBreaks);
        }
        word = *end ? end + 1 : end;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

Layout layOut(const TextBlock& block) {
    Layout layout(pango_layout_new(context()), g_object_unref);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, block.font.c_str());
    pango_font_description_set_absolute_size(font, kReferenceSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(layout.get(), wrapWidthOf(block));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(block.align));
    char* valid = g_utf8_make_valid(block.text.data(), static_cast<gssize>(block.text.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
    if (block.wrapWidth > 0)
        keepWordsWhole(layout.get());
    return layout;
}

bool hasBrokenWord(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* attributes = nullptr;
    const char* text = pango_layout_get_text(layout);
    for (int line = 1; line < pango_layout_get_line_count(layout); ++line) {
        attributes = attributes ? attributes : pango_layout_get_log_attrs_readonly(layout, &count);
        const auto start =
            g_utf8_pointer_to_offset(text, text + pango_layout_get_line_readonly(layout, line)->start_index);
        if (start < count && !attributes[start].is_line_break)
            return true;
    }
    return false;
}

// The Devanagari and Thai fonts keep much room below the baseline, which would push the marks above their letters
// out of a plate made for Latin text.
double baselineDrop(PangoLayout* layout) {
    PangoRectangle line;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &line);
    return std::max(0.0, kLatinLineMiddle * kReferenceSize + pango_units_to_double(line.y + line.height / 2));
}

Metrics metricsOf(PangoLayout* layout) {
    PangoRectangle lines;
    pango_layout_get_extents(layout, nullptr, &lines);
    return {pango_units_to_double(lines.x), pango_units_to_double(lines.width), pango_units_to_double(lines.height),
            hasBrokenWord(layout)};
}

Metrics rememberedMetrics(const TextBlock& block) {
    std::string key = fmt::format("{}|{}|{}", block.font, wrapWidthOf(block), block.text);
    if (const auto found = remembered.find(key); found != remembered.end())
        return found->second;
    if (remembered.size() >= kMostRemembered)
        remembered.clear();
    return remembered[std::move(key)] = metricsOf(layOut(block).get());
}

Size sizeOf(const Metrics& metrics, const TextBlock& block) {
    return {static_cast<float>(std::ceil(metrics.width * scaleOf(block))),
            static_cast<float>(std::ceil(metrics.height * scaleOf(block)))};
}

// Cairo's words are 0xAARRGGBB; the image's bytes go red first.
void toImageOrder(std::vector<std::uint32_t>& pixels) {
    constexpr std::uint32_t kAlphaGreen = 0xff00ff00;
    constexpr std::uint32_t kByte = 0xff;
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & kAlphaGreen) | (pixel >> 16 & kByte) | (pixel & kByte) << 16;
}

} // namespace

void setTextLanguage(const std::string& languageTag) {
    PangoLanguage* language = pango_language_from_string(languageTag.c_str());
    if (currentLanguage.exchange(language) != language)
        remembered.clear();
}

Size measureText(const TextBlock& block) {
    return sizeOf(rememberedMetrics(block), block);
}

bool breaksInsideWord(const TextBlock& block) {
    return rememberedMetrics(block).breaksWord;
}

int countMissingGlyphs(const TextBlock& block) {
    return pango_layout_get_unknown_glyphs_count(layOut(block).get());
}

std::size_t endOfLetter(const std::string& text, std::size_t position) {
    if (position == 0 || position >= text.size() || !g_utf8_validate(text.c_str(), -1, nullptr))
        return position;
    constexpr int kViramaClass = 9; // joins the consonants on its two sides
    const char* cut = text.c_str() + position;
    while (*cut && (g_unichar_ismark(g_utf8_get_char(cut)) ||
                    g_unichar_combining_class(g_utf8_get_char(g_utf8_prev_char(cut))) == kViramaClass))
        cut = g_utf8_next_char(cut);
    return static_cast<std::size_t>(cut - text.c_str());
}

// From its own layout rather than the main thread's measures, so that it may run on any thread.
Image rasteriseText(const TextBlock& block) {
    const Layout layout = layOut(block);
    const Metrics metrics = metricsOf(layout.get());
    const Size size = sizeOf(metrics, block);
    Image image{std::min(static_cast<int>(size.width) + 2 * kTextMargin, kLargestImage),
                std::min(static_cast<int>(size.height) + 2 * kTextMargin, kLargestImage),
                {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    cairo_t* canvas = cairo_create(surface);
    cairo_translate(canvas, kTextMargin, kTextMargin);
    cairo_scale(canvas, scaleOf(block), scaleOf(block));
    cairo_move_to(canvas, -metrics.left, baselineDrop(layout.get()));
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // From cairo's glyph cache, which cairo keeps within bounds: filling every glyph's outline took five times as long,
    // a few milliseconds for a screen of a dozen labels.
    pango_cairo_show_layout(canvas, layout.get());
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    toImageOrder(image.pixels);
    return image;
}

} // namespace engine
