/*
 * Sets up containers that take their default size from the director and share one kind of placing.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Read once: a later setDesignSize() does not resize existing layers.
    setSize(director().designSize());
    setAnchor(kAnchorCentre);
    setPlacedByOrigin(true);
}

Scene* Scene::with(Node* layer) {
    auto* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, director().designSize()) {}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    // Replaces the design size that Layer() set; the centre pivot follows the new size.
    setSize(size);
}

void ColorLayer::draw(DrawList& list, const Transform& transform, const Paint& paint) {
    list.fill({0, 0, width(), height()}, transform, paint);
}

} // namespace engine
