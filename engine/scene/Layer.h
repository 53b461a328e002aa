// Window-sized containers: the layer, the scene, and a layer filled with one colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// As large as the window and placed by its origin; it scales and turns around its centre.
class Layer : public Node {
public:
    Layer();
};

class Scene final : public Layer {
public:
    // A new scene holding `layer`; an empty one when that is null.
    static Scene* with(Node* layer);
};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = kOpaque);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(DrawList& list, const Transform& transform, const Paint& paint) override;
};

} // namespace engine
