/*
 * Checks how finished builds, newly opened planets and the steps of the main quest lead from one
 * to the next. Builds are started with a short timer and finished by tick, and beginQuest jumps
 * straight to a step. The noting screens record completions, lessons and achievements in order and
 * keep them across a restart. The restart itself reloads the game from its saved values, so a
 * check behind it shows what was stored.
 */
#include "tests/state/GameFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Completion = NotingScreens::Completion;

class Builds : public GameFixture {
protected:
    // Starts the next space step with the shortest timer and lets it run out, so repeated calls
    // walk through launcher, shuttle and the opening of the next planet.
    void finishSpaceStep() {
        startBuild(game->spaceDevInfo, 1);
        tick();
    }
};

TEST_F(Builds, APartIsCompletedOnceWhenItsTimeIsUp) {
    startBuild(game->equipInfo[kPlanetMars], 2);
    game->drillHeadInfo[kStartPlanet] = {kLastItem, BuildState::Building, 0, 20};
    // Asking before the time is up must not complete anything.
    game->checkComplete(Popup::Equip, 0, kPlanetMars);
    EXPECT_THAT(screens.completed, IsEmpty());
    tick(3);
    // The tick has already completed the part, so asking again must not report it twice.
    game->checkComplete(Popup::Equip, 0, kPlanetMars);
    EXPECT_THAT(screens.completed, ElementsAre(Completion{Popup::DrillHead, kCurrentPlanet, kLastItem},
                                               Completion{Popup::Equip, kPlanetMars, 1}));
    // Both parts are saved at level 1 without a timer, although the drill head was set up with 20.
    EXPECT_EQ(saved("eSaveKind_Equip[3]"), "1,3,-1,1,");
    EXPECT_EQ(saved("eSaveKind_DrillHead[2]"), "19,3,-1,1,");
}

TEST_F(Builds, TheLaboratoryAndTheRefineryServeEveryPlanet) {
    beginQuest(_questKind::BuildRefinery);
    for (int building = 0; building < 2; ++building) {
        startBuild(game->buildManager, 1);
        tick();
    }
    EXPECT_THAT(screens.lessons, ElementsAre(_tutorialKind::AdvanceLab, _tutorialKind::Refinery));
    restart();
    // Planet 6 has not been opened, yet both buildings are marked there because they count for
    // every planet.
    EXPECT_EQ(saved("eSaveKind_BuildingMarking[6]"), "1,1,1,1,0,0,");
    EXPECT_EQ(game->buildManager.item, 2);
    EXPECT_EQ(missions->mission[Mission::Laboratory].state, MissionState::Cleared);
    EXPECT_EQ(missions->mission[Mission::Refinery].state, MissionState::Cleared);
    EXPECT_TRUE(game->isQuestStepDone());
}

TEST_F(Builds, ThreeSpaceStepsOpenTheNextPlanetForGood) {
    // A lesson that starts in the middle of a completion must not keep the finished building from
    // being saved.
    screens.lessonsStart = true;
    finishSpaceStep();
    finishSpaceStep();
    restart();
    EXPECT_TRUE(game->buildingMarking[kStartPlanet][_buildingKind::Shuttle]) << "although its lesson took over";
    EXPECT_EQ(game->spaceSearchRemaindTime[kStartPlanet], 3600);
    finishSpaceStep();
    EXPECT_THAT(screens.lessons, ElementsAre(_tutorialKind::Shuttle, _tutorialKind::NewPlanet));
    EXPECT_THAT(screens.achievements, ElementsAre(_achieveType::PlanetOpened));
    // Venus has just been opened, so the planet to come after it is Mars.
    EXPECT_EQ(screens.nextPlanet, kPlanetMars);

    restart();
    EXPECT_EQ(game->deepInfo[kPlanetVenus], (_deepInfo{0, 1121, 1121}));
    // The work now belongs to the second planet and starts again at its first step, with nothing
    // being built.
    EXPECT_EQ(game->spaceDevInfo, (_spaceDevInfo{2, 0, BuildState::Buy, kNoTimer}));
    for (const Popup kind : kPartKinds)
        EXPECT_EQ(game->getLv(kind, 0, kPlanetVenus), 1);
    EXPECT_EQ(game->getState(Popup::SpaceBuild, StateField::Item, kStartPlanet), toInt(SpaceStep::AllDone));
    EXPECT_EQ(game->getState(Popup::SpaceBuild, StateField::Item, kPlanetVenus), toInt(SpaceStep::Launcher));
}

