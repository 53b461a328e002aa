/*
 * Answers every question about a mission from fixed tables and the given level alone, and keeps no
 * state of its own. A mission number is first reduced to its group, and its place in that group
 * then picks the planet's or tier's row. Targets and rewards are worked out from a base and a
 * step, or from a repeated factor, and stop at the largest value instead of wrapping round. The
 * same pairs are read both ways to get from a mission to its counter and back.
 */
#include "state/missions/MissionTable.h"

#include "state/Saturate.h"

#include <utility>

namespace {

// Both ends are inclusive, and both must move when a group grows. A mission outside these ranges
// counts as a group of one.
constexpr std::pair<Mission, Mission> kGroups[] = {
    {Mission::SpaceCentre, Mission::SpaceCentreLast},
    {Mission::Laboratory, Mission::LaboratoryLast},
    {Mission::Depth, Mission::DepthLast},
    {Mission::MiniGame, Mission::MiniGameLast},
    {Mission::VisitPlanet, Mission::VisitPlanetLast},
};

// Each mission and each counter stands here once, so the lookups in both directions agree.
constexpr std::pair<Mission, MissionCounter> kCountedMissions[] = {
    {Mission::OpenChests, MissionCounter::Chests},
    {Mission::DestroyMeteors, MissionCounter::Meteors},
    {Mission::ClearDebris, MissionCounter::Debris},
    {Mission::EndVeins, MissionCounter::Veins},
    {Mission::SpaceSearches, MissionCounter::SpaceSearches},
    {Mission::WatchVideos, MissionCounter::Videos},
    {Mission::EmployManagers, MissionCounter::ManagersEmployed},
    {Mission::TrainManagers, MissionCounter::ManagerLevels},
    {Mission::LabResearch, MissionCounter::LabLevels},
};

// A figure that grows by the same step with every level.
struct Line {
    int64_t base;
    int64_t step = 0;

