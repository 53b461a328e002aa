// Measuring and rasterising text in the system font; the back end is engine/backends/PangoText.cpp.
#pragma once

#include "engine/graphics/Image.h"

#include <string>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextBlock {
    std::string text; // UTF-8
    std::string font = "Arial";
    float fontSize = 24;
    float wrapWidth = 0; // 0: lines break only at line feeds
    Align align = Align::Left;
};

// A language tag such as "ja" or "zh-TW"; it picks the right forms of Han characters.
void setTextLanguage(const std::string& languageTag);
// The size of the lines themselves, which with wrapping may be narrower than the wrap width.
Size measureText(const TextBlock& block);
// Whether wrapping had to break inside a word of a script that separates its words.
bool breaksInsideWord(const TextBlock& block);
// How many characters no installed font can draw.
int countMissingGlyphs(const TextBlock& block);
// The first byte position from `position` on where a cut parts no letter from its marks and splits no conjunct.
std::size_t endOfLetter(const std::string& text, std::size_t position);

// Accents and overhangs reach outside the measured size, so the image has this many pixels around it.
inline constexpr int kTextMargin = 6;
// White text, to be tinted when it is drawn. Unlike the rest, on any thread.
Image rasteriseText(const TextBlock& block);

} // namespace engine
