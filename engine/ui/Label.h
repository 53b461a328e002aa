// Text in a system font. It is white; setColor() gives it its colour.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Label final : public Node {
public:
    Label(std::string text, float fontSize, std::string font = "Arial");

    const std::string& text() const { return block_.text; }
    void setText(const std::string& text);
    float fontSize() const { return block_.fontSize; }
    void setFontSize(float fontSize);
    // Wraps the text at the box's width and makes the box the label's size. A height of 0 follows the text.
    void setBox(Size box);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
    // Whether a text that overflows its box is drawn smaller. On by default, so that no translation is cut off.
    void setShrinksToFit(bool shrinks);
    // The font size in use, after shrinking.
    float fittedFontSize() const { return fitted_.fontSize; }
    // Where the text itself lies, in the label's own coordinates.
    Rect textRect() const;

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;

private:
    void layOut();
    bool overflows() const;

    TextBlock block_;
    TextBlock fitted_;
    Size box_;
    Size textSize_;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool shrinksToFit_ = true;
    Ref<Texture> texture_;
};

} // namespace engine
