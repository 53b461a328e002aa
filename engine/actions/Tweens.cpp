// The actions that change one property of a node.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

// Reads a starting value from the node when it starts, and hands it to `apply` with the share of time passed.
template <class Read, class Apply>
class Tween final : public Motion {
public:
    Tween(double seconds, Read read, Apply apply)
        : Motion(std::max(seconds, 0.0)), read_(std::move(read)), apply_(std::move(apply)) {}

    // Read at the start, not when the action is made, so each round of a repeat begins from where
    // the node is by then.
    void start(const Target& target) override { from_ = std::invoke(read_, target.node); }
    void seek(const Target& target, double time) override {
        // A tween without length gets 1 and makes its whole change in one seek, without dividing
        // by 0.
        apply_(target.node, from_, duration() > 0 ? static_cast<float>(time / duration()) : 1.f);
    }

private:
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Action makeTween(double seconds, Read read, Apply apply) {
    return Action(std::make_unique<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply)));
}

template <class Step>
Action makeStep(double seconds, Step step) {
    return makeTween(
        seconds, [](Node&) { return 0; }, [step = std::move(step)](Node& node, int, float t) { step(node, t); });
}

// Moves by the change in `path` since the last frame, so that it adds to other movements of the same node.
template <class Path>
Action followOffset(double seconds, Path path) {
    // `covered` is the tween's own from_, set back to zero by each start. With an offset of 40,
    // the shares 0.25 and 0.5 give 10 and 20, so the second call adds 10 to wherever the node is.
    return makeTween(
        seconds, [](Node&) { return Vec2{}; },
        [path](Node& node, Vec2& covered, float t) {
            const Vec2 offset = path(t);
            node.setPosition(node.position() + (offset - std::exchange(covered, offset)));
        });
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// An easing such as backOut can pass 1: from 0 to 255 at 1.1 gives about 280, which would wrap
// around in a byte without the clamp.
std::uint8_t mixChannel(int from, int to, float t) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Each jump is a parabola that peaks at `height`: two jumps at t = 0.25 give a phase of 0.5, and 4
// * 0.5 * 0.5 = 1. At t = 1 the phase is 0 again, so the node lands.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

} // namespace

Action moveTo(double seconds, Vec2 position) {
    return makeTween(seconds, &Node::position,
                     [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action moveBy(double seconds, Vec2 offset) {
    return followOffset(seconds, [=](float t) { return offset * t; });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return makeTween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return followOffset(seconds, [=](float t) { return offset * t + hop(height, jumps, t); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return makeTween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        // Builds the cubic curve by repeated mixing. For x values 0, 0, 40, 40 at t = 0.5,
        // `middle` is 20, the two sides are 10 and 30, and the result is 20.
        const Vec2 middle = mix(control1, control2, t);
        node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
    });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return makeTween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from, {scaleX, scaleY}, t));
    });
}

Action rotateTo(double seconds, float degrees) {
    return makeTween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // From 350 to 10 the turn is -340, which becomes 20, so the node ends at 370; this line
        // brings that back to 10 when the next turn starts.
        from = std::fmod(from, 360.f);
        float turn = degrees - from;
        if (std::abs(turn) > 180)
            turn -= std::copysign(360.f, turn);
        node.setRotation(from + turn * t);
    });
}

Action rotateBy(double seconds, float degrees) {
    // Counts from the angle at the start, so two of these at once on one node don't add up as
    // moveBy does. The fmod keeps the angle from growing in an endless spin.
    return makeTween(seconds, &Node::rotation,
                     [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.f) + degrees * t); });
}

Action fadeTo(double seconds, int opacity) {
    return makeTween(seconds, &Node::opacity,
                     [=](Node& node, int from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

Action fadeIn(double seconds) {
    // Starts from the present opacity, so a node that is to appear from nothing must be at 0
    // beforehand.
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return makeTween(seconds, &Node::color, [=](Node& node, Color from, float t) {
        node.setColor({mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    });
}

Action tween(double seconds, std::function<void(float)> step) {
    return makeStep(seconds, [step = std::move(step)](Node& node, float t) {
        const CallGuard guard(node);
        step(t);
    });
}

Action delay(double seconds) {
    // Changes nothing; its length alone holds up the rest of a Sequence.
    return makeStep(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    // Having no length, it gets a single seek from a Sequence or Together, so the callback runs
    // once per round.
    return tween(0, [callback = std::move(callback)](float) { callback(); });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action show() {
    return makeStep(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return makeStep(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    // Once the parent has changed, the Sequence leaves its loop, so nothing placed after this runs
    // in that seek.
    return makeStep(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
