// A short text, mostly digits, drawn with one picture for each character.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

// Character i of the map is drawn with picture i.
struct DigitFont {
    std::vector<std::string> pictures;
    std::string charMap;
};

enum class Digits {
    Small, // "num/snum_":    0123456789,.ABCDE + - % / : h m s x ~, and K or k for "km"
    Large, // "num/num_":     0123456789,.ABCDE + - %, and x or X
    Depth, // "num/num_big_": 0123456789, and K for "km"
};

const DigitFont& digitFont(Digits digits);

// The label itself has no size: `anchor` says which point of the drawn text lies on its position.
class MYLabelPerChar : public engine::Node {
public:
    // The font must outlive the label.
    MYLabelPerChar(const std::string& text, const DigitFont& font, engine::Vec2 anchor, float spacing, float fadeIn);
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

    void redraw();

    engine::Ref<CharLayer> charLayer;
    const DigitFont& font_;
    std::string labelText;
    float charSpacing;
    float fadeInTime;
    float fadeOutTime = 0;
};
