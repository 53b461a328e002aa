// The window and the drawing device; the back end is engine/backends/SdlDisplay.cpp.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Application.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct DisplayEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, BackKey, Minimised, Restored, Resized, Closed };

    Kind kind = Kind::Closed;
    Vec2 point;     // of a touch, in design points
    Size frameSize; // after a resize, in pixels
};

class Display {
public:
    virtual ~Display() = default;

    // Draws the list stretched over the whole window and shows it.
    virtual void show(const DrawList& list) = 0;
    // Draws the list at its own size and gives the pixels.
    virtual Image capture(const DrawList& list) = 0;
    // The next event, waiting for one at most so long. The mouse is the finger and Escape the back key.
    virtual std::optional<DisplayEvent> nextEvent(double waitSeconds) = 0;
    virtual Size frameSize() const = 0;
    virtual void setTitle(const std::string& title) = 0;
};

struct DisplaySettings {
    std::string title;
    Size designSize;
    SurfaceAttributes surface;
    // Offscreen needs no desktop and is exactly as large as the design; a window is resizable and fits the desktop.
    bool offscreen = false;
};

// Null when no display can be had, with the reason in `error`. Signals are left to the host.
std::unique_ptr<Display> openDisplay(const DisplaySettings& settings, std::string& error);

} // namespace engine
