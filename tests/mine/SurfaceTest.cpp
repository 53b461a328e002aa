/*
 * Plays the surface of the mine by touch and by the clock: building sites, the launcher with its
 * shuttle, the vehicle, the elevator and the backgrounds of the planets. A test first writes
 * timers, marks and build records into the game state, in the callback that runs as the game
 * starts, and then lets the driver pass enough time for them to run out. The outcome is read from
 * what is shown, such as animations, buttons, pictures and the top popup, and now and then from
 * the state itself. Timers are a few seconds long, so each wait must outlast the timer it follows.
 */
#include "engine/platform/Files.h"
#include "mine/HeadquarterLayer.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "tests/mine/MineFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SurfaceTest : public MineFixture {
protected:
    // Everything that the building plays in that time, in order.
    std::vector<std::string> watch(const std::string& stem, double seconds) {
        std::vector<std::string> played;
        // The predicate never returns true: the wait is used for its repeated sampling and lasts
        // the whole time given.
        driver.waitUntil(
            [&] {
                // Only a change against the last entry is kept, so samples of build, build, idle,
                // idle give build, idle. An animation that comes back after another is listed
                // again. The stem should match one skeleton, as two would alternate in the list.
                for (const std::string& animation : animationsOf(stem))
                    if (played.empty() || played.back() != animation)
                        played.push_back(animation);
                return false;
            },
            seconds);
        return played;
    }

    // A building's node carries its kind as its tag, and must exist on the background even if
    // nothing is built there yet.
    void tapBuilding(_buildingKind kind) {
        driver.tap(mine().headquarters()->topBackground->getChildByTag(kind)->worldPosition());
    }

    // Replaces the whole space record, so it serves both the start callback and a game that is
    // already running.
    static void beginSpaceStep(hGameControl& game, SpaceStep step, int seconds) {
        game.spaceDevInfo = {.devStep = toInt(step), .state = BuildState::Building, .timeLeft = seconds};
    }
};

// The laboratory has 3 seconds left and the launcher 1000, so exactly one of the two sites may
// vanish during the watch.
TEST_F(SurfaceTest, ABuildingGoesUpBeforeThePlayersEyesAndLeavesOtherSitesStanding) {
    startAtDepth(20, [](hGameControl& game) {
        game.buildManager = {.item = kBuildJobAdvanceLab, .state = BuildState::Building, .timeLeft = 3};
        beginSpaceStep(game, SpaceStep::Launcher, 1000);
    });
    EXPECT_THAT(animationsOf("spine/building"), SizeIs(2));
    mine().setScrollLast();
    // Opens a popup over the mine, so that the finished building has one to close.
    driver.tap({360, 700});
    ASSERT_EQ(topPopup(), _popupKind::Unit);

    EXPECT_THAT(watch("spine/high_tech", 8), ElementsAre("build", "idle"));
    EXPECT_EQ(topPopup(), _popupKind::None);
    EXPECT_THAT(animationsOf("spine/building"), SizeIs(1));
    tapBuilding(_buildingKind::AdvanceLab);
    EXPECT_EQ(topPopup(), _popupKind::AdvanceLab);
}

TEST_F(SurfaceTest, EachThingOnTheSurfaceOpensItsPopup) {
    startAtDepth(5, [](hGameControl& game) { game.buildingMarking[kStartPlanet][_buildingKind::Refinery] = true; });
    driver.wait(2);
    // Reads the top popup and then closes all, so that the next tap reaches the surface again.
    const auto opened = [] {
        const _popupKind kind = topPopup();
        hPopupManager::getInstance()->closeAllPopup();
        return kind;
    };
    // The laboratory is not marked as built here, and a tap on its place opens nothing.
    tapBuilding(_buildingKind::AdvanceLab);
    EXPECT_EQ(opened(), _popupKind::None);
    tapBuilding(_buildingKind::Refinery);
    EXPECT_EQ(opened(), _popupKind::Purification);
    tapBuilding(_buildingKind::SpaceCenter);
    EXPECT_EQ(opened(), _popupKind::BonusBox);
    ASSERT_TRUE(driver.tapButton("ingame_vehicle"));
    EXPECT_EQ(opened(), _popupKind::Car);
    driver.tap({680, 1280 - 858 + 120});
    EXPECT_EQ(opened(), _popupKind::Elevator);
}

