/*
 * Collects touch targets from the topmost node down, stopping at the first one that swallows.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Walks in the reverse of drawing order; true once a node has swallowed the touch.
bool collect(Node& node, Vec2 point, std::vector<Node*>& targets) {
    // Ends the search for the whole subtree, not just this node.
    if (!node.isVisible() || (node.clipsChildren() && !node.containsWorldPoint(point)))
        return false;
    const auto& children = node.children();
    auto child = children.rbegin();
    // Children from 0 up are drawn over their parent, so they are asked first: with children at
    // -1, 0 and 2 the order is 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        if (collect(**child, point, targets))
            return true;
    if (Node* target = node.touchTarget(point)) {
        targets.push_back(target);
        if (target->touchMode() == TouchMode::Swallow)
            return true;
    }
    for (; child != children.rend(); ++child)
        if (collect(**child, point, targets))
            return true;
    return false;
}

} // namespace

std::vector<Node*> touchTargets(Node& root, Vec2 point) {
    std::vector<Node*> targets;
    collect(root, point, targets);
    return targets;
}

} // namespace engine
