// The missions: their progress, their order in the list, their texts, targets and rewards.
#pragma once

#include "state/BalanceRecords.h"
#include "state/Missions.h"

#include <string>

inline constexpr int kNotListed = -2;
inline constexpr int64_t kNothingCleared = -1;

struct _missionInfo {
    int level = 0;              // rewards taken; a finished one-shot mission holds 2
    int viewOrder = kNotListed; // its row in the list
    MissionState state = MissionState::Hidden;
    bool operator==(const _missionInfo&) const = default;
};

class hMissionManager {
public:
    static hMissionManager* getInstance();
    static void destroyInstance();

    // A number that is no mission answers nothing: no text, no target, no reward.
    std::string getMissionTitle(Mission which) const;
    std::string getMissionText(Mission which) const;
    int64_t getMissionPurpose(Mission which) const;
    Reward getRewardMission(Mission which) const;

    // Clears and saves a mission whose target the value reaches; kNothingCleared otherwise.
    // A planet's mission is asked for as its group plus the planet, as in `Mission::Depth + planet`; with `byPlanet`
    // off, Depth goes by the slot instead. Mission::MiniGame tests every tier.
    int64_t isMissionClear(Mission index, int64_t value, bool byPlanet = true);
    // Counts one more, tests the counter's mission and saves. Answers the new count. Chests and space searches
    // are also counted in all, and the total reported to their achievement.
    int raiseCounter(MissionCounter which);
    // The whole test after a move to that planet, with its counter and its save.
    void checkPlanetVisit(_planetKind planet);

    // Moves a cleared mission on. The caller pays the reward.
    void setRewardComplet(Mission which);
    // Tests a repeating mission again at its new level.
    bool rewardResearch(Mission which);

    // The list.
    void resetViewOrder();
    Mission getIdxOrder(int row) const;
    int getMissionReward() const; // how many rewards wait

    EnumArray<Mission, _missionInfo, kMissionCount> mission{};
    int viewCount = 0;
    EnumArray<MissionCounter, int, kMissionCounterCount> counter{};
    int64_t goldEarned = 0;
    int64_t rubyEarned = 0;
    // What the progressive achievements count. Unlike the counters, no reward sets these back.
    int chestsInAll = 0;
    int searchesInAll = 0;

private:
    bool init();
    bool clearWhenReached(Mission which, int64_t value);
    bool clearMiniGameTiers(int64_t score);
    void refreshList();
    void reportAchievement() const;
    void countInAll(MissionCounter which);
};
