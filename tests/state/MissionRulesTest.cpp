/*
 * Drives the mission manager through its calls and checks which missions clear, what they ask and
 * pay, and what a restart keeps. A reported value or a raised counter clears a mission, which then
 * waits in the list until setRewardComplet takes its reward and moves it to the next level or
 * finishes it. The tests share the manager and the noting screens through the fixture, and
 * restart() shows what was really stored.
 */
#include "tests/state/TablesFixture.h"

using testing::ElementsAre;

namespace {

class MissionRules : public TablesFixture {
protected:
    static std::vector<int> listed() {
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(missions().viewCount));
        for (int row = 0; row < missions().viewCount; ++row)
            rows.push_back(toInt(missions().getIdxOrder(row)));
        return rows;
    }

    // getMissionReward() gives the number of missions whose reward is waiting. Cutting the list to
    // that length yields exactly those because cleared missions are listed first; a broken order
    // would show up here as wrong numbers.
    static std::vector<int> cleared() {
        std::vector<int> rows = listed();
        rows.resize(missions().getMissionReward());
        return rows;
    }
};

TEST_F(MissionRules, ListsClearedThenRunningThenFinished) {
    EXPECT_THAT(listed(), ElementsAre(8, 9, 17, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 43, 44, 45, 46, 47, 48,
                                      49, 50, 51, 52));
    // The list starts with 25 rows, 0 to 24, so row 25 is the first past its end.
    EXPECT_EQ(missions().getIdxOrder(25), Mission::None);

    EXPECT_EQ(missions().isMissionClear(Mission::Laboratory + kPlanetMercury, 1), 1);
    EXPECT_EQ(missions().isMissionClear(Mission::SpaceCentre + kPlanetVenus, 1), 1);
    EXPECT_THAT(cleared(), ElementsAre(1, 12));
    EXPECT_EQ(screens.missionReloads, 2);

    missions().setRewardComplet(Mission{1});
    restart();
    EXPECT_EQ(listed().front(), 12);
    EXPECT_EQ(missions().mission[1], (_missionInfo{2, 26, MissionState::Finished}));
    EXPECT_EQ(missions().isMissionClear(Mission::SpaceCentre + kPlanetVenus, 1), kNothingCleared);
}

