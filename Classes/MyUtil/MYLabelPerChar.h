// A short text, mostly digits, drawn with one picture for each character.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

// Character i of the map is drawn with picture i.
struct DigitFont {
    std::vector<std::string> pictures;
    std::string charMap;
};

// The characters of shortened and comma-grouped numbers, in the order of their numbered pictures.
inline constexpr std::string_view kShortNumberMap = "0123456789,.ABCDE";

enum class Digits {
    Small, // "num/snum_":    0123456789,.ABCDE + - % / : h m s x ~, X drawn as x, and K or k for "km"
    Large, // "num/num_":     0123456789,.ABCDE + - %, and x or X
    Depth, // "num/num_big_": 0123456789, and K for "km"
};

const DigitFont& digitFont(Digits digits);

// The label itself has no size: `anchor` says which point of the drawn text lies on its position.
class MYLabelPerChar : public engine::Node {
public:
    // Character i of `charMap` is drawn with `pictures[i]`.
    static MYLabelPerChar* create(const std::string& text, const std::vector<std::string>& pictures,
                                  std::string_view charMap, engine::Vec2 anchor = engine::kAnchorCentre,
                                  float spacing = 0, float fadeIn = 0);
    // With one of the game's own digit sets.
    static MYLabelPerChar* create(const std::string& text, Digits digits, engine::Vec2 anchor = engine::kAnchorCentre,
                                  float spacing = 0, float fadeIn = 0);

    const std::string& getString() const { return labelText; }
    void setString(const std::string& text);
    // A tinted or faded parent does not reach the characters; these two do.
    void setLabelColor(engine::Color color);
    void setFadeOut(float seconds);
    // Before the label's own scale.
    engine::Size textSize() const;
    engine::Rect textBoundsOnScreen() const;

private:
    class CharLayer;

    // `pictures` must outlive the label: the font's own, or ownPictures.
    void initWithString(const std::string& text, const std::vector<std::string>& pictures, std::string_view map,
                        engine::Vec2 anchor, float spacing, float fadeIn);
    // Null past the pictures and where a picture is missing.
    engine::Texture* charTexture(std::size_t index);

    // Does nothing when the text drawn is the text to show, unless the characters are fading out.
    void redraw();

    engine::Ref<CharLayer> charLayer;
    engine::Color labelColor = engine::kWhite;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    const std::vector<std::string>* charPictures = nullptr;
    std::vector<std::string> ownPictures;                   // those given to create(), rather than a font's
    std::vector<engine::Ref<engine::Texture>> charTextures; // each found when its character is first drawn
    std::vector<bool> charLookedUp;
    std::string charMap;
    std::string labelText;
    std::string drawnText;
    engine::Vec2 labelAnchor = engine::kAnchorCentre;
    float charSpacing = 0;
};
