/*
 * Sets the new-game values that depend on planet, manager or card, over the defaults in the
 * header.
 */
#include "state/PlayerState.h"

namespace {

constexpr _deepInfo kFirstFloor{.floor = 0, .hp = 300, .maxHp = 300};
constexpr int kFirstChangeNum = 2;

} // namespace

PlayerState::PlayerState() {
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        // Elsewhere kNoLevel marks the part as not opened, although its state is Leveling already.
        const _propertyInfo part{.state = BuildState::Leveling, .nowLv = planet == kStartPlanet ? 1 : kNoLevel};
        for (auto* parts : {&equipInfo, &elevatorInfo, &drillHeadInfo, &drillBodyInfo, &drillTailInfo})
            (*parts)[planet] = part;
        // The first miner is hired on every planet, closed ones too; level 0 shows as 1.
        unitInfo[planet].front().level = 0;
        buildingMarking[planet][_buildingKind::GameMachine] = true;
        buildingMarking[planet][_buildingKind::SpaceCenter] = true;
        // Planets 0 and 1 get 0, the rest -1; both are below 1, so no booster runs.
        boosterTime[planet] = planet < kStartPlanet ? 0 : kNoTimer;
    }
    deepInfo[kStartPlanet] = kFirstFloor;
    spaceSearchRemaindTime.fill(kNoTimer);
    speedX2Time.fill(kNoTimer);
    changeNum.fill(kFirstChangeNum);
    for (int manager = 0; manager < kManagerCount; ++manager)
        managerInfo[manager].number = manager;
    bonusInfo[BonusCard::SuperCriticalDamage].effect = 1.0f;
    bonusInfo[BonusCard::CriticalDamage].effect = 0.5f;
}

void PlayerState::markOnEveryPlanet(_buildingKind building) {
    for (auto& marks : buildingMarking)
        marks[building] = true;
}
