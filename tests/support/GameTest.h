// The fixture of scenario tests: the real game on a fresh data directory, played through the driver.
//     TEST_F(GameTest, Example) {
//         startGame([](hGameControl& game) { game.coin = 1'000'000; });
//         ASSERT_TRUE(driver.tapButton(SlotCode::Buy));
#pragma once

#include "state/hGameControl.h"
#include "tests/support/TempDirectory.h"
#include "tools/drive/GameDriver.h"

#include <gmock/gmock.h>

enum class MainTag;

class GameTest : public testing::Test {
protected:
    using Arrange = std::function<void(hGameControl&)>;

    GameTest();
    // Closes the game, and fails the test when any node outlives it.
    void TearDown() override;

    static hGameControl& game() { return *hGameControl::getInstance(); }
    // Whether the main scene object has a child with the tag.
    static bool shows(MainTag tag);

    // A game past its lessons, on floor 1 of the start planet, with the title gone. `arrange` changes the state before
    // any screen is built; what it sets is saved and loaded again, so the values that follow from it are right too.
    void startGame(const Arrange& arrange = {});
    // The same for a first launch, whose introduction is then running.
    void startNewGame(const Arrange& arrange = {});
    // Closes the game and launches it again on the same saves, as far as the end of the title.
    void restartGame(double secondsAway = 0);
    // Without a farewell save, as when the system kills the game: what the files hold at this moment is what loads.
    void killAndRelaunch(double secondsAway = 0);
    // Runs frames until a main scene is on stage and its title has gone.
    void waitForMainScene();

    // For `arrange`: opens the planet as its launch would, if need be, and puts its drill on the floor.
    static void setDepth(_planetKind planet, int64_t floor);

    TempDirectory dataDirectory;
    GameDriver driver;

private:
    int nodesAtStart_;
};
