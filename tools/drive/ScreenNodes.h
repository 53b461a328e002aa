// What is on the running scene, as a player would see it: buttons, sprites and labels.
#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>

struct ScreenNode {
    enum class Type { Button, Sprite, Label };

    Type type = Type::Sprite;
    engine::Weak<engine::Node> node;
    engine::Rect rect;
    std::string picture;
    std::string text;
    // Of a button.
    int id = 0;
    bool enabled = false;
    bool reachable = false; // a tap at its centre would press it
};

// Names a button by its code, by a part of its picture's name, or by both.
struct ButtonQuery {
    template <std::convertible_to<engine::Id> Code>
    ButtonQuery(Code code, std::string picturePart = {})
        : id(engine::Id(code).value), picture(std::move(picturePart)) {}
    ButtonQuery(const char* picturePart) : picture(picturePart) {}
    ButtonQuery(std::string picturePart) : picture(std::move(picturePart)) {}

    std::optional<int> id;
    std::string picture;
};

// All of these look at the visible nodes, in drawing order.
std::vector<ScreenNode> screenNodes();
// Reachable or not.
std::vector<ScreenNode> findButtons(const ButtonQuery& query);
// The one drawn last among those that a tap would reach.
std::optional<ScreenNode> reachableButton(const ButtonQuery& query);
bool showsText(std::string_view part);
bool showsPicture(std::string_view part);
