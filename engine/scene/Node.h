// The element of the scene graph: a place, a look, children, and the timers and actions that run on it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Id.h"
#include "engine/core/Object.h"
#include "engine/scene/Input.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Timetable;
struct Paint;

class Node : public Object {
public:
    Node();
    ~Node() override;

    virtual bool init() { return true; }
    // How many nodes exist, for finding leaks.
    static int liveCount();

    // Place. Sprites, labels and menu items are anchored at their centre, plain nodes at their origin.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    // When set, the position is that of the origin and the anchor is only the pivot of scaling and turning.
    void setPlacedByOrigin(bool byOrigin) { placedByOrigin_ = byOrigin; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().applyInverse(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    Rect bounds() const;      // in the parent's coordinates
    Rect worldBounds() const; // on screen
    bool containsWorldPoint(Vec2 point) const;

    // Look.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // On stage, and visible together with all its ancestors.
    bool isShown() const;
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    // Whether the children are tinted and faded along with this node.
    void setPassesPaint(bool passes) { passesPaint_ = passes; }
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Names.
    int tag() const { return tag_; }
    void setTag(Id tag) { tag_ = tag.value; }
    // The command code of a button, or any other number that the owner keeps with the node.
    template <class T = int>
    T userData() const {
        return static_cast<T>(userData_);
    }
    void setUserData(Id data) { userData_ = data.value; }

    // Children. Adding a node that has a parent moves it here; adding null does nothing.
    template <std::derived_from<Node> T>
    T* addChild(T* child, Id zOrder = 0, Id tag = kNoTag) {
        attach(child, zOrder.value, tag);
        return child;
    }
    Node* parent() const { return parent_; }
    // In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    template <class T = Node>
    T* getChildByTag(Id tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    bool hasChild(Id tag) const { return findChild(tag) != nullptr; }
    void removeChild(Node* child);
    // Removes the first child with the tag; false when there is none.
    bool removeChildByTag(Id tag);
    void removeChildrenByTag(Id tag);
    void removeAllChildren();
    void removeFromParent();
    int zOrder() const { return zOrder_; }
    void setZOrder(Id zOrder);
    // Calls `visit` for this node and its descendants in drawing order, leaving out what is hidden.
    void forEachVisible(const std::function<void(Node&)>& visit);

    // The stage. A node runs while it is part of the running scene; a node that belongs to no scene, such as a
    // singleton with timers, calls enterStage() on itself.
    bool isRunning() const { return running_; }
    void enterStage();
    void leaveStage();
    // Holds this node's own timers and actions, not those of its children.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Timers and actions advance only while the node runs and is not paused, and end with it; a node taken off the
    // stage keeps them for its return. Their callbacks may capture the node or an ancestor as a plain pointer, and
    // must not capture a Ref to either. Scheduling under a key in use replaces that timer and starts it afresh.
    void schedule(std::string_view key, double interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, double delay, std::function<void()> callback);
    void scheduleEveryFrame(std::string_view key, std::function<void(float seconds)> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();
    void runAction(Action action, Id tag = kNoTag);
    // Runs `callback` once after the delay, as an action: any number may be waiting.
    void runAfter(double delay, std::function<void()> callback);
    void stopAction(Id tag);
    void stopAllActions();
    bool hasActions() const;

    // Input. The callbacks of one touch go to the nodes that accepted its beginning.
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    virtual bool acceptsTouch(Vec2 point) const { return containsWorldPoint(point); }
    // Who gets a touch that lands on this node's place in the drawing order; null lets it pass.
    virtual Node* touchTarget(Vec2 point) {
        return touchMode_ != TouchMode::None && acceptsTouch(point) ? this : nullptr;
    }
    virtual void onTouchBegan(const Touch&) {}
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // Every shown node of the running scene that has keys enabled gets each key.
    bool keysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    virtual void onKeyReleased(Key) {}

    // Appends this node and its descendants to the list; `inherited` is what the parent passes on.
    void render(DrawList& list, const Transform& parentTransform, const Paint& inherited);

protected:
    // Called before the children enter, and after they have left. An override need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(DrawList&, const Transform&, const Paint&) {}

private:
    void attach(Node* child, int zOrder, Id tag);
    void insertInOrder(Ref<Node> child);
    Node* findChild(Id tag) const;
    Timetable& timetable();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    int tag_ = kNoTag.value;
    int userData_ = 0;
    int zOrder_ = 0;
    TouchMode touchMode_ = TouchMode::None;
    bool placedByOrigin_ = false;
    bool visible_ = true;
    bool passesPaint_ = false;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool keysEnabled_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Timetable> timetable_;
};

// Keeps a node and its ancestors alive for the length of a callback, which may then remove any of them.
class CallGuard {
public:
    explicit CallGuard(Node& node);

private:
    std::vector<Ref<Node>> held_;
};

} // namespace engine