TEST_F(SurfaceTest, TheLauncherIsBuiltAndItsShuttleExploresAgainAndAgain) {
    const std::string launcher = "spine/space_launcher";
    startAtDepth(5, [](hGameControl& game) { beginSpaceStep(game, SpaceStep::Launcher, 3); });
    EXPECT_THAT(watch(launcher, 8), ElementsAre("default", "launcher_build", "launcher_idle"));
    beginSpaceStep(game(), SpaceStep::Shuttle, 2);
    // Each watch begins with the animation still playing from the last one, hence launcher_idle in
    // front.
    EXPECT_THAT(watch(launcher, 10), ElementsAre("launcher_idle", "shuttle_build", "shuttle_start", "explore"));
    EXPECT_FALSE(reachableButton("btn_reward"));

    // Cuts the exploration to 4 seconds, which the 6 seconds of watching cover.
    game().spaceSearchRemaindTime[kStartPlanet] = 4;
    EXPECT_THAT(watch(launcher, 6), ElementsAre("explore", "shuttle_arrive", "shuttle_idle"));
    restartGame();
    hardenFloor();
    // After a restart the shuttle simply stands there; its arrival is not played a second time.
    EXPECT_THAT(watch(launcher, 1.1), ElementsAre("shuttle_idle"));

    ASSERT_TRUE(driver.tapButton("btn_reward"));
    EXPECT_TRUE(shows(MainTag::SpaceSearchNotice));
    EXPECT_THAT(findButtons("btn_reward"), IsEmpty());
    EXPECT_EQ(game().spaceSearchRemaindTime[kStartPlanet], hGameData::getInstance()->getSpaceSearchTime(kStartPlanet));
    EXPECT_EQ(hMissionManager::getInstance()->counter[MissionCounter::SpaceSearches], 1);
    // The next flight starts without shuttle_build, since the shuttle already exists.
    EXPECT_THAT(watch(launcher, 4), ElementsAre("shuttle_idle", "shuttle_start", "explore"));
}

TEST_F(SurfaceTest, NewEquipmentShowsAtOnceEvenWithTheStorageFull) {
    startAtDepth(5, [](hGameControl& game) {
        game.resourceNum[0] = 1e12;
        game.carInfo = {.state = BuildState::Building, .timeLeft = 2};
        // The elevator is at its top level and 2 seconds from the next item, so picture 0 must be
        // gone after the wait.
        game.elevatorInfo[kStartPlanet] = {.state = BuildState::Building, .timeLeft = 2, .nowLv = kMaxItemLevel};
    });
    driver.wait(4);
    EXPECT_THAT(findButtons("ingame_vehicle_1"), SizeIs(1));
    EXPECT_THAT(findButtons("game_img_elevator0"), IsEmpty());
}

TEST_F(SurfaceTest, NoVehicleComesBeforeTheLessonThatBringsIt) {
    startAtDepth(1, [](hGameControl& game) { game.tutorialDone[_tutorialKind::Selling] = false; });
    driver.wait(4);
    // Shows that the mine is at work, so that the missing vehicle is not just a game standing
    // still.
    ASSERT_TRUE(game().isMining);
    EXPECT_THAT(findButtons("ingame_vehicle"), IsEmpty());
}

// An old save can lack the game machine; the second's refresh still counts the exploration down.
TEST_F(SurfaceTest, ASurfaceWithoutTheGameMachineStillShowsItsExploration) {
    startAtDepth(5, [](hGameControl& game) {
        game.buildingMarking[kStartPlanet][_buildingKind::GameMachine] = false;
        game.buildingMarking[kStartPlanet][_buildingKind::Launcher] = true;
        game.buildingMarking[kStartPlanet][_buildingKind::Shuttle] = true;
        game.spaceSearchRemaindTime[kStartPlanet] = 3;
        // Runs out before the exploration's 3 seconds do, so the refresh also meets a due
        // mini-game with no machine to show it.
        game.miniGameDelay = 2;
    });
    EXPECT_THAT(animationsOf("spine/game_machine"), IsEmpty());
    driver.wait(4);
    EXPECT_THAT(findButtons("btn_reward"), SizeIs(1));
}

TEST_F(SurfaceTest, EveryPlanetHasItsOwnSurfaceAndNoPictureIsMissingAtAnyDepth) {
    startAtDepth(5, [](hGameControl& game) {
        for (const _planetKind planet : kPlanetOrder) {
            setDepth(planet, 3000);
            game.unitInfo[planet].fill({.level = 0});
        }
    });
    for (const _planetKind planet : kPlanetOrder) {
        mine().planetMoveMent(planet);
        EXPECT_THAT(picturesNamed("game_img_topbg_" + std::to_string(planet)), SizeIs(1));
        constexpr double kStep = 5000;
        // Steps down from the top until the table's end: a top offset of -12000 gives the offsets
        // 0, -5000 and -10000. The frame after each step lets the rows that came into view be
        // drawn.
        for (int step = 0; step * kStep < -mine().floorTable->topOffset(); ++step) {
            mine().floorTable->setContentOffset(-step * kStep);
            driver.wait(GameDriver::kFrameSeconds);
        }
    }
    // Asked once after the last planet, so it covers the whole journey.
    EXPECT_THAT(engine::files().missingAssets(), IsEmpty());
}

} // namespace
