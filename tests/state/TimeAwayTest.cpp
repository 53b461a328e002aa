/*
 * Checks what an absence brings: coins, minerals and finished builds, or a punishment when the
 * clock was set back. An absence ends in one of two ways, by a launch (restart) or by a return
 * from the background (leave, then comeBack), and is measured from the last stamp. Tests therefore
 * save first, then move the clock, then look at the game and at what the screens noted. A reward
 * left in restTime would be paid at the next stamp, so loops that launch repeatedly have to clear
 * it.
 */
#include "tests/state/GameFixture.h"
#include "tests/support/FullDisk.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Completion = NotingScreens::Completion;

constexpr int kHour = 3600;

class TimeAway : public GameFixture {
protected:
    TimeAway() {
        // One unit of the first resource a second while away.
        game->equipInfo[kStartPlanet].nowLv = game->elevatorInfo[kStartPlanet].nowLv = 0;
        game->unitInfo[kStartPlanet][0].level = 35;
        game->setFloorInfo(kStartPlanet, 4);
        // Each restart loads the game from its files, so this state has to be in them.
        game->gameDatas_Save({Save::Equip, Save::Elevator, Save::UnitInfo, Save::Full});
    }

    void saveAt(int64_t unixTime) {
        clock->set(unixTime);
        game->gameData_Save(Save::SaveTime);
    }

    // As the application goes to the background and comes back.
    void leave() {
        game->gameData_Save(Save::Full);
        game->stopCountingTime();
    }
    void comeBack() {
        // The absence is settled before time counts again.
        game->checkRestReward();
        game->resumeCountingTime();
    }
};

TEST_F(GameFixture, AFirstLaunchIsNotPaidForTimeAway) {
    EXPECT_EQ(game->getRestReward().coin, 0);
    // Progress without a stamp counts as a first launch too.
    restartFrom(kProgressFileName, {{"eSaveKind_Coin", "5"}});
    EXPECT_EQ(game->getRestReward().coin, 0);
    // The game clock takes every year as 8760 hours, without leap days. The product is
    // 3,987,835,200 seconds, too large for a 32-bit int, hence the LL.
    EXPECT_EQ(saved("eSaveKind_SaveTime"), fmt::format("{},", (126 * 8760LL + 165 * 24 + 12) * kHour));
}

TEST_F(TimeAway, CountsFromAMinuteToTwoHours) {
    const struct {
        // Below a minute nothing counts, not even for the game machine's wait, which stays at 900.
        // Three hours are paid as 120 minutes.
        int away, coin, minutes, gameMachineWait;
    } cases[] = {{59, 0, 0, 900}, {60, 30, 1, 840}, {600, 250, 10, 300}, {3 * kHour, 3000, 120, kNoTimer}};
    for (const auto& each : cases) {
        // Only the stamp is saved, so the machine's wait starts from 900 in each row: 900 - 600 =
        // 300, whatever the row before left.
        game->gameData_Save(Save::SaveTime);
        restart(each.away);
        const RestReward reward = game->getRestReward();
        EXPECT_EQ(reward.coin, each.coin);
        EXPECT_EQ(reward.minutes, each.minutes);
        EXPECT_EQ(game->miniGameDelay, each.gameMachineWait);
        game->restTime = 0; // or the next stamp would pay this reward
    }
}

