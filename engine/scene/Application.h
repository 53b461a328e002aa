// What the program that hosts the game calls at launch and at each turn of the lifecycle.
#pragma once

namespace engine {

// Bits per channel and samples of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual void onScreenSizeChanged(int width, int height) = 0;
};

} // namespace engine
