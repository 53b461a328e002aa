#include "MyUtil/MYLabelPerChar.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Texture.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kMissingCharAdvance = 5;
constexpr float kFadeInSeconds = 0.2f;

// The numbered pictures draw `numbered` in order; the others are named.
DigitFont makeFont(std::string_view prefix, std::string_view numbered,
                   std::initializer_list<std::pair<char, const char*>> named) {
    DigitFont font{{}, std::string(numbered)};
    for (std::size_t i = 0; i < numbered.size(); ++i)
        font.pictures.push_back(fmt::format("num/{}{}.webp", prefix, i));
    for (const auto& [character, picture] : named) {
        font.charMap += character;
        font.pictures.push_back(fmt::format("num/{}.webp", picture));
    }
    return font;
}

} // namespace

const DigitFont& digitFont(Digits digits) {
    // clang-format off
    static const auto* const kFonts = new std::vector{
        makeFont("snum_", "0123456789,.ABCDE",
                 {{'+', "snum_plus"}, {'-', "snum_minus"}, {'%', "snum_percent"}, {'/', "snum_slash"},
                  {':', "snum_colon"}, {'h', "snum_h"}, {'m', "snum_m"}, {'s', "snum_s"}, {'x', "snum_x"},
                  {'~', "snum_swungdash"}, {'K', "snum_km"}, {'k', "snum_km"}}),
        makeFont("num_", "0123456789,.ABCDE",
                 {{'+', "num_plus"}, {'-', "num_minus"}, {'%', "num_percent"}, {'x', "num_x"}, {'X', "num_x"}}),
        makeFont("num_big_", "0123456789", {{',', "num_10"}, {'K', "num_big_km"}}),
    };
    // clang-format on
    return (*kFonts)[static_cast<std::size_t>(digits)];
}

// Draws all the characters itself: counters change many times a second, and a node for each would be waste.
class MYLabelPerChar::CharLayer : public Node {
public:
    struct Glyph {
        Ref<Texture> texture;
        float x = 0;
    };
    std::vector<Glyph> glyphs;

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override {
        for (const Glyph& glyph : glyphs)
            list.add(*glyph.texture, transform * Transform{.tx = glyph.x}, paint);
    }
};

MYLabelPerChar::MYLabelPerChar(const std::string& text, const DigitFont& font, Vec2 anchor, float spacing, float fadeIn)
    : charLayer(make<CharLayer>()), font_(font), labelText(text), charSpacing(spacing), fadeInTime(fadeIn) {
    charLayer->setAnchor(anchor);
    addChild(charLayer.get());
    redraw();
}

MYLabelPerChar* MYLabelPerChar::create(const std::string& text, Digits digits, Vec2 anchor, float spacing,
                                       float fadeIn) {
    return make<MYLabelPerChar>(text, digitFont(digits), anchor, spacing, fadeIn);
}

void MYLabelPerChar::setString(const std::string& text) {
    if (text == labelText && fadeOutTime == 0)
        return;
    labelText = text;
    redraw();
}

void MYLabelPerChar::setLabelColor(Color color) {
    charLayer->setColor(color);
}

void MYLabelPerChar::setFadeOut(float seconds) {
    fadeOutTime = seconds;
    redraw();
}

Size MYLabelPerChar::textSize() const {
    return charLayer->size();
}

Rect MYLabelPerChar::textBoundsOnScreen() const {
    return charLayer->worldBounds();
}

void MYLabelPerChar::redraw() {
    charLayer->glyphs.clear();
    Size extent;
    for (const char character : labelText) {
        const std::size_t index = font_.charMap.find(character);
        if (index == std::string::npos) {
            extent.width += kMissingCharAdvance;
        } else if (Texture* texture = index < font_.pictures.size() ? Texture::load(font_.pictures[index]) : nullptr) {
            charLayer->glyphs.push_back({texture, extent.width});
            extent = {extent.width + texture->size().width + charSpacing, texture->size().height};
        }
    }
    charLayer->setSize(extent);

    charLayer->stopAllActions();
    charLayer->setOpacity(fadeInTime > 0 && fadeOutTime == 0 ? 0 : kOpaque);
    if (fadeOutTime > 0)
        charLayer->runAction(act::fadeOut(fadeOutTime));
    else if (fadeInTime > 0)
        charLayer->runAction(act::sequence(act::delay(fadeInTime - kFadeInSeconds), act::fadeIn(kFadeInSeconds)));
}