    // Level 0 gives the base. With {50, 5}, level 3 gives 50 + 5 * 3 = 65.
    int64_t at(int level) const { return saturatingAdd(base, saturatingMultiply(step, level)); }
};

// One row for each planet slot, picked by the mission's place in the Depth group. In the first row
// the floor to reach is 5, then 7, then 9, while the gold is 900, then 6,900.
struct DepthMission {
    Line floor;
    Line gold;
};

// In opening order.
constexpr std::array<DepthMission, kPlanetCount> kDepthMissions = {{
    {{5, 2}, {900, 6'000}},
    {{5, 2}, {30'000, 6'000}},
    {{5, 3}, {150'000, 14'000}},
    {{5, 3}, {390'000, 45'000}},
    {{5, 5}, {3'000'000, 450'000}},
    {{5, 5}, {21'000'000, 3'000'000}},
    {{5, 5}, {70'000'000, 10'000'000}},
    {{5, 5}, {200'000'000, 330'000'000}},
}};

constexpr int kPointsPerTier = 100;
constexpr std::array<int, 5> kTierRubies = {10, 20, 40, 80, 120};
// One entry fewer than there are planets, because the start planet has no visit mission. Entry 0
// therefore belongs to the second slot.
constexpr std::array<int, kPlanetCount - 1> kVisitRubies = {100, 200, 300, 400, 500, 600, 1000};

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

// Multiplies once for each level: power(10'000, 10, 2) is 1,000,000. The loop ends early at the
// largest value, so a very high level costs no further rounds.
int64_t power(int64_t first, int64_t ratio, int level) {
    int64_t value = first;
    for (int gained = 0; gained < level && value < kLargest; ++gained)
        value = saturatingMultiply(value, ratio);
    return value;
}

// 51 times as much with each level, in the single precision that the mining speed itself has.
int64_t miningSpeedTarget(int level) {
    // Level 0 asks for 7,500 and level 1 for 2 * 7,500 * 25 + 7,500 = 382,500. Rewriting the sum
    // in integers or doubles could shift the higher targets by rounding.
    int64_t target = 7500;
    for (int gained = 0; gained < level && target < kLargest; ++gained) {
        const auto last = static_cast<float>(target);
        target = saturate<int64_t>(2 * last * 5 * 5 + last);
    }
    return target;
}

Line rubyReward(Mission which) {
    switch (missionGroup(which)) {
    case Mission::OpenChests:
    case Mission::DestroyMeteors:
    case Mission::ClearDebris:
    case Mission::LabResearch:
        return {10};
    case Mission::EndVeins:
    case Mission::SpaceSearches:
        return {50, 5};
    case Mission::WatchVideos:
        return {5};
    case Mission::MiniGame:
        // Tiers and visits pay by their place in the group. With no step given, the level makes no
        // difference to the sum.
        return {kTierRubies[placeInGroup(which)]};
    case Mission::VisitPlanet:
        return {kVisitRubies[placeInGroup(which)]};
    case Mission::EarnGold:
        return {20, 10};
    case Mission::HoldGold:
        return {10, 5};
    case Mission::EarnRubies:
        return {500, 100};
    case Mission::HoldRubies:
        return {100, 50};
    case Mission::EmployManagers:
        return {50};
    case Mission::TrainManagers:
        return {2};
    case Mission::DrillPower:
    case Mission::Storage:
        return {100, 100};
    case Mission::MiningSpeed:
        return {50, 50};
    default:
        return {0};
    }
}

Line goldReward(Mission which) {
    switch (missionGroup(which)) {
    case Mission::SpaceCentre:
        return {10'000'000};
    case Mission::Refinery:
        return {50'000'000'000};
    case Mission::Laboratory:
        return {1'000'000'000};
    case Mission::Depth:
        return kDepthMissions[placeInGroup(which)].gold;
    default:
        return {0};
    }
}

} // namespace

Mission missionGroup(Mission which) {
    for (const auto& [first, last] : kGroups)
        if (which >= first && which <= last)
            return first;
    return which;
}

int placeInGroup(Mission which) {
    return toInt(which) - toInt(missionGroup(which));
}

bool missionRepeats(Mission which) {
    // Goes by the order of the enumeration: the Depth group up to MiniGame, and whatever comes
    // after the last planet visit. A new mission's position there decides whether it repeats.
    return (which >= Mission::Depth && which < Mission::MiniGame) || which > Mission::VisitPlanetLast;
}

bool missionStartsHidden(Mission which) {
    // Of the planets' missions only those of the start planet, and the first journey, are on offer.
    const Mission group = missionGroup(which);
    // Space centres all start hidden, mini-game tiers all start visible, and other groups show
    // only their first member. A mission that stands alone is its own group and so is visible.
    return group == Mission::SpaceCentre || (group != Mission::MiniGame && which != group);
}

int64_t missionTarget(Mission which, int level) {
    switch (missionGroup(which)) {
    case Mission::SpaceCentre:
    case Mission::Refinery:
    case Mission::Laboratory:
        return 1;
    case Mission::Depth:
        return kDepthMissions[placeInGroup(which)].floor.at(level);
    case Mission::OpenChests:
    case Mission::DestroyMeteors:
        return 3;
    case Mission::ClearDebris:
        return 6;
    case Mission::EndVeins:
    case Mission::SpaceSearches:
        return Line{2, 2}.at(level);
    case Mission::WatchVideos:
        return Line{20, 20}.at(level);
    case Mission::MiniGame:
        // Tier 0 needs 100 points and tier 4 needs 100 + 100 * 4 = 500. The level plays no part.
        return Line{kPointsPerTier, kPointsPerTier}.at(placeInGroup(which));
    case Mission::EarnGold:
        return power(10'000, 10, level);
    case Mission::HoldGold:
        return power(100'000, 10, level);
    case Mission::EarnRubies:
        return power(10'000'000, 10, level);
    case Mission::HoldRubies:
        return power(1'000'000, 10, level);
    case Mission::EmployManagers:
    case Mission::TrainManagers:
    case Mission::LabResearch:
        return Line{10, 10}.at(level);
    case Mission::DrillPower:
        return power(1000, 4, level);
    case Mission::MiningSpeed:
        return miningSpeedTarget(level);
    case Mission::Storage:
        return power(600'000, 11, level);
    default:
        return 0;
    }
}

Reward missionReward(Mission which, int level) {
    // A mission normally fills just one of the two; the other table answers a line of zero, which
    // stays zero at any level.
    return {.ruby = rubyReward(which).at(level), .coin = goldReward(which).at(level)};
}

std::optional<MissionCounter> counterOfMission(Mission which) {
    for (const auto& [mission, counter] : kCountedMissions)
        if (mission == which)
            return counter;
    return std::nullopt;
}

Mission missionOfCounter(MissionCounter counter) {
    for (const auto& [mission, itsCounter] : kCountedMissions)
        if (itsCounter == counter)
            return mission;
    return Mission::None;
}
