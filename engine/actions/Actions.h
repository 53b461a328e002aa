// Timed changes of a node, and the ways to combine them:
//     coin->runAction(act::sequence(act::moveBy(0.3, {0, 40}), act::fadeOut(0.2), act::removeSelf()));
#pragma once

#include "engine/core/Geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Sixty frames of 1/60 s must make a whole second although their sum falls short in the last digits.
inline constexpr double kTimeTolerance = 1e-6;

// What an action does; only the scheduler and the actions themselves call it.
class Motion {
public:
    struct Target {
        Node& node;
        const bool& stopped; // a callback may stop the action that it is part of
    };

    explicit Motion(double duration) : duration_(duration) {}
    virtual ~Motion() = default;
    double duration() const { return duration_; }
    virtual void start(const Target&) {}
    virtual void seek(const Target& target, double time) = 0;

private:
    double duration_;
};

// An action runs on one node, so it can be moved but not copied.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
    std::unique_ptr<Motion> release() { return std::move(motion_); }

private:
    std::unique_ptr<Motion> motion_;
};

// Maps the share of time that has passed to the share of the way.
using Easing = std::function<float(float)>;

namespace ease {

float exponentialOut(float t);
float quadraticIn(float t);
float quadraticOut(float t);
float smooth(float t);
float backOut(float t);
// The one-dimensional cubic Bezier curve of four values.
Easing bezier(float p0, float p1, float p2, float p3);

} // namespace ease

namespace act {

Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, float height, int jumps);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
// A turn of more than 180 degrees is shortened by one whole turn.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
// Calls `step` with the share of the time that has passed, ending with 1.
Action tween(double seconds, std::function<void(float)> step);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
// All at once; lasts as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Action action, Easing easing);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... actions) {
    return sequence(listOf(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... actions) {
    return together(listOf(std::move(actions)...));
}

} // namespace act
} // namespace engine
