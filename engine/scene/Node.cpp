/*
 * Keeps the tree of nodes, its place on the stage and its drawing. A parent owns its children by
 * Ref, while a child points back with a plain pointer that is cleared when the two part. children_
 * stays sorted by z-order, which lets render() and forEachVisible() draw the negative ones, then
 * the node, then the rest in one pass. Stage changes run down the tree on entering and up it on
 * leaving. Timers and actions live in a timetable made on first use.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // The scheduler's list may keep the timetable longer than the node, so it must forget its
    // pointer to the node.
    if (timetable_)
        timetable_->abandon();
    // All are cut loose before any is destroyed, so that no child's destructor finds a half-dead parent.
    const std::vector<Ref<Node>> orphans = std::exchange(children_, {});
    for (Node* child : orphans)
        child->parent_ = nullptr;
    for (Node* child : orphans)
        child->leaveStage();
}

int Node::liveCount() {
    return liveNodes;
}

Transform Node::localTransform() const {
    // With size 100x50, a centre anchor and position (200, 100), the pivot is (50, 25) and the
    // origin lands at (150, 75). Placed by origin, the pivot goes to (250, 125) and the origin to
    // (200, 100); at scale 2 the origin moves to (150, 75), so the node grows around its centre.
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    Transform transform = Transform::of(placedByOrigin_ ? position_ + pivot : position_, -rotation_, scale_);
    const Vec2 origin = transform.apply(pivot * -1);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Node::bounds() const {
    return localTransform().apply(Rect{0, 0, size_.width, size_.height});
}

Rect Node::worldBounds() const {
    return worldTransform().apply(Rect{0, 0, size_.width, size_.height});
}

bool Node::containsWorldPoint(Vec2 point) const {
    // Testing in local coordinates keeps the hit area right for a turned or scaled node.
    return Rect{0, 0, size_.width, size_.height}.contains(toLocal(point));
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_)
            return false;
    return running_;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, as 300 would otherwise wrap to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::attach(Node* child, int zOrder, Id tag) {
    if (!child)
        return;
    // The old parent may hold the last reference, which removeFromParent() gives up.
    const Ref<Node> held = child;
    // Moving a running child takes it off the stage, so it gets onExit() and, under a running
    // parent, onEnter() again.
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Without a tag argument the child keeps the tag that it had.
    if (tag != kNoTag)
        child->tag_ = tag.value;
    insertInOrder(held);
    if (running_)
        child->enterStage();
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound puts a newcomer behind its equals: 0 added to 0, 0, 1 goes to index 2 and is
    // drawn over the other zeros.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* n) { return n->zOrder_; });
    children_.insert(place, std::move(child));
}

Node* Node::findChild(Id tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag.value)
            return child;
    return nullptr;
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this)
        return;
    const Ref<Node> held = child;
    // Unlinked on both sides before leaveStage(), so onExit() already sees no parent.
    std::erase(children_, held);
    child->parent_ = nullptr;
    child->leaveStage();
}

bool Node::removeChildByTag(Id tag) {
    Node* child = findChild(tag);
    const bool found = child != nullptr;
    removeChild(child);
    return found;
}

void Node::removeChildrenByTag(Id tag) {
    // Walks a copy, as removeChild() edits children_ and onExit() may too; a child that has gone
    // elsewhere by then is ignored.
    for (Node* child : std::vector(children_))
        if (child->tag_ == tag.value)
            removeChild(child);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children_))
        removeChild(child);
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void Node::setZOrder(Id zOrder) {
    // An unchanged value keeps the node's place among its equals; a changed one puts it behind
    // them in the list.
    if (zOrder_ == zOrder.value)
        return;
    zOrder_ = zOrder.value;
    if (!parent_)
        return;
    // Keeps the node alive between erase and insert. It stays on stage throughout, so neither
    // onEnter() nor onExit() runs.
    const Ref<Node> held = this;
    std::erase(parent_->children_, held);
    parent_->insertInOrder(held);
}

// The walk uses live iterators, so `visit` must not add, remove or reorder children; collect first
// and act afterwards, as Director::keyReleased() does.
void Node::forEachVisible(const std::function<void(Node&)>& visit) {
    if (!visible_)
        return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->forEachVisible(visit);
    visit(*this);
    for (; child != children_.end(); ++child)
        (*child)->forEachVisible(visit);
}

void Node::enterStage() {
    if (running_)
        return;
    // Set before onEnter(), so that children added there enter at once through attach(); the loop
    // below then finds them running and does nothing more.
    running_ = true;
    onEnter();
    // A copy, as a child may add or remove its siblings when it enters.
    for (Node* child : std::vector(children_))
        if (running_ && child->parent_ == this)
            child->enterStage();
}

void Node::leaveStage() {
    if (!running_)
        return;
    // Cleared first, so that a nested call returns at once and a child added during the exit does
    // not enter.
    running_ = false;
    for (Node* child : std::vector(children_))
        if (child->parent_ == this)
            child->leaveStage();
    onExit();
}

Timetable& Node::timetable() {
    if (!timetable_)
        timetable_ = makeRef<Timetable>(*this);
    return *timetable_;
}

void Node::schedule(std::string_view key, double interval, std::function<void()> callback) {
    timetable().addTimer(key, interval, true, [callback = std::move(callback)](float) { callback(); });
}

void Node::scheduleOnce(std::string_view key, double delay, std::function<void()> callback) {
    timetable().addTimer(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::scheduleEveryFrame(std::string_view key, std::function<void(float)> callback) {
    // An interval of 0 makes the timer fire once a frame with the frame's own seconds.
    timetable().addTimer(key, 0, true, std::move(callback));
}

bool Node::isScheduled(std::string_view key) const {
    return timetable_ && timetable_->hasTimer(key);
}

void Node::unschedule(std::string_view key) {
    if (timetable_)
        timetable_->stopTimer(key);
}

void Node::unscheduleAll() {
    if (timetable_)
        timetable_->stopTimers();
}

void Node::runAction(Action action, Id tag) {
    timetable().addAction(std::move(action), tag);
}

void Node::runAfter(double delay, std::function<void()> callback) {
    runAction(act::sequence(act::delay(delay), act::call(std::move(callback))));
}

void Node::stopAction(Id tag) {
    if (timetable_)
        timetable_->stopActions(tag);
}

void Node::stopAllActions() {
    // No tag at all stops every action, tagged or not.
    if (timetable_)
        timetable_->stopActions(std::nullopt);
}

bool Node::hasActions() const {
    return timetable_ && timetable_->hasActions();
}

void Node::render(DrawList& list, const Transform& parentTransform, const Paint& inherited) {
    if (!visible_)
        return;
    const Transform transform = parentTransform * localTransform();
    const Paint paint = inherited * Paint{color_, opacity_};
    // Children of a node that does not pass its paint start from a default one, as the running
    // scene does.
    const Paint passed = passesPaint_ ? paint : Paint{};
    const Rect outerClip = list.clip();
    // Intersecting means that a nested clip can only narrow the outer one.
    if (clipsChildren_)
        list.setClip(outerClip.intersection(transform.apply(Rect{0, 0, size_.width, size_.height})));

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->render(list, transform, passed);
    // Full transparency skips only this node's own drawing; the children are still visited.
    if (paint.opacity > 0)
        draw(list, transform, paint);
    for (; child != children_.end(); ++child)
        (*child)->render(list, transform, passed);
    // Siblings drawn next must not inherit this node's clip.
    list.setClip(outerClip);
}

// Takes a Ref to each link up to the root before the callback runs. The reserve only saves
// regrowth; deeper trees work as well.
CallGuard::CallGuard(Node& node) {
    constexpr std::size_t kUsualDepth = 12;
    held_.reserve(kUsualDepth);
    for (Node* link = &node; link; link = link->parent())
        held_.emplace_back(link);
}

} // namespace engine