TEST_F(Builds, ALauncherBelongsToItsOwnPlanetWhicheverIsShown) {
    // The space work moves on to Venus while the start planet stays on screen. The buildings must
    // be marked on Venus, and nothing may be drawn on the visible surface.
    game->setOpenNextPlanet(kPlanetVenus);
    finishSpaceStep();
    finishSpaceStep();
    EXPECT_THAT(screens.surface, IsEmpty());
    restart();
    EXPECT_TRUE(game->buildingMarking[kPlanetVenus][_buildingKind::Launcher]);
    EXPECT_FALSE(game->buildingMarking[kStartPlanet][_buildingKind::Launcher]);
}

TEST_F(Builds, NothingFollowsTheLastPlanet) {
    // Seven planets follow the first, and each takes three steps to open.
    for (int step = 0; step < 7 * 3; ++step)
        finishSpaceStep();
    EXPECT_THAT(screens.achievements, Contains(_achieveType::LastPlanetOpened).Times(1));
    EXPECT_EQ(screens.nextPlanet, kNoNextPlanet);
    // The last planet still gets its launcher and shuttle. The third round has nothing to open, so
    // the shuttle stays the last completion and the counts do not move.
    for (int step = 0; step < 3; ++step)
        finishSpaceStep();
    EXPECT_EQ(screens.completed.back(), (Completion{Popup::SpaceBuild, kLastPlanet, toInt(SpaceStep::Shuttle)}));
    EXPECT_THAT(screens.achievements, Contains(_achieveType::PlanetOpened).Times(7));
    EXPECT_EQ(game->spaceDevInfo.devCount, kPlanetCount);
}

TEST_F(Builds, AMoveToAnotherPlanetSurvivesARestartWithThatPlanetsCosts) {
    game->setOpenNextPlanet(kPlanetVenus);
    game->nowPlanetKind = kPlanetVenus;
    game->resetMovePlanetInfo();
    restart();
    EXPECT_EQ(game->nowPlanetKind, kPlanetVenus);
    // The ability in the unit costs equals the planet's number, so it tells which planet's table
    // was loaded after the restart.
    EXPECT_EQ(data->partCost[CostKind::Unit][0].ability, kPlanetVenus);
}

using MainQuest = GameFixture;

TEST_F(MainQuest, OnlyTheRunningStepCountsAndNeverPastItsTarget) {
    EXPECT_EQ(game->mainQuestTarget, 1) << "a new game has its first step";
    beginQuest(_questKind::HoldCoin);
    // Progress for a step that is not running is refused, and so is a change of zero.
    EXPECT_FALSE(game->checkMainQuest(_questKind::OpenBoxes, 12, false));
    EXPECT_FALSE(game->checkMainQuest(_questKind::HoldCoin, 0, true));
    EXPECT_TRUE(game->checkMainQuest(_questKind::HoldCoin, 12, false));
    EXPECT_THAT(game->getMainQuestText(game->mainQuestIdx), testing::MatchesRegex(R"([^+]* \(12/100\))"));
    // Cut to 32 bits this number would be 0, so it has to be limited to the target of 100 first.
    // The text gains its plus sign once the target is reached.
    EXPECT_TRUE(game->checkMainQuest(_questKind::HoldCoin, int64_t{1} << 32, false));
    EXPECT_THAT(game->getMainQuestText(game->mainQuestIdx), testing::MatchesRegex(R"(\+.* \(100/100\))"));
}

TEST_F(MainQuest, ARewardIsPaidOnceAndTheNextStepStartsFromWhatThePlayerHas) {
    beginQuest(_questKind::BuildCar);
    EXPECT_FALSE(game->saveQuestReward());
    startBuild(game->carInfo, 1);
    tick();
    // Set without telling the quest, so the coin step that follows has to look at the purse when
    // it begins. It finds more than 100 and is done at once, which lets the second reward be paid
    // straight away.
    game->coin = int64_t{1} << 32;
    EXPECT_TRUE(game->saveQuestReward());
    EXPECT_EQ(game->mainQuestProgress, 100);
    EXPECT_TRUE(game->saveQuestReward());
    // The third step asks for mined stone, of which there is none yet.
    EXPECT_FALSE(game->saveQuestReward());

    restart();
    // The two rewards together come to 500 coins.
    EXPECT_EQ(game->coin, (int64_t{1} << 32) + 500);
    EXPECT_EQ(game->ruby, 7);
    game->setResourceNum(kFirstResource, 40.9, true, false);
    EXPECT_EQ(game->mainQuestProgress, 40);
}

