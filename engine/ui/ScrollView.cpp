/*
 * A held finger, a timed glide and leftover speed all move one offset, and their changes go
 * through moveTo, which stores it and then calls onScrolled. A per-frame timer runs advance, where
 * a glide comes before a held finger and a held finger before coasting. Touch moves shift the
 * content at once, while the timer turns their sum into a speed for coast to use after the
 * release. The timer ends itself in coast, once the offset is within its limits and the speed is
 * low.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kMoveTimer = "scroll";
constexpr float kDragThreshold = 8;      // a tap on a button wobbles by less
constexpr double kOverscrollGive = 0.35; // share of the finger's way that the content follows past its end
constexpr double kVelocityMemory = 0.05; // seconds over which the finger's speed is averaged
constexpr double kFrictionPerSecond = 3; // the speed falls to 1/e in a third of a second
constexpr double kRestingSpeed = 30;

} // namespace

ScrollView::ScrollView(Size viewSize) {
    setSize(viewSize);
    setClipsChildren(true);
    setTouchMode(TouchMode::Swallow);
}

// The lower limit is applied last, so it wins when the content is shorter than the view: with a
// view of 500 and content of 300, topOffset() is 200, and offsets of 0 and 400 both give 200.
double ScrollView::clamped(double offset) const {
    return std::max(topOffset(), std::min(offset, 0.0));
}

void ScrollView::moveTo(double offset) {
    offset_ = offset;
    onScrolled();
}

void ScrollView::setContentOffset(double offset) {
    glide_.reset();
    moveTo(clamped(offset));
}

void ScrollView::scrollTo(double offset, double seconds) {
    velocity_ = 0;
    glide_ = Glide{offset_, clamped(offset), seconds};
    keepMoving();
}

void ScrollView::stopScrolling() {
    velocity_ = 0;
    glide_.reset();
}

void ScrollView::resizeContent(double height, double offsetShift) {
    // Set first, because clamped() reads it through topOffset().
    contentHeight_ = height;
    if (glide_) {
        glide_->from = clamped(glide_->from + offsetShift);
        glide_->to = clamped(glide_->to + offsetShift);
    }
    moveTo(clamped(offset_ + offsetShift));
}

void ScrollView::setTouchEnabled(bool enabled) {
    setTouchMode(enabled ? TouchMode::Swallow : TouchMode::None);
    if (!enabled)
        touching_ = false;
}

void ScrollView::onTouchBegan(const Touch&) {
    stopScrolling();
    touching_ = true;
    dragging_ = false;
    draggedThisFrame_ = 0;
    keepMoving();
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!touching_ || (!dragging_ && std::abs(touch.location.y - touch.start.y) < kDragThreshold))
        return;
    // The first move past the threshold counts from where the touch began, so that way is not
    // lost.
    const Vec2 from = std::exchange(dragging_, true) ? touch.previous : touch.start;
    const double way = toLocal(touch.location).y - toLocal(from).y;
    if (!std::isfinite(way))
        return;
    glide_.reset();
    draggedThisFrame_ += way;
    if (!bounces_)
        moveTo(clamped(offset_ + way));
    else
        moveTo(offset_ + (offset_ == clamped(offset_) ? way : way * kOverscrollGive));
}

void ScrollView::onTouchEnded(const Touch&) {
    touching_ = false;
}

void ScrollView::onTouchCancelled(const Touch&) {
    touching_ = false;
    velocity_ = 0;
}

void ScrollView::keepMoving() {
    if (!isScheduled(kMoveTimer))
        scheduleEveryFrame(kMoveTimer, [this](float seconds) { advance(seconds); });
}

void ScrollView::advance(double seconds) {
    if (glide_) {
        glide_->elapsed += seconds;
        // Copied, and on arrival reset before moveTo, because onScrolled may start another scroll.
        const Glide glide = *glide_;
        const bool arrives = glide.elapsed >= glide.seconds;
        if (arrives)
            glide_.reset();
        moveTo(arrives ? glide.to : std::lerp(glide.from, glide.to, glide.elapsed / glide.seconds));
    } else if (touching_) {
        // The old speed keeps a weight of exp(-seconds / 0.05), about 0.72 for a frame of 1/60 s.
        // Reading the sum also clears it, so the speed fades while the finger rests.
        if (seconds > 0)
            velocity_ = std::lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_,
                                  std::exp(-seconds / kVelocityMemory));
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(double seconds) {
    // Past an end: the glide's target is clamped, so it leads back to that end.
    if (offset_ != clamped(offset_)) {
        scrollTo(offset_);
        return;
    }
    if (std::abs(velocity_) < kRestingSpeed) {
        unschedule(kMoveTimer);
        return;
    }
    const double wanted = offset_ + velocity_ * seconds;
    velocity_ = wanted == clamped(wanted) ? velocity_ * std::exp(-kFrictionPerSecond * seconds) : 0;
    moveTo(clamped(wanted));
}

} // namespace engine