TEST_F(TimeAway, MineralsFillTheStorageAndNoMore) {
    // 1000 seconds bring 1000 units, 10 percent of a storage of 10,000. From 9500 only 500 still
    // fit, hence 5 percent. A stock already above the limit gains nothing but is not cut down
    // either. The percentage leaves the multiplier out: it is 10 in both of the first rows.
    const struct {
        double stored;
        int multiplier;
        float fillPercent;
        double after;
    } cases[] = {{0, 1, 10, 1000}, {0, 2, 10, 2000}, {9500, 1, 5, 10'000}, {10'001, 2, 0, 10'001}};
    for (const auto& each : cases) {
        game->resourceNum[0] = each.stored;
        game->gameData_Save(Save::Full);
        restart(1000);
        EXPECT_NEAR(game->getRestReward().fillPercent, each.fillPercent, 0.001);
        game->restResourceAdd(each.multiplier);
        EXPECT_NEAR(game->resourceNum[0], each.after, 0.001);
        game->restTime = 0;
    }
}

TEST_F(TimeAway, BuildsGoOnButManagersAndBoostersWait) {
    startBuild(game->carInfo, 100);
    startBuild(game->drillBodyInfo[kStartPlanet], 100);
    startBuild(game->equipInfo[kStartPlanet], 5000);
    startBuild(game->buildManager, 100);
    startBuild(game->spaceDevInfo, 100);
    game->managerInfo[0].timeLeft = game->boosterTime[kStartPlanet] = 100;
    game->gameData_Save(Save::Full);
    restart(3000);

    // True means that a list was put up. Builds that ended away go there together and not, one by
    // one, to screens.completed.
    EXPECT_TRUE(game->nextRewardList());
    EXPECT_THAT(screens.completedAway,
                ElementsAre(Completion{Popup::Car, kStartPlanet, 1}, Completion{Popup::DrillBody, kStartPlanet, 0},
                            Completion{Popup::HeadquarterBuild, kStartPlanet, toInt(_buildingKind::AdvanceLab)},
                            Completion{Popup::SpaceBuild, kStartPlanet, 0}));
    EXPECT_THAT(screens.completed, IsEmpty());
    // 5000 - 3000: a build that has not ended moves on by the whole absence.
    EXPECT_EQ(game->equipInfo[kStartPlanet].timeLeft, 2000);
    EXPECT_EQ(game->managerInfo[0].timeLeft, 100);
    EXPECT_EQ(game->boosterTime[kStartPlanet], 100);
    EXPECT_FALSE(game->isPlayGame()) << "the list of builds is showing";
    screens.completedAway.clear();
    // With nothing left to show, this call lets play go on.
    EXPECT_FALSE(game->nextRewardList());
    EXPECT_TRUE(game->isPlayGame());
}

TEST_F(TimeAway, ABuildThatEndedAwayIsNotLostByQuittingBeforeItIsShown) {
    startBuild(game->carInfo, 3000);
    startBuild(game->equipInfo[kStartPlanet], 3000);
    game->gameData_Save(Save::Full);
    restart(kHour);
    // Saved while the finished builds still wait to be shown: nextRewardList has not been called.
    // The second launch adds no time, so the items can only come from what this save kept.
    game->gameData_Save(Save::Full);
    restart();
    tick();
    EXPECT_EQ(game->carInfo.item, 1);
    EXPECT_EQ(game->equipInfo[kStartPlanet].item, 1);
}

TEST_F(TimeAway, OnlyALongAbsenceLeavesTheMainScene) {
    // Two absences of exactly 60 seconds, the longest that keeps the scene. They do not add up to
    // 120, because each leave() sets a new stamp.
    for (int absence = 0; absence < 2; ++absence) {
        leave();
        clock->advance(60);
        comeBack();
    }
    EXPECT_EQ(screens.sceneLeft, 0);
    // An empty step stands in for a lesson under way, which the long absence must drop.
    game->tutorialSteps.emplace_back([] {});
    leave();
    clock->advance(61);
    comeBack();
    EXPECT_EQ(screens.sceneLeft, 1);
    EXPECT_TRUE(game->isPaused() && events->isPaused() && game->tutorialSteps.empty());
}

TEST_F(TimeAway, ThePenaltyLeavesAQuestStepThatCannotBeDoneAgain) {
    beginQuest(_questKind::BuildLauncher);
    // The launcher already stands, so a progress reset to 0 could never be made good. That is why
    // the penalty leaves 1 here, while the coin quest in the next test falls to 0.
    game->buildingMarking[kStartPlanet][_buildingKind::Launcher] = true;
    game->gameDatas_Save({Save::Full, {Save::BuildingMarking, kStartPlanet}});
    clock->advance(-kHour);
    restart();
    EXPECT_EQ(game->mainQuestProgress, 1);
}

TEST_F(TimeAway, AClockSetBackIsPunishedOnceAtLaunchOrOnReturn) {
    for (const bool atLaunch : {true, false}) {
        screens.requests.clear();
        game->setFloorInfo(kStartPlanet, 50);
        game->spaceSearchRemaindTime[kStartPlanet] = 5;
        beginQuest(_questKind::HoldCoin);
        game->mainQuestProgress = 40;
        leave();
        clock->advance(-kHour);
        if (!atLaunch)
            comeBack();
        // For the first round this launch punishes; for the second, comeBack() already has. The
        // launch after it must find nothing more to punish, and the single cloud request below
        // proves that.
        restart();
        restart();
        EXPECT_EQ(game->deepInfo[kStartPlanet], (_deepInfo{1, 1, 1}));
        EXPECT_FALSE(game->isPlanetOpen(kPlanetVenus));
        EXPECT_EQ(game->spaceSearchRemaindTime[kStartPlanet], kHour);
        EXPECT_EQ(game->mainQuestProgress, 0);
        EXPECT_THAT(screens.requests, ElementsAre(JavaRequest::SaveToCloud));
    }
}

TEST_F(TimeAway, AClockSetRightByAFewMinutesIsForgivenAndCountsNoTimeTwice) {
    const struct {
        int stepBack;
        bool atLaunch, punished;
    } cases[] = {{2, true, false}, {300, false, false}, {301, true, true}, {2 * kHour, false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stepBack);
        screens.requests.clear();
        game->setFloorInfo(kStartPlanet, 50);
        leave();
        const std::string stamp = saved("eSaveKind_SaveTime");
        clock->advance(-each.stepBack);
        each.atLaunch ? restart() : comeBack();
        EXPECT_EQ(game->getFloor(), each.punished ? 1 : 50);
        EXPECT_EQ(screens.requests.size(), each.punished ? 1U : 0U);
        if (each.punished) {
            // Loads the punished game afresh for the next row.
            restart();
            continue;
        }
        // Saving must not pull the stamp back to the earlier clock. In the second row the clock
        // then advances by 359 seconds, and a stamp moved back by 300 would count all of them
        // instead of 59.
        game->gameData_Save(Save::Full);
        EXPECT_EQ(saved("eSaveKind_SaveTime"), stamp) << "the stamp stays ahead of the clock";
        // The clock back where it stood and a little further: only that little is time away.
        restart(each.stepBack + 59);
        EXPECT_EQ(game->restTime, 59);
        EXPECT_EQ(game->getRestReward().minutes, 0);
    }
}

TEST_F(TimeAway, WhileTheDiskRefusesWritesNothingInHandGivesWayToTheOlderFile) {
    startBuild(game->carInfo, 700);
    game->gameData_Save(Save::Full);
    {
        const FullDisk disk;
        // The save below fails, so the file keeps its old stamp and a car with 700 seconds to go,
        // while the game holds the newer stamp in memory.
        clock->advance(600);
        game->gameData_Save(Save::Full);
        for (int trip = 0; trip < 3; ++trip) {
            leave();
            clock->advance(2);
            comeBack();
        }
        EXPECT_EQ(screens.sceneLeft, 0) << "three short trips, though the file's stamp is ten minutes old";
        leave();
        clock->advance(100);
        comeBack();
        game->setRestTimeReward();
        // Counted from the stamp in hand. From the file's it would be 600 + 6 + 100 = 706 seconds,
        // enough to finish the car. The three trips of 2 seconds took nothing off the build, hence
        // 700 - 100 = 600 below.
        EXPECT_EQ(game->restTime, 100);
        EXPECT_EQ(game->carInfo.timeLeft, 600);

        game->restTime = 0; // or the next stamp would pay this reward
        game->coin = 1234;
        game->gameData_Save(Save::Coin);
        // The penalty must work on the state in hand; going back to the file would lose the 1234
        // coins, which never reached the disk.
        clock->advance(-kHour);
        game->checkRestReward();
        EXPECT_EQ(game->getFloor(), 1) << "punished";
        EXPECT_EQ(game->coin, 1234) << "the last save is the one in hand";
        // The Java side says it restored the progress, but the file is as the game last wrote it.
        game->reloadRestoredProgress();
        EXPECT_EQ(game->coin, 1234);
    }
    // The disk takes writes again once the block has ended. This file differs from what the game
    // last wrote, so now the reload does take it.
    engine::PropertyList restored;
    restored.set("eSaveKind_Coin", "777");
    ASSERT_TRUE(restored.save(directory.file(kProgressFileName)));
    game->reloadRestoredProgress();
    EXPECT_EQ(game->coin, 777) << "a copy that the Java side found room for";
}

TEST_F(TimeAway, LocalTimeMayRunBackWithoutPunishment) {
    // At the end of summer time the local clock falls from 3:00 back to 2:00.
    constexpr const char* kSummerTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";
    constexpr int64_t kSummerTimeEnds = 1'792'890'000;
    // In a leap year the last day is number 365 counted from 0, which at 8760 hours a year equals
    // the first day of the next. The game clock thus repeats a day at this moment.
    constexpr int64_t kNewYearAfterLeapYear = 1'861'920'000;
    const struct {
        const char *zoneBefore, *zoneAfter;
        int64_t moment;
    } cases[] = {{"UTC0", "PST8", kNoonInJune + kHour},
                 {kSummerTimeZone, kSummerTimeZone, kSummerTimeEnds},
                 {"UTC0", "UTC0", kNewYearAfterLeapYear}}; // the clock only goes on from row to row
    for (const auto& each : cases) {
        setTimeZone(each.zoneBefore);
        // Saved 300 seconds before the moment and loaded 300 after it, so the local clock runs
        // back in between while Unix time goes on by 600.
        saveAt(each.moment - 300);
        const int64_t stamp = game->saveTime;
        setTimeZone(each.zoneAfter);
        restart(600);
        // Makes sure that the local clock really ran back; otherwise the row would prove nothing.
        ASSERT_LT(hGameControl::get1970RestTime(), stamp);
        EXPECT_EQ(game->getFloor(), 4);
        EXPECT_EQ(game->restTime, 600);
    }

    // A file whose stamp was written by a version that knew no Unix time.
    const std::string stamp = fmt::format("{},", gameClockAt(kNewYearAfterLeapYear - 300));
    const Entries stale = {{"eSaveKind_SaveTime", stamp}, {"eSaveKind_SaveTimeUtc", "1,1,"}};
    restartFrom(kProgressFileName, stale);
    EXPECT_EQ(game->restTime, 600);
    EXPECT_THAT(screens.requests, IsEmpty());
    // Three days are more than the repeated day can explain.
    clock->advance(-3 * 24 * kHour);
    EXPECT_TRUE(game->checkForgery());
}

} // namespace
