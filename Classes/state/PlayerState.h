// Everything about the player that is saved, with the values of a new game.
#pragma once

#include "state/BonusCard.h"
#include "state/Kinds.h"

#include <string>

struct _unitInfo {
    int level = kNoLevel; // shown as level + 1
    int exp = 0;
    bool operator==(const _unitInfo&) const = default;
};

// A thing that is built item after item: a part, the vehicle, the headquarters.
struct _propertyInfo {
    int item = 0;
    BuildState state = BuildState::Buy;
    int timeLeft = kNoTimer;
    int nowLv = 0;
    bool operator==(const _propertyInfo&) const = default;
};

struct _managerInfo {
    int number = 0;
    int level = 0;
    int timeLeft = kNoTimer;
    bool operator==(const _managerInfo&) const = default;
};

struct _deepInfo {
    int64_t floor = kClosedFloor;
    int64_t hp = 0;
    int64_t maxHp = 0;
    bool operator==(const _deepInfo&) const = default;
};

struct _bonusInfo {
    int level = 0;
    int count = 0;
    float effect = 0;
    bool operator==(const _bonusInfo&) const = default;
};

struct _spaceDevInfo {
    int devCount = 1; // planets opened, the start planet included
    int devStep = 0;  // a SpaceStep
    BuildState state = BuildState::Buy;
    int timeLeft = kNoTimer;
    bool operator==(const _spaceDevInfo&) const = default;
};

inline constexpr int kMiniGameCooldown = 900;

template <class T>
using PerPlanet = std::array<T, kPlanetCount>;
template <class T>
using PerResource = std::array<T, kResourceCount>;

struct PlayerState {
    PlayerState();
    bool operator==(const PlayerState&) const = default;
    // For the buildings of the headquarters, which serve all planets.
    void markOnEveryPlanet(_buildingKind building);

    int64_t coin = 2000;
    int64_t ruby = 0;
    int64_t bonusKey = 0;
    int bonusPoint = 0;

    _planetKind nowPlanetKind = kStartPlanet;
    PerPlanet<_deepInfo> deepInfo{};
    PerPlanet<std::array<_unitInfo, kUnitSlotCount>> unitInfo{};
    PerPlanet<_propertyInfo> equipInfo{};
    PerPlanet<_propertyInfo> elevatorInfo{};
    PerPlanet<_propertyInfo> drillHeadInfo{};
    PerPlanet<_propertyInfo> drillBodyInfo{};
    PerPlanet<_propertyInfo> drillTailInfo{};
    PerPlanet<EnumArray<_buildingKind, bool, kBuildingCount>> buildingMarking{};
    PerPlanet<int> spaceSearchRemaindTime{};
    PerPlanet<int> boosterTime{}; // below 1: none
    PerPlanet<BoosterKind> boosterKind{};
    PerPlanet<int> speedX2Time{};

    _propertyInfo carInfo;
    _propertyInfo buildManager; // item: a kBuildJob number
    _spaceDevInfo spaceDevInfo;
    EnumArray<ManagerKind, _managerInfo, kManagerCount> managerInfo{};
    EnumArray<LabRow, int, kLabRowCount> advanceLab{};
    EnumArray<BonusCard, _bonusInfo, kBonusCardCount> bonusInfo{};

    PerResource<double> resourceNum{};
    PerResource<int> purification{};
    PerResource<bool> sellLock{};
    PerResource<int> changeNum{};

    int newsWaitTicks = 0;
    int newsTimeLeft = 0;
    NewsKind newsKind = NewsKind::None;
    int newsPercent = 0;

    int mainQuestIdx = 0; // a _questKind; kQuestCount once the last reward is taken
    int mainQuestProgress = 0;
    EnumArray<_tutorialKind, bool, kTutorialCount> tutorialDone{};

    int miniGameDelay = kMiniGameCooldown;
    int miniGameMaxScore = 0;
    int rubyDelayTime = 0;
    PackageOffer packageOfferState = PackageOffer::First;

    std::string userId;
    bool agree = false;
    int reviewCount = -1; // the review prompt is offered only at 0
};
