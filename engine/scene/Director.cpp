/*
 * Scene changes edit only stack_; showTopScene() brings running_ into line with its top at the
 * start of the next update(), so a callback can change scenes while the running one is still in
 * use. A touch fixes its targets in touched_ when it begins, and later moves, its end or its
 * cancelling go to that list. Callbacks run under a CallGuard, as they may remove the node that
 * they are called on.
 */
#include "engine/scene/Director.h"

#include "engine/graphics/DrawList.h"
#include "engine/platform/Http.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Director& director() {
    // Never destroyed: the host ends the scenes with reset(), while everything that they call still exists.
    static auto* const instance = new Director;
    return *instance;
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (stack_.empty())
        stack_.emplace_back(scene);
    else
        stack_.back() = scene;
}

void Director::replaceAllScenes(Scene* scene) {
    // The new stack is in place before the old scenes are let go, so code that runs on their
    // release finds it whole.
    if (scene)
        std::exchange(stack_, {scene}).clear();
}

void Director::pushScene(Scene* scene) {
    if (scene)
        stack_.emplace_back(scene);
}

void Director::popScene() {
    // The last scene stays on the stack and on stage; only the end flag changes.
    if (stack_.size() <= 1) {
        end();
        return;
    }
    const Ref<Scene> popped = stack_.back();
    stack_.pop_back();
}

void Director::stopLoop() {
    // Comes before the flag, so that the touched nodes hear of the cancelling while the loop still
    // counts as running.
    touchCancelled();
    stopped_ = true;
}

void Director::reset() {
    // Drops the touch without telling its nodes.
    touched_.clear();
    if (running_)
        running_->leaveStage();
    std::exchange(stack_, {}).clear();
    running_ = nullptr;
    releaseFrameObjects();
    *this = Director{};
}

void Director::showTopScene() {
    if (stack_.empty() || stack_.back() == running_)
        return;
    // The old scene is still on stage here, so its nodes hear of the cancelled touch before their
    // onExit().
    touchCancelled();
    if (running_)
        running_->leaveStage();
    running_ = stack_.back();
    running_->enterStage();
}

void Director::update(double seconds) {
    // Checked once a frame: when a callback below calls end(), the remaining steps still run.
    if (stopped_ || ended_)
        return;
    showTopScene();
    http().poll();
    Timetable::advanceAll(seconds);
    releaseFrameObjects();
}

void Director::render(DrawList& list) const {
    list.reset(designSize_);
    if (running_)
        running_->render(list, {}, {});
}

void Director::touchBegan(Vec2 point) {
    if (!takesInput())
        return;
    touchCancelled();
    touch_ = {point, point, point};
    for (Node* target : touchTargets(*running_, point))
        touched_.emplace_back(target);
    // Walks a copy, as a callback may empty touched_, for instance through stopLoop().
    for (Node* node : std::vector(touched_)) {
        if (!node)
            continue;
        const CallGuard guard(*node);
        node->onTouchBegan(touch_);
    }
    releaseFrameObjects();
}

void Director::moveTouchTo(Vec2 point) {
    touch_.previous = std::exchange(touch_.location, point);
}

void Director::touchMoved(Vec2 point) {
    if (!takesInput())
        return;
    moveTouchTo(point);
    for (Node* node : std::vector(touched_)) {
        // A hidden node misses this move but stays in touched_, so it still gets the end of the
        // touch.
        if (!node || !node->isShown())
            continue;
        const CallGuard guard(*node);
        node->onTouchMoved(touch_);
    }
    releaseFrameObjects();
}

void Director::touchEnded(Vec2 point) {
    if (!takesInput())
        return;
    // A finger lifted at a new place first counts as a move. That move may empty touched_, and
    // then nothing is left to end.
    if (point != touch_.location)
        touchMoved(point);
    // Emptied before the calls, so that a callback that cancels the touch does not reach these
    // nodes a second time.
    for (Node* node : std::exchange(touched_, {})) {
        if (!node)
            continue;
        const CallGuard guard(*node);
        // A button that went away under the finger is not pressed.
        if (node->isShown() && !ended_)
            node->onTouchEnded(touch_);
        else
            node->onTouchCancelled(touch_);
    }
    releaseFrameObjects();
}

void Director::touchCancelled() {
    for (Node* node : std::exchange(touched_, {})) {
        if (!node)
            continue;
        const CallGuard guard(*node);
        node->onTouchCancelled(touch_);
    }
}

void Director::keyReleased(Key key) {
    if (!takesInput())
        return;
    std::vector<Weak<Node>> listeners;
    running_->forEachVisible([&](Node& node) {
        // Inserting at the front turns drawing order round: nodes drawn as A, B, C get the key as
        // C, B, A.
        if (node.keysEnabled())
            listeners.emplace(listeners.begin(), &node);
    });
    for (Node* node : listeners) {
        if (!node || !node->isRunning())
            continue;
        const CallGuard guard(*node);
        node->onKeyReleased(key);
    }
    releaseFrameObjects();
}

} // namespace engine
