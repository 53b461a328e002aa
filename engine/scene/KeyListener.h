// A screen's listener for keys, as a node of its own, so that the screen can add and remove it apart from itself.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Hands each key to its owner's onKeyReleased while it is shown in the running scene.
class KeyListener final : public Node {
public:
    explicit KeyListener(Node& owner);

    void onKeyReleased(Key key) override;

private:
    Weak<Node> owner_;
};

} // namespace engine
