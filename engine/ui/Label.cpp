/*
 * Measures text, shrinks it to its box if need be and draws it from a texture. block_ keeps what
 * was asked for and fitted_ what is drawn. The setters end in layOut(), which derives fitted_, the
 * text size and the node's size and drops the texture; draw() makes a new one when it is next
 * needed.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Texture.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSmallestFittedFont = 10;

// The share of the free room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Values of 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label(std::string text, float fontSize, std::string font) : block_{std::move(text), std::move(font), fontSize} {
    setAnchor(kAnchorCentre);
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == block_.text)
        return;
    block_.text = text;
    layOut();
}

void Label::setFontSize(float fontSize) {
    block_.fontSize = fontSize;
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    block_.wrapWidth = box.width;
    layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    block_.align = align;
    verticalAlign_ = verticalAlign;
    layOut();
}

void Label::setShrinksToFit(bool shrinks) {
    shrinksToFit_ = shrinks;
    layOut();
}

bool Label::overflows() const {
    return (box_.height > 0 && textSize_.height > box_.height) || (box_.width > 0 && breaksInsideWord(fitted_));
}

void Label::layOut() {
    // Starts from the requested size each time, so a text that gets shorter grows back.
    fitted_ = block_;
    textSize_ = measureText(fitted_);
    // Each step measures again, because overflows() reads the new size. From 12.5 the font can go
    // down to 10.5, as 9.5 would be below the limit.
    while (shrinksToFit_ && fitted_.fontSize - 1 >= kSmallestFittedFont && overflows()) {
        fitted_.fontSize -= 1;
        textSize_ = measureText(fitted_);
    }
    setSize({box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
    texture_ = nullptr;
}

// The vertical share is turned round because y runs upwards: with a height of 100, a text of 40
// and a share of 0, y is 60.
Rect Label::textRect() const {
    return {(width() - textSize_.width) * leadingShare(block_.align),
            (height() - textSize_.height) * (1 - leadingShare(verticalAlign_)), textSize_.width, textSize_.height};
}

void Label::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    if (block_.text.empty())
        return;
    // The texture has a margin on each side, which the offset below takes off again so that the
    // text itself lands on textRect().
    if (!texture_)
        texture_ =
            makeRef<Texture>(Size{textSize_.width + 2 * kTextMargin, textSize_.height + 2 * kTextMargin}, fitted_);
    const Rect text = textRect();
    Transform placed = transform * Transform{.tx = text.x - kTextMargin, .ty = text.y - kTextMargin};
    // Text between two pixels looks smeared.
    placed.tx = std::round(placed.tx);
    placed.ty = std::round(placed.ty);
    list.add(*texture_, placed, paint);
}

} // namespace engine
