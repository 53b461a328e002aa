// The fixed facts of each mission: its target and reward by level, and what counts towards it.
#pragma once

#include "state/BalanceRecords.h"
#include "state/Missions.h"

#include <optional>

constexpr bool isMission(Mission which) {
    return toInt(which) >= 0 && toInt(which) < kMissionCount;
}

// The first member of the mission's group; a mission that stands alone is its own group.
Mission missionGroup(Mission which);
// The planet slot or tier within the group, from 0.
int placeInGroup(Mission which);

bool missionRepeats(Mission which);
bool missionStartsHidden(Mission which);

// Planet visits have no target of their own and answer 0.
int64_t missionTarget(Mission which, int level);
Reward missionReward(Mission which, int level);

std::optional<MissionCounter> counterOfMission(Mission which);
Mission missionOfCounter(MissionCounter counter);
