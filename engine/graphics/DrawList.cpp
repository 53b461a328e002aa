/*
 * Collects quads in the order they are added, each with the clip in force at that moment, and
 * leaves out those that cannot show.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

namespace engine {

Paint Paint::operator*(const Paint& other) const {
    // Integer division rounds down: 255 leaves the other factor unchanged, and 128 with 128 gives
    // 64.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {{times(color.r, other.color.r), times(color.g, other.color.g), times(color.b, other.color.b)},
            times(opacity, other.opacity)};
}

void DrawList::reset(Size canvas) {
    canvas_ = canvas;
    clip_ = {0, 0, canvas.width, canvas.height};
    quads_.clear();
}

// The clip is tested against the upright box, so a turned quad may be kept though only its box's
// corner overlaps.
void DrawList::add(Texture* texture, Rect source, Rect area, const Transform& transform, Paint paint, Blend blend) {
    if (paint.opacity > 0 && !area.empty() && !transform.apply(area).intersection(clip_).empty())
        quads_.push_back({texture, source, area, transform, clip_, paint, blend});
}

void DrawList::add(Texture& texture, const Transform& transform, Paint paint, Blend blend) {
    const Rect whole{0, 0, texture.size().width, texture.size().height};
    add(&texture, whole, whole, transform, paint, blend);
}

} // namespace engine
