/*
 * Computes rectangle overlap and the affine arithmetic that places, nests and undoes transforms,
 * each result depending only on its operands.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Clamped at zero, so rectangles that lie apart give an empty result: x spans 0 to 4 and 6 to
    // 9 give width 0, not -2.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

// The centre maps to the centre, and absolute values keep turned or mirrored extents positive: a 4
// x 2 box turned by 90 degrees becomes about 2 x 4.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset is itself scaled and turned by this transform before this one's offset is
    // added.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Vec2 Transform::applyInverse(Vec2 p) const {
    const float determinant = a * d - b * c;
    // A zero scale on either axis ends here, before the division.
    if (determinant == 0)
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const Vec2 q{p.x - tx, p.y - ty};
    return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

} // namespace engine
