/*
 * Each draw hands the texture, or rectangles cut from it, to the DrawList together with the
 * transform and paint it was given. Setting a texture also sets the node's size, and the
 * nine-slice and the progress bar read that size back when they draw. Without a texture nothing is
 * added to the list.
 */
#include "engine/ui/Sprite.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>

namespace engine {

Sprite::Sprite(Texture* texture) {
    setAnchor(kAnchorCentre);
    setTexture(texture);
}

Sprite* Sprite::create(const std::string& picture) {
    Texture* texture = Texture::load(picture);
    return texture ? make<Sprite>(texture) : nullptr;
}

// A null texture leaves a size of zero, so the old picture's size does not linger.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setSize(texture ? texture->size() : Size{});
}

void Sprite::setPicture(const std::string& picture) {
    setTexture(Texture::load(picture));
}

std::string Sprite::picture() const {
    return texture_ ? texture_->name() : std::string();
}

void Sprite::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    if (texture_)
        list.add(*texture_, transform, paint, blend_);
}

NineSlice::NineSlice(const std::string& picture, Rect centre, Size size)
    : Sprite(Texture::load(picture)), centre_(centre) {
    // Must follow the base constructor, which has set the size to the picture's own.
    setSize(size);
}

void NineSlice::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    if (!texture())
        return;
    // Source rows count down from the picture's top, while y runs from the node's top edge down to
    // 0. A 30 by 30 picture with its centre at 10, 10 and 10 by 10 large, drawn at 100 by 50,
    // gives x = 0, 10, 90, 100 and y = 50, 40, 10, 0: the corners stay 10 by 10 and the middle
    // becomes 80 by 30.
    const Size whole = texture()->size();
    const std::array sourceX{0.f, centre_.x, centre_.right(), whole.width};
    const std::array sourceY{0.f, centre_.y, centre_.top(), whole.height};
    const std::array x{0.f, centre_.x, width() - (whole.width - centre_.right()), width()};
    const std::array y{height(), height() - centre_.y, whole.height - centre_.top(), 0.f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]};
            const Rect area{x[column], y[row + 1], x[column + 1] - x[column], y[row] - y[row + 1]};
            list.add(texture(), source, area, transform, paint);
        }
    }
}

ProgressBar::ProgressBar(const std::string& picture, bool fromLeft)
    : Sprite(Texture::load(picture)), fromLeft_(fromLeft) {}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; // also for 0 / 0
}

void ProgressBar::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    if (!texture())
        return;
    // The same rectangle serves as source and target, so the picture is cut and not squeezed. At
    // 25 percent of a width of 200 it is 50 wide and starts at 0, or at 150 when shown from the
    // right.
    const float shown = width() * percentage_ / 100;
    const Rect part{fromLeft_ ? 0 : width() - shown, 0, shown, height()};
    list.add(texture(), part, part, transform, paint);
}

// Null entries are skipped, so callers may pass optional nodes. Nodes are rendered here and not
// again, so later changes to them do not show.
RenderTexture::RenderTexture(Size canvas, std::initializer_list<Node*> nodes) {
    DrawList drawing;
    drawing.reset(canvas);
    for (Node* node : nodes)
        if (node)
            node->render(drawing, {}, {});
    setTexture(makeRef<Texture>(canvas, std::move(drawing)));
}

} // namespace engine
