#include "tools/drive/ScreenNodes.h"

#include "MyUtil/MYLabelPerChar.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

using Type = ScreenNode::Type;

std::optional<ScreenNode> describe(engine::Node& node) {
    ScreenNode entry;
    if (const auto* button = dynamic_cast<const engine::MenuItem*>(&node)) {
        entry.type = Type::Button;
        entry.id = button->userData();
        entry.enabled = button->isEnabled();
        entry.reachable = button->isReachable();
        if (const auto* image = dynamic_cast<const engine::Sprite*>(button->normalImage()))
            entry.picture = image->picture();
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        entry.type = Type::Label;
        entry.text = label->text();
    } else if (const auto* digits = dynamic_cast<const MYLabelPerChar*>(&node)) {
        entry.type = Type::Label;
        entry.text = digits->getString();
        entry.rect = digits->textBoundsOnScreen();
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        entry.picture = sprite->picture();
    } else {
        return std::nullopt;
    }
    entry.node = &node;
    if (entry.rect.empty())
        entry.rect = node.worldBounds();
    return entry;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

std::vector<ScreenNode> screenNodes() {
    std::vector<ScreenNode> nodes;
    if (engine::Scene* scene = engine::director().runningScene())
        scene->forEachVisible([&nodes](engine::Node& node) {
            if (auto entry = describe(node))
                nodes.push_back(std::move(*entry));
        });
    return nodes;
}

std::vector<ScreenNode> findButtons(const ButtonQuery& query) {
    std::vector<ScreenNode> buttons = screenNodes();
    std::erase_if(buttons, [&query](const ScreenNode& node) {
        return node.type != Type::Button || node.id != query.id.value_or(node.id) ||
               !contains(node.picture, query.picture);
    });
    return buttons;
}

std::optional<ScreenNode> reachableButton(const ButtonQuery& query) {
    const std::vector<ScreenNode> buttons = findButtons(query);
    const auto found = std::ranges::find_if(buttons.rbegin(), buttons.rend(), &ScreenNode::reachable);
    return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(screenNodes(), [part](const ScreenNode& node) { return contains(node.text, part); });
}

bool showsPicture(std::string_view part) {
    return std::ranges::any_of(screenNodes(), [part](const ScreenNode& node) { return contains(node.picture, part); });
}
