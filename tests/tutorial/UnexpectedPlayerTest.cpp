// Players who reach a lesson in a state that its script does not expect.
#include "tests/tutorial/LessonTest.h"

#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "state/hMissionManager.h"

namespace {

GameUI& hud() {
    return *GravensoleGame::getInstance();
}

// Leaves the current floor 1 hp so that the drill breaks through by itself. It goes by
// nowPlanetKind and so works on any planet, but play has to be on or the wait fails.
void breakFloor(GameDriver& driver) {
    hGameControl& game = *hGameControl::getInstance();
    const int64_t floor = game.getFloor();
    game.deepInfo[game.nowPlanetKind].hp = 1;
    ASSERT_TRUE(driver.waitUntil([&] { return game.getFloor() > floor; }));
}

} // namespace

// Plays four lessons for each of four players, sixteen runs in all, each on empty saves.
TEST_F(LessonTest, NoLessonTrapsAPlayerWhoIsPennilessOverfullOrAheadOfIt) {
    const std::pair<const char*, Arrange> players[] = {
        {"penniless",
         [](hGameControl& game) {
             // Also takes away the 30 that makeDue stores for the selling lesson, which then has
             // nothing to sell.
             game.coin = 0;
             game.resourceNum.fill(0);
         }},
        {"overfull, and everything locked",
         [](hGameControl& game) {
             // Full stores with all rows locked: the selling lesson has to get past the locks
             // before anything can be sold.
             game.resourceNum.fill(1e9);
             game.sellLock.fill(true);
         }},
        {"one level short of the top",
         [](hGameControl& game) {
             // Leaves room for a single level, so a lesson that asked for more than one would wait
             // for a button that no longer works.
             game.equipInfo[kStartPlanet].nowLv = game.drillHeadInfo[kStartPlanet].nowLv = kMaxItemLevel - 1;
             game.unitInfo[kStartPlanet].fill({.level = 0, .exp = 49});
         }},
        {"with veteran miners", [](hGameControl& game) { game.unitInfo[kStartPlanet].fill({.level = 300}); }},
    };
    for (const auto& [name, arrange] : players) {
        for (const Lesson lesson : {Lesson::Selling, Lesson::EquipAndElevator, Lesson::Car, Lesson::DrillParts}) {
            SCOPED_TRACE(testing::Message() << name << " in lesson " << toInt(lesson));
            ASSERT_NO_FATAL_FAILURE(startLesson(lesson, arrange));
            ASSERT_TRUE(follower.finishLesson());
            expectFreeToPlay();
        }
    }
}

TEST_F(LessonTest, NoNewsMakesTheToolLessonsGiftsFallShort) {
    for (int news = 0; news < kNewsKindCount; ++news) {
        SCOPED_TRACE(news);
        ASSERT_NO_FATAL_FAILURE(startLesson(Lesson::EquipAndElevator, [news](hGameControl& game) {
            // News can shift prices, so each kind is tried at 50 percent and with enough time left
            // to outlast the lesson. Owning the tool at the end shows that the gift covered its
            // price.
            game.newsKind = NewsKind{news};
            game.newsPercent = 50;
            game.newsTimeLeft = 300;
        }));
        ASSERT_TRUE(follower.finishLesson());
        EXPECT_EQ(game().equipInfo[kStartPlanet].item, 1);
    }
}

TEST_F(LessonTest, AnOutgrownLessonIsSkippedAndItsButtonStillOpens) {
    startNewGame([](hGameControl& game) {
        makeDue(game, Lesson::DrillParts);
        // makeDue leaves only the drill lesson open; this opens the tool lesson as well, so both
        // are outgrown at once.
        game.tutorialDone[Lesson::EquipAndElevator] = false;
        // The tool is at its top level and the drill head already one item further, so neither
        // lesson has anything left to teach.
        game.equipInfo[kStartPlanet] = {.state = BuildState::Buy, .nowLv = kMaxItemLevel};
        game.drillHeadInfo[kStartPlanet].item = 1;
    });
    expectFreeToPlay();
    // The flags are read after a restart, which shows that skipped lessons are saved as done and
    // do not come back.
    restartGame();
    EXPECT_TRUE(game().tutorialDone[Lesson::EquipAndElevator] && game().tutorialDone[Lesson::DrillParts]);
}

