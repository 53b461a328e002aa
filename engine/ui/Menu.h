// Buttons, and the menu that lays them out and tracks the finger on them.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A button as large as its normal image. It passes its colour and opacity on to its children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    // Either image may be null. Without a callback the item only takes touches.
    MenuItem(Node* normal, Node* pressed, Callback callback = {});

    Node* normalImage() const { return normal_; }
    Node* pressedImage() const { return pressed_; }
    void setImages(Node* normal, Node* pressed);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // A disabled item lets touches through to what lies below.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressed(bool pressed);
    // Runs the callback, when the item is enabled.
    void activate();
    // Whether a tap at the item's centre would press it.
    bool isReachable() const;
    Node* touchTarget(Vec2 point) override;

private:
    Ref<Node> normal_;
    Ref<Node> pressed_;
    Callback callback_;
    bool enabled_ = true;
};

// A new menu stands at the window's centre, with its items around its origin, and swallows the touches they take.
class Menu : public Layer {
public:
    explicit Menu(const std::vector<MenuItem*>& items = {});

    void setEnabled(bool enabled) { enabled_ = enabled; }
    // In a row from left to right, or a column from top to bottom, centred on the origin.
    void alignHorizontally(float gap);
    void alignVertically(float gap);
    // The topmost visible, enabled item at a point on screen.
    virtual MenuItem* itemAt(Vec2 point) const;

    bool acceptsTouch(Vec2 point) const override;
    // A menu draws nothing: it is reached through its items, at their place in the drawing order.
    Node* touchTarget(Vec2) override { return nullptr; }
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    MenuItem* selectedItem() const { return selected_; }

private:
    void select(MenuItem* item);

    Weak<MenuItem> selected_;
    bool enabled_ = true;
};

} // namespace engine
