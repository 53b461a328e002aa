/*
 * Prepares saves in which a chosen lesson is the next thing to happen, and checks that play is
 * fully restored afterwards. startLesson wipes the old saves, has makeDue write the new state and
 * waits for the lesson to begin. After an interruption, getBackToPlay clears what stands in the
 * way, and expectFreeToPlay then judges the result.
 */
#include "tests/tutorial/LessonTest.h"

#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"

#include <filesystem>

namespace {

// Short, so that the build finishes soon after the start and brings on its lesson.
constexpr int kBuildSeconds = 2;

// The launch comes after the shuttle is built, so only that step marks the shuttle as standing.
void startSpaceStep(hGameControl& game, SpaceStep step) {
    game.spaceDevInfo = {.devStep = toInt(step), .state = BuildState::Building, .timeLeft = kBuildSeconds};
    game.buildingMarking[kStartPlanet][_buildingKind::Launcher] = true;
    game.buildingMarking[kStartPlanet][_buildingKind::Shuttle] = step == SpaceStep::Launch;
}

} // namespace

void LessonTest::makeDue(hGameControl& game, Lesson lesson) {
    constexpr std::array<int, kTutorialCount> kFloors = {0, 3, 7, 8, 10, 15, 20, 5, 30, 50, 60, 60, 60, 60};
    // Marks everything done before clearing one lesson, so a second call undoes the choice of the
    // first. A test that wants two lessons due must clear the other flag again itself.
    game.tutorialDone.fill(true);
    game.tutorialDone[lesson] = false;
    setDepth(kStartPlanet, kFloors[toInt(lesson)]);
    if (lesson == Lesson::Selling)
        game.resourceNum[0] = 30;
    else if (lesson == Lesson::Shuttle)
        startSpaceStep(game, SpaceStep::Shuttle);
    else if (lesson == Lesson::NewPlanet)
        startSpaceStep(game, SpaceStep::Launch);
    else if (lesson == Lesson::AdvanceLab)
        game.buildManager = {kBuildJobAdvanceLab, BuildState::Building, kBuildSeconds};
    else if (lesson == Lesson::Refinery)
        game.buildManager = {kBuildJobRefinery, BuildState::Building, kBuildSeconds};
}

void LessonTest::startLesson(Lesson lesson, const Arrange& arrange) {
    driver.close();
    for (const auto& file : std::filesystem::directory_iterator(dataDirectory.path()))
        std::filesystem::remove_all(file);
    // The caller's changes come after makeDue and can therefore overrule it, for instance by
    // taking away the 30 resources of the selling lesson.
    startNewGame([&](hGameControl& game) {
        makeDue(game, lesson);
        if (arrange)
            arrange(game);
    });
    // A failed ASSERT leaves only this method, so callers that must stop as well wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(driver.waitUntil([lesson] { return game().nowTutorialKind == lesson; })) << "the lesson never began";
}

void LessonTest::getBackToPlay() {
    constexpr int kMostObstacles = 6;
    for (int obstacle = 0; obstacle < kMostObstacles; ++obstacle) {
        driver.wait(1);
        // A notice under the tutorial overlay cannot be tapped yet, so the lesson is followed
        // first.
        if (shows(MainTag::ReturnNotice) && !shows(MainTag::TutorialOverlay)) {
            driver.wait(2);
            ASSERT_TRUE(driver.tapButton(NoticeButton::Collect) || driver.tapButton(NoticeButton::BuildsSeen));
        } else if (follower.isLessonRunning()) {
            ASSERT_TRUE(follower.finishLesson()) << "stuck in lesson " << toInt(game().nowTutorialKind);
        } else {
            return;
        }
    }
}

void LessonTest::expectFreeToPlay() {
    driver.wait(2); // a lock may still be opening
    EXPECT_EQ(game().nowTutorialKind, Lesson::None);
    EXPECT_TRUE(game().isPlayGame());
    EXPECT_FALSE(shows(MainTag::TutorialOverlay));
    // Anything left in these two queues could still act after the lesson has ended.
    EXPECT_TRUE(game().tutorialSteps.empty());
    EXPECT_TRUE(game().slotCallbacks.empty());
    for (const BottomButton& button : kBottomButtons)
        EXPECT_TRUE(reachableButton({button.code, button.picture})) << button.picture;
    EXPECT_GE(game().coin, 0);
    EXPECT_GE(game().ruby, 0);
}
