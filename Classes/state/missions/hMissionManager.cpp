// Clearing missions, moving them on and ordering their list.
#include "state/hMissionManager.h"

#include "state/JavaRequest.h"
#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/missions/MissionTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFinishedLevel = 2;
// The sum in reportAchievement stops growing once it has passed this figure.
constexpr int kAchievementLevels = 20;

// Not a smart pointer: the application's last save may come after the static destructors have run.
hMissionManager* instance = nullptr;

void saveMission(Mission which) {
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::MissionClear, which);
}

void saveCounters() {
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::MissionCounters);
}

// The start planet has no visit mission, so the group begins with the second slot.
Mission visitMission(int slot) {
    // Slot 1 gives the first member of the group and slot 3 the third.
    return slot > 0 ? Mission::VisitPlanet + (slot - 1) : Mission::None;
}

} // namespace

hMissionManager* hMissionManager::getInstance() {
    if (!instance) {
        instance = new hMissionManager;
        instance->init();
    }
    return instance;
}

void hMissionManager::destroyInstance() {
    // The pointer is cleared as the object goes, so a second call deletes null, which does
    // nothing. A later getInstance builds a new manager in its starting state.
    delete std::exchange(instance, nullptr);
}

bool hMissionManager::init() {
    for (int number = 0; number < kMissionCount; ++number)
        mission[number].state = missionStartsHidden(Mission{number}) ? MissionState::Hidden : MissionState::InProgress;
    // Must follow the loop, because the rows are worked out from the states just set.
    resetViewOrder();
    return true;
}

int64_t hMissionManager::getMissionPurpose(Mission which) const {
    // A visit's target is one slot past the furthest one recorded, so it depends on the counter
    // and not on the mission's level. The widening comes before the addition, which keeps the sum
    // from overflowing.
    if (missionGroup(which) == Mission::VisitPlanet)
        return int64_t{counter[MissionCounter::VisitedSlot]} + 1;
    return isMission(which) ? missionTarget(which, mission[which].level) : 0;
}

Reward hMissionManager::getRewardMission(Mission which) const {
    return isMission(which) ? missionReward(which, mission[which].level) : Reward{};
}

// The answer on success differs by group: the given index for the mini-game, the slot for a visit,
// and the value itself for the rest. A value of 0 can thus be a success, so compare with
// kNothingCleared rather than testing for zero.
int64_t hMissionManager::isMissionClear(Mission index, int64_t value, bool byPlanet) {
    const Mission group = missionGroup(index);
    if (group == Mission::MiniGame)
        return clearMiniGameTiers(value) ? toInt(index) : kNothingCleared;

    // Here the place in the group is read as a planet's number, which is not its slot. The tables
    // go by slot, hence the conversion.
    const int slot = planetSlot(placeInGroup(index));
    if (group == Mission::VisitPlanet)
        return clearWhenReached(visitMission(slot), slot) ? slot : kNothingCleared;

    const bool namesPlanet =
        group == Mission::SpaceCentre || group == Mission::Laboratory || (group == Mission::Depth && byPlanet);
    return clearWhenReached(namesPlanet ? group + slot : index, value) ? value : kNothingCleared;
}

// The common way to clear a mission. Hidden missions can be cleared too, without ever having been
// in progress. One already cleared or finished answers false, so its reward cannot be earned twice
// at the same level. On success the list is rebuilt and the mission saved here, and callers need
// not repeat either.
bool hMissionManager::clearWhenReached(Mission which, int64_t value) {
    if (!isMission(which) || value < getMissionPurpose(which))
        return false;
    MissionState& state = mission[which].state;
    if (state != MissionState::Hidden && state != MissionState::InProgress)
        return false;
    state = MissionState::Cleared;
    refreshList();
    saveMission(which);
    return true;
}

bool hMissionManager::clearMiniGameTiers(int64_t score) {
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    bool clearedAny = false;
    // Goes from the highest tier down and stops at the first that is no longer in progress. A
    // score that clears a tier also clears the lower ones, so nothing below that point is left to
    // test. A first score of 250 passes over 500, 400 and 300, then clears 200 and 100.
    for (Mission tier = Mission::MiniGameLast;
         tier >= Mission::MiniGame && mission[tier].state == MissionState::InProgress; tier = tier + -1) {
        if (score < getMissionPurpose(tier))
            continue;
        mission[tier].state = MissionState::Cleared;
        saveMission(tier);
        clearedAny = true;
    }
    // The list is rebuilt once for all the tiers together.
    if (clearedAny)
        refreshList();
    return clearedAny;
}

int hMissionManager::raiseCounter(MissionCounter which) {
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    counter[which] = saturatingAdd(counter[which], 1);
    // The counter is raised before this test, so the event being counted can itself reach the
    // target.
    clearWhenReached(missionOfCounter(which), counter[which]);
    saveCounters();
    countInAll(which);
    return counter[which];
}

