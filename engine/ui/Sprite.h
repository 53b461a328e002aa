// Nodes that show a picture: whole, stretched by nine slices, as a progress bar, or composed from other nodes.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // Without a texture the sprite has no size and draws nothing.
    explicit Sprite(Texture* texture = nullptr);
    // Null when the picture is missing.
    static Sprite* create(const std::string& picture);

    Texture* texture() const { return texture_; }
    // The sprite takes the new picture's size.
    void setTexture(Texture* texture);
    void setPicture(const std::string& picture);
    std::string picture() const;
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;

private:
    Ref<Texture> texture_;
    Blend blend_;
};

// Fills its size by stretching the picture's `centre` (pixels from the top left) and keeping its corners.
class NineSlice final : public Sprite {
public:
    NineSlice(const std::string& picture, Rect centre, Size size);

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;

private:
    Rect centre_;
};

// Shows a share of its picture, from the left or the right end.
class ProgressBar final : public Sprite {
public:
    ProgressBar(const std::string& picture, bool fromLeft);

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    void setFromLeft(bool fromLeft) { fromLeft_ = fromLeft; }

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;

private:
    float percentage_ = 0;
    bool fromLeft_;
};

// A picture made by drawing nodes once, in order and with their blend factors, onto a transparent canvas whose
// origin is its bottom left. The nodes are not kept. Like any sprite it is anchored at its centre.
class RenderTexture final : public Sprite {
public:
    RenderTexture(Size canvas, std::initializer_list<Node*> nodes);
};

} // namespace engine
