/*
 * Runs the whole game for scenario tests, on files that belong to one test alone. Every way of
 * starting it ends in waitForMainScene, so a test begins with the main scene running and the title
 * gone. State is arranged through the rules, saved and loaded again before the screens are used.
 */
#include "tests/support/GameTest.h"

#include "engine/scene/Director.h"
#include "shell/Screens.h"
#include "state/MainTags.h"
#include "tools/drive/SaveEverything.h"

#include <filesystem>

namespace {

// The main screen takes its next step 0.1 s after the title.
constexpr double kAfterTitleSeconds = 0.3;

DriverOptions optionsFor(const TempDirectory& directory) {
    DriverOptions options;
    options.dataDirectory = directory.path();
    options.assetDirectory = GRAVENSOLE_ASSETS;
    return options;
}

} // namespace

// The directory is declared before the driver and so exists when the options ask for its path.
GameTest::GameTest() : driver(optionsFor(dataDirectory)), nodesAtStart_(engine::Node::liveCount()) {}

void GameTest::TearDown() {
    // Closed before counting, since the running game still holds nodes.
    driver.close();
    EXPECT_EQ(engine::Node::liveCount(), nodesAtStart_) << "nodes have outlived the game";
}

bool GameTest::shows(MainTag tag) {
    return screens::mainScene() && screens::mainScene()->hasChild(tag);
}

void GameTest::startGame(const Arrange& arrange) {
    startNewGame([&arrange](hGameControl& game) {
        // Set before `arrange` runs, so that it can override them.
        game.tutorialDone.fill(true);
        setDepth(kStartPlanet, 1);
        if (arrange)
            arrange(game);
    });
}

void GameTest::startNewGame(const Arrange& arrange) {
    driver.launch();
    if (arrange) {
        arrange(game());
        saveEverything(game());
        driver.restart();
    }
    waitForMainScene();
    driver.calls();
}

void GameTest::restartGame(double secondsAway) {
    driver.restart(secondsAway);
    waitForMainScene();
}

void GameTest::killAndRelaunch(double secondsAway) {
    namespace fs = std::filesystem;
    const TempDirectory snapshot;
    // Copied while the game still runs, because closing may write newer saves; the copy then goes
    // back over them.
    fs::copy(dataDirectory.path(), snapshot.path(), fs::copy_options::recursive);
    driver.close();
    fs::copy(snapshot.path(), dataDirectory.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    restartGame(secondsAway);
}

void GameTest::waitForMainScene() {
    // A failed ASSERT leaves only this function, so the caller carries on.
    ASSERT_TRUE(driver.waitUntil([] {
        return screens::mainScene() && screens::mainScene()->isRunning() && !shows(MainTag::Title);
    })) << "no main scene; the scene is "
        << driver.sceneName();
    driver.wait(kAfterTitleSeconds);
}

void GameTest::setDepth(_planetKind planet, int64_t floor) {
    // Opened only when still closed, and before the floor is set, so the floor asked for is what
    // stays.
    if (!game().isPlanetOpen(planet))
        game().setOpenNextPlanet(planet);
    game().setFloorInfo(planet, floor);
}