void hMissionManager::countInAll(MissionCounter which) {
    const bool chests = which == MissionCounter::Chests;
    if (!chests && which != MissionCounter::SpaceSearches)
        return;
    // A reference, so that the addition below changes the member and not a copy.
    int& total = chests ? chestsInAll : searchesInAll;
    total = saturatingAdd(total, 1);
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::AchievementCounts);
    port<BridgePort>().setAchievementRecode(chests ? _achieveType::ChestsOpened : _achieveType::SpaceSearches, total);
}

void hMissionManager::checkPlanetVisit(_planetKind planet) {
    hGameControl* game = hGameControl::getInstance();
    const hGameControl::SaveBatch batch(*game);
    const int slot = planetSlot(game->resolvePlanet(planet));
    if (!clearWhenReached(visitMission(slot), slot))
        return;
    // Set only after the test, since the target is this counter plus one. With 2 recorded, a move
    // to slot 3 meets the target of 3 and the record becomes 3. Raising it first would put the
    // target at 4 and the visit would fail.
    counter[MissionCounter::VisitedSlot] = slot;
    saveCounters();
}

void hMissionManager::setRewardComplet(Mission which) {
    if (!isMission(which) || mission[which].state != MissionState::Cleared)
        return;
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    _missionInfo& info = mission[which];
    const bool repeats = missionRepeats(which);
    // Level and state must both be set before rewardResearch runs: the level fixes the new target,
    // and only a hidden or running mission can be cleared.
    info.level = repeats ? saturatingAdd(info.level, 1) : kFinishedLevel;
    info.state = repeats ? MissionState::InProgress : MissionState::Finished;

    // A count that already reaches the next target is kept.
    if (!repeats || !rewardResearch(which)) {
        if (const auto counted = counterOfMission(which)) {
            counter[*counted] = 0;
            saveCounters();
        }
        refreshList();
        saveMission(which);
    }
    reportAchievement();
}

bool hMissionManager::rewardResearch(Mission which) {
    hGameControl* game = hGameControl::getInstance();
    switch (missionGroup(which)) {
    case Mission::Depth:
        // The mission's place is a slot here and is turned back into a planet to ask for its
        // floor.
        return clearWhenReached(which, game->getFloor(planetAtSlot(placeInGroup(which))));
    case Mission::EarnGold:
        return clearWhenReached(which, goldEarned);
    case Mission::HoldGold:
        return clearWhenReached(which, game->coin);
    case Mission::EarnRubies:
        return clearWhenReached(which, rubyEarned);
    case Mission::HoldRubies:
        clearWhenReached(which, game->ruby);
        return false;
    case Mission::EmployManagers:
    case Mission::TrainManagers:
    case Mission::LabResearch:
        // These three all have a counter in the table, so the fallback is not used.
        return clearWhenReached(which, counter[counterOfMission(which).value_or(MissionCounter::Unused)]);
    case Mission::DrillPower:
        return clearWhenReached(which, game->getMaxPower());
    case Mission::MiningSpeed:
        return clearWhenReached(which, saturate<int64_t>(game->getMineSpeed()));
    case Mission::Storage:
        return clearWhenReached(which, game->gettotalLoadage(true));
    default:
        return false;
    }
}

void hMissionManager::reportAchievement() const {
    BridgePort& bridge = port<BridgePort>();
    if (bridge.isAchievementRecode(_achieveType::MissionLevels))
        return;
    int levels = 0;
    // Adds up rewards taken. A finished one-shot mission holds level 2 but counts as 1: with one
    // of those and a repeating mission at level 3 the sum is 4.
    for (int number = 0; number < kMissionCount && levels <= kAchievementLevels; ++number) {
        const int level = mission[number].level;
        levels = saturatingAdd(levels, missionRepeats(Mission{number}) ? level : std::clamp(level, 0, 1));
    }
    bridge.setAchievementRecode(_achieveType::MissionLevels, levels);
}

void hMissionManager::refreshList() {
    resetViewOrder();
    port<PopupPort>().resetSubQuestLayer();
}

// Numbers the rows in three passes: cleared missions first, then those in progress, then finished
// ones, each by mission number. If 3 is cleared and 1 and 5 are in progress, they get rows 0, 1
// and 2 in the order 3, 1, 5. Hidden missions keep kNotListed. It has to run after any change of
// state, or the rows go stale.
void hMissionManager::resetViewOrder() {
    for (_missionInfo& info : mission)
        info.viewOrder = kNotListed;
    viewCount = 0;
    for (const MissionState state : {MissionState::Cleared, MissionState::InProgress, MissionState::Finished})
        for (_missionInfo& info : mission)
            if (info.state == state)
                info.viewOrder = viewCount++;
}

Mission hMissionManager::getIdxOrder(int row) const {
    const auto found = std::ranges::find(mission, row, &_missionInfo::viewOrder);
    // Valid rows run from 0 to viewCount - 1. A row past the end matches nothing and gives
    // Mission::None.
    return found == mission.end() ? Mission::None : static_cast<Mission>(found - mission.begin());
}

int hMissionManager::getMissionReward() const {
    return static_cast<int>(std::ranges::count(mission, MissionState::Cleared, &_missionInfo::state));
}