TEST_F(MissionRules, TargetsAndRewardsGrowWithTheLevel) {
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    // Mission 43 asks 10,000 at level 0 and ten times more per level. Level 15 would need 10^19,
    // which int64_t cannot hold, so the target stops at kLargest while the reward still grows to
    // 170. The last case shows that rewards need 64 bits too: 50 + 50 * 1,000,000,000 rubies.
    const struct {
        int mission;
        int level;
        int64_t target;
        int64_t ruby;
        int64_t coin;
    } cases[] = {
        {7, 0, 1, 0, 10'000'000},
        {8, 0, 1, 0, 50'000'000'000},
        {16, 0, 1, 0, 1'000'000'000},
        {17, 1, 7, 0, 6900},
        {20, 2, 11, 0, 480'000},
        {24, 10, 55, 0, 3'500'000'000},
        {26, 9, 3, 10, 0},
        {27, 9, 6, 10, 0},
        {29, 2, 6, 60, 0},
        {30, 1, 40, 5, 0},
        {35, 0, 500, 120, 0},
        {42, 0, 1, 1000, 0},
        {43, 2, 1'000'000, 40, 0},
        {44, 2, 10'000'000, 20, 0},
        {45, 1, 100'000'000, 600, 0},
        {46, 0, 1'000'000, 100, 0},
        {48, 3, 40, 2, 0},
        {50, 3, 64'000, 400, 0},
        {51, 2, 19'507'500, 150, 0},
        {52, 2, 72'600'000, 300, 0},
        {43, 15, kLargest, 170, 0},
        {51, 1'000'000'000, kLargest, 50'000'000'050, 0},
    };
    for (const auto& each : cases) {
        missions().mission[each.mission].level = each.level;
        EXPECT_EQ(missions().getMissionPurpose(Mission{each.mission}), each.target) << each.mission;
        EXPECT_EQ(missions().getRewardMission(Mission{each.mission}), (Reward{each.ruby, each.coin})) << each.mission;
    }
    for (const Mission none : {Mission::None, Mission{kMissionCount}}) {
        EXPECT_EQ(missions().getMissionPurpose(none), 0);
        EXPECT_EQ(missions().getRewardMission(none), Reward{});
        EXPECT_EQ(missions().getMissionTitle(none) + missions().getMissionText(none), "");
    }
}

TEST_F(MissionRules, ADepthAlreadyReachedClearsAgainAtOnce) {
    EXPECT_EQ(missions().isMissionClear(Mission::Depth + kStartPlanet, 4), kNothingCleared);
    EXPECT_EQ(missions().isMissionClear(Mission::Depth + kStartPlanet, 5), 5);
    // The dig reaches floor 8 before the first reward is taken. Level 1 asks for floor 7, so
    // taking that reward clears the mission again without a new report.
    game().setFloorInfo(kStartPlanet, 8);
    missions().setRewardComplet(Mission::Depth);
    EXPECT_THAT(cleared(), ElementsAre(17));

    missions().setRewardComplet(Mission::Depth);
    missions().setRewardComplet(Mission::Depth); // nothing waits any more
    // Two rewards lead to level 2, which floor 8 does not reach. The third call must not raise the
    // level.
    EXPECT_EQ(missions().mission[Mission::Depth].level, 2);
    EXPECT_THAT(cleared(), ElementsAre());
}

TEST_F(MissionRules, OneScoreClearsEveryTierItReaches) {
    // The tiers are missions 31 to 35. A score of 250 clears 31 and 32 together but falls short of
    // the 300 that mission 33 asks; the answer is the first tier cleared.
    EXPECT_EQ(missions().isMissionClear(Mission::MiniGame, 250), toInt(Mission::MiniGame));
    EXPECT_EQ(missions().isMissionClear(Mission::MiniGame, 250), kNothingCleared);
    EXPECT_THAT(cleared(), ElementsAre(31, 32));

    missions().setRewardComplet(Mission::MiniGame);
    missions().isMissionClear(Mission::MiniGame, 500);
    restart();
    EXPECT_THAT(cleared(), ElementsAre(32, 33, 34, 35));
}

TEST_F(MissionRules, VisitsCountOnlyOutwardsAndAsFarAsTheLastPlanet) {
    // Going back to Venus after Mars, or to Uranus after Neptune, adds nothing, and the jump to
    // Neptune does not clear missions 38 to 41 on its way.
    for (const _planetKind planet : {kPlanetEarth, kPlanetMars, kPlanetVenus, kPlanetNeptune, kPlanetUranus})
        missions().checkPlanetVisit(planet);
    restart();
    EXPECT_THAT(cleared(), ElementsAre(37, 42));
    EXPECT_EQ(missions().counter[MissionCounter::VisitedSlot], 7);
}

TEST_F(MissionRules, ARewardStartsTheCountAfreshAlsoAfterARestart) {
    // The target is three chests. A fourth still counts, but the reward drops the surplus: the
    // next chest is number 1, not 2.
    for (int chest = 1; chest <= 4; ++chest) {
        EXPECT_EQ(missions().raiseCounter(MissionCounter::Chests), chest);
        EXPECT_EQ(missions().getMissionReward(), chest >= 3 ? 1 : 0);
    }
    missions().setRewardComplet(Mission::OpenChests);
    restart();
    EXPECT_EQ(missions().raiseCounter(MissionCounter::Chests), 1);
    EXPECT_EQ(missions().getMissionReward(), 0);
}

TEST_F(MissionRules, TheAchievementsCountWhatNoRewardSetsBack) {
    for (int chest = 0; chest < 3; ++chest)
        missions().raiseCounter(MissionCounter::Chests);
    for (int search = 0; search < 5; ++search)
        missions().raiseCounter(MissionCounter::SpaceSearches);
    missions().setRewardComplet(Mission::OpenChests);
    missions().setRewardComplet(Mission::SpaceSearches);
    restart();
    // The counters begin again at 1 while the totals behind the achievements go on: 3 + 1 chests,
    // 5 + 1 searches.
    missions().raiseCounter(MissionCounter::Chests);
    missions().raiseCounter(MissionCounter::SpaceSearches);
    EXPECT_EQ(missions().counter[MissionCounter::Chests], 1);
    EXPECT_EQ(missions().counter[MissionCounter::SpaceSearches], 1);
    EXPECT_EQ(screens.achievementProgress[_achieveType::ChestsOpened], 4);
    EXPECT_EQ(screens.achievementProgress[_achieveType::SpaceSearches], 6);
}

TEST_F(MissionRules, AManagerCountIsKeptWhileItReachesTheNextTarget) {
    // 25 managers satisfy levels 0 and 1, so the first reward keeps the count. The second leads to
    // level 2, which asks for 30; 25 falls short and the count returns to 0.
    missions().counter[MissionCounter::ManagersEmployed] = 24;
    missions().raiseCounter(MissionCounter::ManagersEmployed);
    missions().setRewardComplet(Mission::EmployManagers);
    EXPECT_EQ(missions().counter[MissionCounter::ManagersEmployed], 25);
    missions().setRewardComplet(Mission::EmployManagers);
    EXPECT_EQ(missions().counter[MissionCounter::ManagersEmployed], 0);
    EXPECT_EQ(missions().getMissionPurpose(Mission::EmployManagers), 30);
}

TEST_F(MissionRules, RewardsTakenCountTowardsTheAchievement) {
    // Writing a level by hand reports nothing. The screens get the figure when a reward is taken,
    // here one above the level of Depth both times.
    missions().mission[Mission::Depth].level = 4;
    missions().isMissionClear(Mission::Refinery, 1);
    missions().setRewardComplet(Mission::Refinery);
    EXPECT_EQ(screens.achievementProgress[_achieveType::MissionLevels], 5);

    missions().mission[Mission::Depth].level = 20;
    missions().isMissionClear(Mission::OpenChests, 3);
    missions().setRewardComplet(Mission::OpenChests);
    EXPECT_EQ(screens.achievementProgress[_achieveType::MissionLevels], 21);
}

TEST_F(MissionRules, ComposesTitlesAndDescriptions) {
    // A text that the file lacks reads as its own number.
    writeTexts(0, R"({"96": "build CONDITION1/CONDITION2", "97": "deep CONDITION1", "108": "visit CONDITION1",
        "119": "CONDITION1 to TARGET", "126": "score TARGET", "127": "earn CONDITION1 TARGET", "131": "study TARGET",
        "132": "raise CONDITION1 TARGET"})");
    missions().mission[Mission::EarnRubies].level = 3;
    // CONDITION1 can be empty, as for mission 8. The form of TARGET depends on the mission: 43
    // shortens 10,000 to 10.0A, while 45 and 51 write theirs out with separators.
    const std::pair<int, const char*> cases[] = {
        {2, "5 18: build 5/18"},     {8, "3 20: build /20"},
        {16, "10 19: build /19"},    {18, "deep 4: 4 to 5"},
        {33, "105: score 300"},      {42, "10!!: visit 10"},
        {43, "109: earn 352 10.0A"}, {45, "111: earn 353 10,000,000,000"},
        {49, "115: study 10"},       {51, "117: raise 249 7,500"},
        {52, "118: raise 30 600A"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(missions().getMissionTitle(Mission{number}) + ": " + missions().getMissionText(Mission{number}),
                  text);
}

} // namespace
