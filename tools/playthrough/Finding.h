// Finding a button by the screen that it belongs to, where codes alone are shared by several screens.
#pragma once

#include "tools/drive/ScreenNodes.h"

#include <algorithm>

template <class Layer>
bool liesIn(const ScreenNode& button) {
    for (const engine::Node* node = button.node.get(); node; node = node->parent())
        if (dynamic_cast<const Layer*>(node))
            return true;
    return false;
}

// The one drawn last among those of that code in that screen that a tap would reach and press.
template <class Layer>
std::optional<ScreenNode> buttonIn(int id) {
    std::vector<ScreenNode> buttons = findButtons(ButtonQuery(id));
    const auto found = std::ranges::find_if(buttons.rbegin(), buttons.rend(), [](const ScreenNode& button) {
        return button.reachable && button.enabled && liesIn<Layer>(button);
    });
    return found == buttons.rend() ? std::nullopt : std::optional(*found);
}