TEST_F(MainQuest, AStepBeginsWithWhatHasBeenDoneBeforeIt) {
    using enum _questKind;
    auto& home = game->buildingMarking[kStartPlanet];
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): columns in the order they are read
    const struct {
        // The deed changes the game state directly and reports nothing, so the progress has to be
        // worked out from that state. The default of 1 fits steps that are either done or not.
        _questKind step;
        std::function<void()> deed;
        int progress = 1;
    } cases[] = {
        {LevelEquip, [&] { game->equipInfo[kStartPlanet] = {.item = 1, .nowLv = 7}; }, 7},
        {BuildElevator, [&] { game->elevatorInfo[kStartPlanet].item = 1; }},
        {BuildDrillHead, [&] { game->drillHeadInfo[kStartPlanet].item = 1; }},
        {BuildThirdEquip, [&] { game->equipInfo[kStartPlanet].item = 2; }},
        {BuildThirdElevator, [&] { game->elevatorInfo[kStartPlanet].item = 2; }},
        {MiniGameScore, [&] { game->miniGameMaxScore = 33; }, 33},
        {HoldMidResource, [&] { game->resourceNum[5] = 12.9; }, 12},
        {HireMiner, [&] { game->unitInfo[kStartPlanet][1].level = 0; }},
        {BuildLauncher, [&] { home[_buildingKind::Launcher] = true; }},
        {BuildShuttle, [&] { home[_buildingKind::Shuttle] = true; }},
        {OpenSecondPlanet, [&] { game->setOpenNextPlanet(kPlanetVenus); }},
        {LevelManager, [&] { missions->counter[MissionCounter::ManagerLevels] = 4; }, 4},
        {BuildVenusDrillHead, [&] { game->drillHeadInfo[kPlanetVenus].item = 3; }},
        {BuildAdvanceLab, [&] { home[_buildingKind::AdvanceLab] = true; }},
        {Research, [&] { game->advanceLab[LabRow::Cooler] = 1; }},
        {DigMercury, [&] { game->setFloorInfo(kPlanetMercury, 9); }, 9},
        {BuildRefinery, [&] { home[_buildingKind::Refinery] = true; }},
        {Purify, [&] { game->purification.back() = 1; }},
        {HoldRareResource, [&] { game->resourceNum[20] = 3; }, 3},
    };
    const auto progressAtStart = [this](_questKind step) {
        beginQuest(step);
        game->checkNowQuest();
        return game->mainQuestProgress;
    };
    // Each step is tried before and after its deed. The deeds pile up, as the state is not reset
    // between the cases.
    for (const auto& [step, deed, progress] : cases) {
        EXPECT_LE(progressAtStart(step), 0) << toInt(step);
        deed();
        EXPECT_EQ(progressAtStart(step), progress) << toInt(step);
    }
    // The third tool from an earlier case is still there with its level of 7, and it has to count
    // as the full level.
    EXPECT_EQ(progressAtStart(LevelEquip), kMaxItemLevel) << "a later tool counts as the second at its top level";
}

TEST_F(MainQuest, TheStoneMinedForItsStepSurvivesARebuiltPanelAndARestart) {
    beginQuest(_questKind::HoldCoin);
    game->checkMainQuest(_questKind::HoldCoin, game->mainQuestTarget, false);
    ASSERT_TRUE(game->saveQuestReward());
    ASSERT_EQ(game->mainQuestIdx, toInt(_questKind::MineFirstResource));
    // Mining counts from the start of this step, so it begins at nothing.
    EXPECT_EQ(game->mainQuestProgress, 0);

    game->setResourceNum(kFirstResource, 60, true, false);
    // Works the progress out again, as a rebuilt panel does, and must not lose the 60 already
    // mined.
    game->checkNowQuest();
    EXPECT_EQ(game->mainQuestProgress, 60);
    game->gameData_Save(_saveGameDataKind::Full);
    restart();
    game->checkNowQuest();
    EXPECT_EQ(game->mainQuestProgress, 60);
}

TEST_F(MainQuest, AStockToHoldFollowsTheStorageBothWays) {
    beginQuest(_questKind::HoldMidResource);
    game->isMining = true;
    // The stock of 250 is limited to the target of 100. When it drops to 40 the progress has to
    // drop with it.
    for (const auto& [stock, progress] : {std::pair(250, 100), std::pair(40, 40)}) {
        game->resourceNum[5] = stock;
        tick();
        EXPECT_EQ(game->mainQuestProgress, progress);
    }
}

TEST_F(MainQuest, EndsWithItsLastStep) {
    beginQuest(_questKind::DigNeptune);
    game->setOpenNextPlanet(kPlanetNeptune);
    game->deepInfo[kPlanetNeptune] = {99, 0, 1};
    // One pass of the drill has to bring the last step to its target.
    game->checkDrillMachine(0.1f);
    // The answer is false because no further step follows. The 7 rubies checked at the end show
    // that the reward is there and has not been paid twice.
    EXPECT_FALSE(game->saveQuestReward());
    restart();
    EXPECT_TRUE(game->isMainQuestOver());
    EXPECT_FALSE(game->saveQuestReward());
    EXPECT_EQ(game->ruby, 7);
}

} // namespace
