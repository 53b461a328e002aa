/*
 * Plays the panels around the main screen through the test driver: planet list, event and mission
 * badges, manager icons, news and the main quest. A test arranges the saved state before the scene
 * starts, taps or calls the display directly, lets game time pass and then reads the nodes on
 * screen and the game's numbers. The waits add up, so a timer set at the start has to be compared
 * with the sum of the waits so far. Where a result must outlast the session, the test relaunches
 * and looks again.
 */
#include "tests/mainscreen/HudTest.h"

#include "state/hEventManager.h"
#include "state/hMissionManager.h"

namespace {

class PanelsTest : public HudTest {
protected:
    // A failed ASSERT here leaves only this helper; the calling test runs on and fails at its own
    // checks.
    void openPlanetList() {
        ASSERT_TRUE(driver.tapButton({HudButton::PlanetList, "game_btn_planetbg"}));
        driver.wait(0.2);
    }

    // The news is put in before the scene starts, so it counts as loaded, not as drawn during
    // play. The 1.5 seconds waited here come off its time: of 12 seconds about 10.5 are left on
    // return.
    void startWithNews(NewsKind kind, int percent, int seconds) {
        startGame([=](hGameControl& game) {
            game.newsKind = kind;
            game.newsPercent = percent;
            game.newsTimeLeft = seconds;
        });
        driver.wait(1.5);
    }
};

TEST_F(PanelsTest, ThePlanetListMovesOnlyToOtherOpenPlanets) {
    // Venus is opened by giving it a depth; Mars gets none, and so has no button to move to. Earth
    // has none either while the player is on it.
    startGame([](hGameControl&) { setDepth(kPlanetVenus, 1234); });
    openPlanetList();
    EXPECT_TRUE(showsExactly("1.23Ak"));
    EXPECT_FALSE(reachableButton(planetButtonCode(kPlanetEarth)));
    EXPECT_FALSE(reachableButton(planetButtonCode(kPlanetMars)));

    ASSERT_TRUE(driver.tapButton(planetButtonCode(kPlanetVenus)));
    driver.wait(0.3);
    // 0.3 seconds into the move the planet is still the old one and the buttons are already
    // blocked. The change falls somewhere in the next 0.8 seconds, by the end of which the fade
    // has gone too.
    EXPECT_EQ(game().nowPlanetKind, kPlanetEarth);
    EXPECT_FALSE(reachableButton("game_btn_mission"));
    driver.wait(0.8);
    EXPECT_FALSE(shows(MainTag::PlanetFade));
    EXPECT_TRUE(showsExactly("1,234 K"));
    EXPECT_TRUE(reachableButton(planetButtonCode(kPlanetEarth)));
    killAndRelaunch();
    EXPECT_EQ(game().nowPlanetKind, kPlanetVenus);
}

TEST_F(PanelsTest, TheLockNoticeShowsUntilTheSecondPlanetOpens) {
    startGame();
    openPlanetList();
    EXPECT_TRUE(shows(MainTag::PlanetPointer));
    ASSERT_TRUE(driver.tapButton("planet_lockpopup"));
    driver.wait(0.2);
    EXPECT_FALSE(shows(MainTag::PlanetPointer));

    openPlanetList();
    // Venus opens while the list is already up, so the list has to be told to rebuild itself.
    setDepth(kPlanetVenus, 0);
    hud().resetPlanetPannel();
    EXPECT_TRUE(reachableButton(planetButtonCode(kPlanetVenus)));
    // The pointer may take a moment to go, hence a wait and not an immediate check.
    EXPECT_TRUE(driver.waitUntil([] { return !shows(MainTag::PlanetPointer); }));
}

TEST_F(PanelsTest, EachPlanetCarriesItsOwnEventBadge) {
    startGame([](hGameControl&) {
        for (const _planetKind planet : kPlanetOrder)
            setDepth(planet, 10);
    });
    // A reference into the singleton, so that the assignments below change the list which the
    // display reads.
    auto& events = hEventManager::getInstance()->eventList;
    for (const _planetKind withEvent : kPlanetOrder) {
        // Emptied in each round, so that exactly one planet has an event and a badge left over
        // from the round before would show.
        events = {};
        events[withEvent].emplace_back(eventInfo::createwithEventInfo(_eventKind::Debris, 2));
        hud().checkMissionUI();
        for (const _planetKind planet : kPlanetOrder)
            EXPECT_EQ(findButtons(planetButtonCode(planet)).at(0).node->hasChild(HudTag::PlanetBadge),
                      planet == withEvent);
    }
}

TEST_F(PanelsTest, TheMissionBadgeCountsWaitingRewardsAndChimesAtEachChange) {
    startGame();
    auto& missions = hMissionManager::getInstance()->mission;
    // Counts over the whole sound log, so the numbers are running totals: two missions cleared
    // together give 1, and the drop from two rewards to one makes it 2.
    const auto chimes = [this] { return std::ranges::count(driver.audio().effects, soundFile(Sound::MissionReady)); };
    missions[Mission::OpenChests].state = missions[Mission::ClearDebris].state = MissionState::Cleared;
    driver.wait(2);
    EXPECT_EQ(hud().missionButton->getChildByTag<engine::Label>(HudTag::MissionCount)->text(), "2");
    EXPECT_EQ(chimes(), 1);
    missions[Mission::OpenChests].state = MissionState::InProgress;
    driver.wait(1);
    EXPECT_EQ(chimes(), 2);
    missions[Mission::ClearDebris].state = MissionState::InProgress;
    driver.wait(1);
    EXPECT_FALSE(hud().missionButton->hasChild(HudTag::MissionBadge));
}

TEST_F(PanelsTest, ManagerIconsFollowTheManagersAtWork) {
    startGame([](hGameControl& game) {
        // With 4 and 8 seconds left, the first wait of 5 ends only the mine's manager, and the
        // further 4 make 9 and end the drill's as well.
        game.managerInfo[ManagerKind::Mine].timeLeft = 4;
        game.managerInfo[ManagerKind::Drill].timeLeft = 8;
    });
    EXPECT_TRUE(showsPicture("small_manager1") && showsPicture("small_manager4"));
    driver.wait(5);
    EXPECT_FALSE(showsPicture("small_manager1"));
    EXPECT_TRUE(showsPicture("small_manager4"));
    driver.wait(4);
    EXPECT_FALSE(showsPicture("small_manager"));
}

TEST_F(PanelsTest, ALoadedNewsIsAnnouncedAgainAndEndsWithItsTime) {
    startWithNews(NewsKind::DrillPowerUp, 50, 12);
    // 50 percent gives the factor 1 + 50 / 100 = 1.5. Without news the factor is 1, which is what
    // the check after the end expects.
    EXPECT_FLOAT_EQ(game().getNewsState(NewsKind::DrillPowerUp), 1.5f);
    EXPECT_TRUE(showsPicture("game_text_good"));
    EXPECT_FALSE(reachableButton("newsremove"));
    driver.wait(12);
    EXPECT_FLOAT_EQ(game().getNewsState(NewsKind::DrillPowerUp), 1);
    EXPECT_FALSE(showsPicture("game_text_good"));
    killAndRelaunch();
    EXPECT_EQ(game().newsKind, NewsKind::None);
}

TEST_F(PanelsTest, BadNewsOffersItsRemovalForAsLongAsItRuns) {
    startWithNews(NewsKind::DrillPowerDown, -20, 12);
    EXPECT_TRUE(reachableButton("newsremove"));
    // The announcement folds away by itself while the news still runs, about 6 of its 12 seconds
    // in. The news button then brings the removal back.
    driver.wait(4.5);
    EXPECT_FALSE(reachableButton("newsremove"));
    ASSERT_TRUE(driver.tapButton({HudButton::News, "newsbg"}));
    driver.wait(0.2);
    ASSERT_TRUE(driver.tapButton("newsremove"));
    EXPECT_TRUE(shows(MainTag::BadNewsNotice));
    // By now 1.5 + 4.5 + 0.2 + 8 = 14.2 seconds have gone by, more than the 12 of the news, so the
    // notice has to close without being answered.
    driver.wait(8);
    EXPECT_FALSE(shows(MainTag::BadNewsNotice));
}

TEST_F(PanelsTest, OnlyAFinishedQuestStepPays) {
    startQuietGame();
    const int64_t coin = game().coin;
    // Read before the payment, since the next step brings its own reward.
    const int64_t reward = game().mainQuestCoin;
    // Pressed directly, because the step is unfinished and the press has to be refused by the
    // handler itself.
    hud().pressButton(HudButton::QuestReward);
    EXPECT_EQ(game().coin, coin);

    game().checkMainQuest(_questKind::TrainMiner, game().mainQuestTarget, false);
    driver.wait(0.2);
    ASSERT_TRUE(driver.tapButton("btn_mainquest_0"));
    // A second press after the paid tap. The coins must show one reward and the index one step,
    // not two.
    hud().pressButton(HudButton::QuestReward);
    EXPECT_EQ(game().coin, coin + reward);
    EXPECT_EQ(game().mainQuestIdx, 1);
    driver.wait(0.3);
    EXPECT_TRUE(showsText(localized(mainQuestStringIdx[1])));
    EXPECT_FALSE(reachableButton("btn_mainquest_0"));
}

TEST_F(PanelsTest, TheQuestButtonGoesWithTheLastReward) {
    startGame([](hGameControl& game) {
        game.mainQuestIdx = toInt(_questKind::DigNeptune);
        setDepth(kPlanetNeptune, 100'000);
    });
    // Looks the node up at each call, as the restart in the loop replaces the scene.
    const auto videoButtonsY = [] { return hud().getChildByTag(MainTag::VideoButtons)->position().y; };
    EXPECT_FLOAT_EQ(videoButtonsY(), 829.8f);
    ASSERT_TRUE(driver.tapButton("btn_mainquest_0"));
    // The first round checks the state straight after the reward, the second the state after a
    // restart. The video buttons move up by 90.8 into the free place both times.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(shows(MainTag::QuestButton));
        EXPECT_FLOAT_EQ(videoButtonsY(), 920.6f);
        openPlanetList();
        restartGame();
    }
}

} // namespace
