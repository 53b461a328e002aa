// The desktop program, with its real display and sound, on a late game and a clock that moves with the frames.
#pragma once

#include "desktop/DesktopProgram.h"
#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"

inline constexpr int64_t kShallowFloor = 30;
inline constexpr int64_t kDeepFloor = 3000;
inline constexpr double kFrameSeconds = GameApplication::kFrameInterval;
// How long the mine runs once it shows, before a measurement begins.
inline constexpr double kSettleSeconds = 0.5;

// Writes the saves of a game with every planet open and dug that deep, every miner hired and every building up.
void saveLateGame(const std::string& dataDirectory, int64_t floor);

class BenchGame {
public:
    // Launches the game on the saves in that directory; the first frame is the logo's.
    explicit BenchGame(const std::string& dataDirectory);

    // The two halves of a frame. Drawing returns when the picture has been rasterised.
    void update(double seconds = kFrameSeconds);
    void draw();
    void runUndrawn(double seconds);
    void leaveFor(double seconds);

    static bool showsMine();
    // Runs through logo and title, drawing only a few frames of each, then lets the mine run undrawn for a while.
    void reachMine(double settleSeconds = kSettleSeconds);

private:
    std::shared_ptr<engine::VirtualClock> clock_;
    DesktopProgram program_;
};

inline hGameControl& state() {
    return *hGameControl::getInstance();
}

inline GravensoleGame& mine() {
    return *GravensoleGame::getInstance();
}

inline hPopupManager& popups() {
    return *hPopupManager::getInstance();
}

// Keeps the floor from breaking and the storage from filling, so that the miners work on and the view stays put.
void keepMineSteady();
