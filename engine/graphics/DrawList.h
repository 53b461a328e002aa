// One frame as a list of textured quads, which is all that a Display needs to know of the scene.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Texture;

// A tint and an opacity, multiplied into what is drawn.
struct Paint {
    Color color;
    std::uint8_t opacity = kOpaque;

    Paint operator*(const Paint& other) const;
};

enum class BlendFactor : std::uint8_t { Zero, One, OneMinusSourceAlpha, OneMinusSourceColor };

// The factors of source and destination. Colours are premultiplied by their alpha throughout.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
// In a render texture, a white picture drawn this way cuts its own shape out of what is there.
inline constexpr Blend kBlendCutOut{BlendFactor::OneMinusSourceAlpha, BlendFactor::OneMinusSourceColor};

struct Quad {
    Ref<Texture> texture; // null for a plain fill
    Rect source;          // pixels of the texture, from its top left
    Rect area;            // where they go, before the transform
    Transform transform;
    Rect clip;
    Paint paint;
    Blend blend;
};

class DrawList {
public:
    void reset(Size canvas);
    Size canvas() const { return canvas_; }
    const std::vector<Quad>& quads() const { return quads_; }

    Rect clip() const { return clip_; }
    void setClip(Rect clip) { clip_ = clip; }
    void add(Texture* texture, Rect source, Rect area, const Transform& transform, Paint paint, Blend blend = {});
    // The whole texture at its own size.
    void add(Texture& texture, const Transform& transform, Paint paint, Blend blend = {});
    void fill(Rect area, const Transform& transform, Paint paint) { add(nullptr, {}, area, transform, paint); }

private:
    Size canvas_;
    Rect clip_;
    std::vector<Quad> quads_;
};

} // namespace engine
