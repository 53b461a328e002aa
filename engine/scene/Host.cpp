/*
 * Passes display events to the director or the application, and shows the director's draw list on
 * the display. launch() comes first; then each turn of the loop calls handleEvents() and frame().
 */
#include "engine/scene/Host.h"

#include "engine/scene/Director.h"

namespace engine {

Host::Host(Application& application, std::unique_ptr<Display> display)
    : application_(application), display_(std::move(display)) {}

bool Host::launch() {
    if (!application_.onLaunch())
        return false;
    // The first size goes out only after onLaunch() has succeeded.
    reportSize(display_->frameSize());
    return true;
}

void Host::handleEvents(double waitSeconds) {
    // Only the first call waits; the others pass 0 to drain the queue. Once the director has
    // ended, an event already fetched is dropped.
    for (auto event = display_->nextEvent(waitSeconds); event && !director().hasEnded(); event = display_->nextEvent(0))
        handle(*event);
}

void Host::frame(double seconds) {
    director().update(seconds);
    draw();
}

void Host::draw() {
    // Asked again after update(), as a callback there may have stopped or ended the loop.
    if (director().isLoopStopped() || director().hasEnded())
        return;
    director().render(drawList_);
    display_->show(drawList_);
}

void Host::handle(const DisplayEvent& event) {
    using Kind = DisplayEvent::Kind;
    switch (event.kind) {
    case Kind::TouchBegan:
        director().touchBegan(event.point);
        break;
    case Kind::TouchMoved:
        director().touchMoved(event.point);
        break;
    case Kind::TouchEnded:
        director().touchEnded(event.point);
        break;
    case Kind::BackKey:
        director().keyReleased(Key::Back);
        break;
    case Kind::Minimised:
        application_.onEnterBackground();
        break;
    case Kind::Restored:
        application_.onEnterForeground();
        break;
    case Kind::Resized:
        reportSize(event.frameSize);
        break;
    case Kind::Closed:
        // Closing tells the application what minimising does, before the director ends.
        application_.onEnterBackground();
        director().end();
        break;
    }
}

void Host::reportSize(Size frameSize) {
    application_.onScreenSizeChanged(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
}

} // namespace engine
