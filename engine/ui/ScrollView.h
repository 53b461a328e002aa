// A clipped window onto taller content, scrolled vertically by dragging, by inertia or by an animation.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

// Placed by its bottom left corner. The content offset is the height of the content's lower edge above the view's:
// 0 shows the end of the content, topOffset() its beginning. Content shorter than the view hangs from the top.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize);

    double contentOffset() const { return offset_; }
    double topOffset() const { return height() - contentHeight_; }
    // Both keep the offset within the content.
    void setContentOffset(double offset);
    void scrollTo(double offset, double seconds = 0.15);
    // Ends inertia and an animated scroll.
    void stopScrolling();
    // Whether a drag may pull the content past its ends, from where it springs back. Off by default.
    void setBounces(bool bounces) { bounces_ = bounces; }
    // Whether the view can be dragged; buttons inside it are not affected.
    bool isTouchEnabled() const { return touchMode() != TouchMode::None; }
    void setTouchEnabled(bool enabled);

    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Changes the height and shifts the offset in one step, without disturbing a drag or a running scroll.
    void resizeContent(double height, double offsetShift);
    virtual void onScrolled() = 0;

private:
    struct Glide {
        double from = 0;
        double to = 0;
        double seconds = 0;
        double elapsed = 0;
    };

    double clamped(double offset) const;
    void moveTo(double offset);
    void keepMoving();
    void advance(double seconds);
    void coast(double seconds);

    double contentHeight_ = 0;
    double offset_ = 0;
    double velocity_ = 0;
    double draggedThisFrame_ = 0;
    std::optional<Glide> glide_;
    bool bounces_ = false;
    bool touching_ = false;
    bool dragging_ = false;
};

} // namespace engine