TEST_F(LessonTest, LessonsThatComeOnAnotherPlanetDoNotWaitForItsParts) {
    for (const Lesson lesson : {Lesson::EquipAndElevator, Lesson::DrillParts, Lesson::KeyExchange, Lesson::Booster}) {
        SCOPED_TRACE(toInt(lesson));
        startGame([lesson](hGameControl& game) {
            game.tutorialDone[lesson] = false;
            // Depth, tool and drill head are set for Venus alone. A lesson that looked at the
            // parts of the start planet would wait for something that does not change here.
            setDepth(kPlanetVenus, 25);
            game.nowPlanetKind = kPlanetVenus;
            game.equipInfo[kPlanetVenus].item = game.drillHeadInfo[kPlanetVenus].item = 3;
        });
        breakFloor(driver);
        // Checked without a further wait: the lesson must begin with the floor that breaks.
        ASSERT_EQ(game().nowTutorialKind, lesson);
        ASSERT_TRUE(follower.finishLesson());
        expectFreeToPlay();
    }
}

TEST_F(LessonTest, BuildsFinishedWhileAwayGetTheirLessonsInTurnWithPlayOff) {
    startNewGame([](hGameControl& game) {
        makeDue(game, Lesson::Shuttle);
        makeDue(game, Lesson::AdvanceLab);
        // The second makeDue marked the shuttle lesson as done, so it is opened again. The state
        // of the shuttle's build from the first call is still in place.
        game.tutorialDone[Lesson::Shuttle] = false;
        // Raises both timers from 2 to 100 seconds, so that neither build ends before the restart
        // and both end within the 600 seconds away.
        game.spaceDevInfo.timeLeft = game.buildManager.timeLeft = 100;
    });
    restartGame(600);
    driver.wait(3);
    ASSERT_TRUE(driver.tapButton(NoticeButton::Collect));
    ASSERT_TRUE(driver.waitUntil(follower.isLessonRunning));
    // One call follows both lessons. Between them play must not resume, nor may the list of
    // finished builds show through.
    ASSERT_TRUE(follower.finishLesson([] { EXPECT_FALSE(game().isPlayGame() || shows(MainTag::ReturnNotice)); }));
    EXPECT_TRUE(game().tutorialDone[Lesson::Shuttle] && game().tutorialDone[Lesson::AdvanceLab]);
    EXPECT_TRUE(shows(MainTag::ReturnNotice)) << "the list of finished builds comes last";
    getBackToPlay();
    expectFreeToPlay();
}

TEST_F(LessonTest, ALessonThatFallsDueOnAReturnComesAfterTheOfflineReward) {
    startGame([](hGameControl& game) {
        game.tutorialDone[Lesson::Managers] = false;
        setDepth(kStartPlanet, 29);
    });
    // The floor is about to break as the player leaves, so the lesson falls due during the
    // absence.
    game().deepInfo[kStartPlanet].hp = 1;
    driver.leaveFor(600);
    waitForMainScene();
    driver.wait(3);
    // The reward has to be collected before the lesson may begin; a lesson on top of the notice
    // would make this tap fail.
    ASSERT_TRUE(driver.tapButton(NoticeButton::Collect));
    ASSERT_TRUE(driver.waitUntil(follower.isLessonRunning) && follower.awaitStep());
    EXPECT_EQ(hud().tutorialSpeechText, localized(Text::LessonManagers));
    ASSERT_TRUE(follower.finishLesson());
    expectFreeToPlay();
}

TEST_F(LessonTest, TheMissionLessonComesEvenIfItsFirstRewardWasEarnedInTheMiniGame) {
    startGame([](hGameControl& game) { game.tutorialDone[Lesson::Missions] = false; });
    hud().setMiniGameVision(true);
    // Called for its effect on the mission, not for its answer. The mission is met while the mini
    // game covers the main screen, where the lesson cannot be shown.
    hMissionManager::getInstance()->isMissionClear(Mission::Refinery, 1);
    driver.wait(2);
    hud().setMiniGameVision(false);
    // The lesson must have been kept waiting and begin once the mini game is gone.
    driver.wait(1);
    ASSERT_EQ(game().nowTutorialKind, Lesson::Missions);
    ASSERT_TRUE(follower.finishLesson());
    expectFreeToPlay();
}

