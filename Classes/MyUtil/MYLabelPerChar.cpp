/*
 * Draws a text as a row of pictures, using the position of each character in charMap as the index
 * of its picture. Both create() functions choose the pictures and the map and pass them to
 * initWithString, which resets the label and calls redraw. The setters change one field and call
 * redraw again, which rebuilds the glyph list that CharLayer draws. Textures are loaded when a
 * character first needs them and are then kept by the label.
 */
#include "MyUtil/MYLabelPerChar.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Texture.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The gap left for a character that the map lacks, such as a space.
constexpr float kMissingCharAdvance = 5;
constexpr float kFadeInSeconds = 0.2f;

// The numbered pictures draw `numbered` in order; the others are named.
DigitFont makeFont(std::string_view prefix, std::string_view numbered,
                   std::initializer_list<std::pair<char, const char*>> named) {
    // Named characters are appended to the map and the pictures together, after the numbered ones,
    // so that one index serves both.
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

// The fonts are built on the first call and never freed, so labels can keep pointers to their
// pictures. The order of the vector must follow the enumerators of Digits, whose value is the
// index.
const DigitFont& digitFont(Digits digits) {
    // clang-format off
    static const auto* const kFonts = new std::vector{
        makeFont("snum_", kShortNumberMap,
                 {{'+', "snum_plus"}, {'-', "snum_minus"}, {'%', "snum_percent"}, {'/', "snum_slash"},
                  {':', "snum_colon"}, {'h', "snum_h"}, {'m', "snum_m"}, {'s', "snum_s"}, {'x', "snum_x"}, {'X', "snum_x"},
                  {'~', "snum_swungdash"}, {'K', "snum_km"}, {'k', "snum_km"}}),
        makeFont("num_", kShortNumberMap,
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

MYLabelPerChar* MYLabelPerChar::create(const std::string& text, const std::vector<std::string>& pictures,
                                       std::string_view charMap, Vec2 anchor, float spacing, float fadeIn) {
    auto* label = make<MYLabelPerChar>();
    // Copied because initWithString keeps a pointer to the list, and the caller's vector may be
    // gone before the label is.
    label->ownPictures = pictures;
    label->initWithString(text, label->ownPictures, charMap, anchor, spacing, fadeIn);
    return label;
}

MYLabelPerChar* MYLabelPerChar::create(const std::string& text, Digits digits, Vec2 anchor, float spacing,
                                       float fadeIn) {
    const DigitFont& font = digitFont(digits);
    auto* label = make<MYLabelPerChar>();
    label->initWithString(text, font.pictures, font.charMap, anchor, spacing, fadeIn);
    return label;
}

void MYLabelPerChar::initWithString(const std::string& text, const std::vector<std::string>& pictures,
                                    std::string_view map, Vec2 anchor, float spacing, float fadeIn) {
    charLayer = addChild(make<CharLayer>());
    charPictures = &pictures;
    // A label shows a few of its font's pictures: looking all of them up took most of the time that making it took.
    charTextures.assign(pictures.size(), nullptr);
    charLookedUp.assign(pictures.size(), false);
    labelText = text;
    charMap = map;
    charSpacing = spacing;
    fadeInTime = fadeIn;
    labelAnchor = anchor;
    charLayer->setAnchor(labelAnchor);
    drawnText.clear();
    redraw();
}

Texture* MYLabelPerChar::charTexture(std::size_t index) {
    if (index >= charTextures.size())
        return nullptr;
    // The flag, not the null texture, tells whether a lookup was made, so a missing picture is not
    // searched for at each redraw.
    if (!charLookedUp[index]) {
        charTextures[index] = Texture::load((*charPictures)[index]);
        charLookedUp[index] = true;
    }
    return charTextures[index].get();
}

void MYLabelPerChar::setString(const std::string& text) {
    labelText = text;
    redraw();
}

void MYLabelPerChar::setLabelColor(Color color) {
    labelColor = color;
    // Makes redraw see a changed text; otherwise it would return before applying the colour. An
    // empty text still returns early, and the colour is then applied with the next text.
    drawnText.clear();
    redraw();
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
    // With a fade-out set, an unchanged text goes on too, so setFadeOut takes effect at once and
    // each later setString starts the fade again.
    if (labelText == drawnText && fadeOutTime == 0)
        return;
    drawnText = labelText;
    charLayer->glyphs.clear();
    Size extent;
    for (const char character : labelText) {
        const std::size_t index = charMap.find(character);
        if (index == std::string::npos) {
            extent.width += kMissingCharAdvance;
        } else if (Texture* texture = charTexture(index)) {
            // The width so far is the glyph's x. With pictures 10 wide and a spacing of 2, "1 2"
            // puts its glyphs at 0 and 17: 10 + 2 for the first, then 5 for the space.
            charLayer->glyphs.push_back({texture, extent.width});
            extent = {extent.width + texture->size().width + charSpacing, texture->size().height};
        }
    }
    charLayer->setSize(extent);
    charLayer->setColor(labelColor);

    // A fade left from the previous redraw would go on changing the opacity set below.
    charLayer->stopAllActions();
    charLayer->setOpacity(fadeInTime > 0 && fadeOutTime == 0 ? 0 : kOpaque);
    // The fade-in time includes the wait: with 1 second the text stays invisible for 0.8 and
    // appears over the last 0.2. A fade-out takes precedence over it.
    if (fadeOutTime > 0)
        charLayer->runAction(act::fadeOut(fadeOutTime));
    else if (fadeInTime > 0)
        charLayer->runAction(act::sequence(act::delay(fadeInTime - kFadeInSeconds), act::fadeIn(kFadeInSeconds)));
}
