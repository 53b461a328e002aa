// The application delegate: brings the game up, saves it when the player leaves, and takes it down again.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

class GameApplication final : public engine::Application {
public:
    static constexpr const char* kTitle = "Gravensole";
    static constexpr engine::Size kDesignSize{720, 1280};
    static constexpr double kFrameInterval = 1.0 / 60;

    GameApplication() = default;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    // Saves, then releases every scene and singleton; another application may be launched afterwards.
    ~GameApplication() override;

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

    // Saves, and asks the host to end the program.
    static void quit();
};