TEST_F(LessonTest, ALessonWaitsForTheMiniGameAndForABoxPresentation) {
    startGame([](hGameControl& game) {
        game.tutorialDone[Lesson::Managers] = false;
        setDepth(kStartPlanet, 29);
    });
    hud().setFullScreenAction(_actionKind::BoxOdds);
    // The floor that makes the lesson due breaks while the box is on show, so the lesson has to
    // wait.
    breakFloor(driver);
    EXPECT_FALSE(follower.isLessonRunning());
    hud().pressButton(HudButton::CloseBox);

    // No time passes between closing the box and opening the mini game, so the lesson has no
    // chance to slip in.
    hud().setMiniGameVision(true);
    // One floor deeper, the lesson must still be pending: it is not tied to the exact floor at
    // which it fell due.
    breakFloor(driver);
    EXPECT_FALSE(follower.isLessonRunning());
    hud().setMiniGameVision(false);
    // No wait comes before this check, so closing the mini game must itself start the lesson.
    ASSERT_EQ(game().nowTutorialKind, Lesson::Managers);
    ASSERT_TRUE(follower.finishLesson());
    expectFreeToPlay();
}

TEST_F(LessonTest, AFingerHeldOnARowAsTheLessonBeginsDoesNotDerailIt) {
    startGame([](hGameControl& game) {
        game.tutorialDone[Lesson::DrillParts] = false;
        // Enough coins for the held button to go on buying levels until the lesson cuts in.
        game.coin = 1'000'000;
        setDepth(kStartPlanet, 9);
    });
    hPopupManager::getInstance()->setPopupLayer(_popupKind::DrillHead, true);
    driver.wait(1);
    game().deepInfo[kStartPlanet].hp = 1;
    // The floor breaks during these 4 seconds, so the lesson begins with the finger still down.
    // The repeated presses must not carry over into its steps.
    ASSERT_TRUE(driver.holdButton(SlotCode::LevelUp, 4));
    ASSERT_EQ(game().nowTutorialKind, Lesson::DrillParts);
    ASSERT_TRUE(follower.finishLesson());
    expectFreeToPlay();
}

TEST_F(LessonTest, TheSaleThatTheSellingLessonQueuesDoesNotOutliveItsScene) {
    startLesson(Lesson::Selling);
    ASSERT_TRUE(follower.awaitStep() && follower.followStep());
    // Without a queued sale here, the empty queue at the end would prove nothing.
    ASSERT_FALSE(game().slotCallbacks.empty());
    // The long absence replaces the scene. A callback kept from the old one would refer to rows
    // that are gone.
    driver.leaveFor(600);
    waitForMainScene();
    EXPECT_TRUE(game().slotCallbacks.empty());
}

TEST_F(LessonTest, TheSellingLessonFindsItsRowInAListThatWasLeftScrolled) {
    startGame([](hGameControl& game) {
        game.tutorialDone[Lesson::Selling] = false;
        // Gives all resources something to sell, so that the list is long enough to scroll.
        game.resourceNum.fill(100);
        setDepth(kStartPlanet, 2);
    });
    hPopupManager::getInstance()->setPopupLayer(_popupKind::ResourceSell, true);
    driver.wait(1);
    // Moves the list away from its resting place before the lesson starts, with the popup already
    // open.
    driver.drag({360, 250}, {360, 700}, 0.2);
    breakFloor(driver);
    ASSERT_TRUE(follower.awaitStep() && follower.followStep() && follower.awaitStep());
    // Lets the list come to rest before its buttons are measured.
    driver.wait(0.5);
    const std::vector<ScreenNode> sellButtons = findButtons(SlotCode::SellTenth);
    ASSERT_FALSE(sellButtons.empty());
    // The lesson has to point at the first row where it is now, not where it would be in an
    // unscrolled list.
    EXPECT_TRUE(sellButtons.front().rect.contains(*follower.pointedAt()));
    ASSERT_TRUE(follower.followStep());
    // Confirms that the tap sold from the first resource and not from a neighbouring row.
    EXPECT_LT(game().resourceNum[0], 100);
}
