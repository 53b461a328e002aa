/*
 * Turns the visible nodes of the running scene into plain ScreenNode records and searches them.
 * Both list functions walk the scene and hand each node to describe, which drops whatever is
 * neither button, label nor sprite; the other three functions filter those lists. Nothing is kept
 * between calls, so a record shows the scene as it was at the call and goes stale once the game
 * moves on.
 */
#include "tools/drive/ScreenNodes.h"

#include "MyUtil/MYLabelPerChar.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

using Type = ScreenNode::Type;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string pictureOf(const engine::MenuItem& button) {
    const auto* image = dynamic_cast<const engine::Sprite*>(button.normalImage());
    return image ? image->picture() : std::string();
}

// A query without an id compares the button's code with itself, and one without a picture part
// finds that part in every name, so a half that is left out lets all buttons through.
bool matches(const engine::MenuItem& button, const ButtonQuery& query) {
    return button.userData() == query.id.value_or(button.userData()) && contains(pictureOf(button), query.picture);
}

// With a query, only the buttons that it names: whether a tap reaches a button walks the whole scene.
std::optional<ScreenNode> describe(engine::Node& node, const ButtonQuery* query = nullptr) {
    ScreenNode entry;
    if (query) {
        const auto* button = dynamic_cast<const engine::MenuItem*>(&node);
        if (!button || !matches(*button, *query))
            return std::nullopt;
    }
    if (const auto* button = dynamic_cast<const engine::MenuItem*>(&node)) {
        entry.type = Type::Button;
        entry.id = button->userData();
        entry.enabled = button->isEnabled();
        entry.reachable = button->isReachable();
        entry.picture = pictureOf(*button);
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        entry.type = Type::Label;
        entry.text = label->text();
    } else if (const auto* digits = dynamic_cast<const MYLabelPerChar*>(&node)) {
        entry.type = Type::Label;
        entry.text = digits->getString();
        // Bounds of the text itself; the fallback below replaces them only if they are empty.
        entry.rect = digits->textBoundsOnScreen();
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        // The type keeps its default, Sprite.
        entry.picture = sprite->picture();
    } else {
        return std::nullopt;
    }
    entry.node = &node;
    if (entry.rect.empty())
        entry.rect = node.worldBounds();
    return entry;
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
    std::vector<ScreenNode> buttons;
    if (engine::Scene* scene = engine::director().runningScene())
        scene->forEachVisible([&buttons, &query](engine::Node& node) {
            if (auto entry = describe(node, &query))
                buttons.push_back(std::move(*entry));
        });
    return buttons;
}

std::optional<ScreenNode> reachableButton(const ButtonQuery& query) {
    const std::vector<ScreenNode> buttons = findButtons(query);
    // Searched from the back, because what is drawn later lies on top.
    const auto found = std::ranges::find_if(buttons.rbegin(), buttons.rend(), &ScreenNode::reachable);
    return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

bool showsText(std::string_view part) {
    // describe fills in text for labels alone, so a caption counts only if it is a label of its
    // own. A phrase split over two labels isn't found.
    return std::ranges::any_of(screenNodes(), [part](const ScreenNode& node) { return contains(node.text, part); });
}

bool showsPicture(std::string_view part) {
    return std::ranges::any_of(screenNodes(), [part](const ScreenNode& node) { return contains(node.picture, part); });
}
