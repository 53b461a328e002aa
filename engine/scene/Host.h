// Joins an application, the director and a display. The program that owns the loop calls it once a frame.
#pragma once

#include "engine/graphics/Display.h"

namespace engine {

class Host {
public:
    Host(Application& application, std::unique_ptr<Display> display);

    bool launch();
    // Waits at most so long for an event, then handles all that have come. Closing the window ends the director.
    void handleEvents(double waitSeconds);
    // Runs and shows one frame; nothing while the loop is stopped.
    void frame(double seconds);
    // The second half of a frame.
    void draw();

private:
    void handle(const DisplayEvent& event);
    void reportSize(Size frameSize);

    Application& application_;
    std::unique_ptr<Display> display_;
    DrawList drawList_;
};

} // namespace engine
