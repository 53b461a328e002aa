// Touches and keys, and the search for the nodes that a touch reaches.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

class Node;

struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 location;
};

enum class TouchMode {
    None,
    Share,   // nodes below get the touch as well
    Swallow, // a touch that this node accepts goes no further
};

enum class Key { Back = 6, AlternateBack = 59 };

// The nodes that would get a touch beginning at `point`, topmost first. Changes nothing.
std::vector<Node*> touchTargets(Node& root, Vec2 point);

} // namespace engine
