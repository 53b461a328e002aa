// The rows of the balance tables. A row that no file fills holds zeros.
#pragma once

#include "state/Kinds.h"
#include "state/TextIds.h"

#include <string>

inline constexpr int kCostResourceCount = 3; // resources that one build can cost
inline constexpr int kLeveledKindCount = 5;  // the cost kinds whose items have levels: all but Car and Unit
inline constexpr int kHeadquarterRowCount = 3;
inline constexpr int kSpaceStageCount = 3;
inline constexpr int kPricedUnitLevels = 50;

// What a tool's or an elevator's ability is multiplied by, in mining and wherever it is shown.
inline constexpr float kMiningScale = 5.0f;

// What one item costs to buy and to make.
struct _costRelevant {
    _localizingKind nameText{};
    float ability = 0; // drill power, a factor, or a vehicle's capacity
    int64_t cost = 0;
    std::array<_resourceKind, kCostResourceCount> resourceKind{}; // kNoResource leaves a place empty
    std::array<int, kCostResourceCount> resourceAmount{};
    int buildTime = 0; // seconds
};

// The levels of one item.
struct _upgradeInfo {
    float firstAbility = 0;
    float addAbility = 0;
    std::array<int64_t, kMaxItemLevel> levelCost{}; // by the level that the item has before it
};

// Its name is a text like any other: see hGameData::getResourceName.
struct _resourceInfo {
    std::array<int, kPlanetCount> firstFloor{}; // 0: not found on that planet
    std::array<double, kPlanetCount> rate{};    // yield of one floor
    float cost = 0;                             // base sell price
};

struct _managerData {
    int cost = 0;         // rubies for one period of work
    int workTime = 0;     // minutes
    int timePerLevel = 0; // minutes
    int upgradeCost = 0;  // gold for the first level
    float addCost = 0;
};

// The stages are the launcher, the shuttle and the launch that lead from this planet to the next.
struct _planetData {
    int depth = 0;
    std::array<int, kSpaceStageCount> specialMineral{};
    int uniqueMineral = 0;
    std::array<int64_t, kSpaceStageCount> stageCost{};
    std::array<int, kSpaceStageCount> stageTime{}; // seconds
    std::array<std::array<_resourceKind, kCostResourceCount>, kSpaceStageCount> stageResourceKind{};
    std::array<std::array<int, kCostResourceCount>, kSpaceStageCount> stageResourceAmount{};
};

struct _labData {
    int64_t basicCost = 0;
    float addPricePer = 0;
    float addAbility = 0; // per level
};

struct _purificationData {
    float addPrice = 0; // per level
    int64_t cost = 0;
};

// A resource traded for keys.
struct _exchangeData {
    int cost = 0;
    int min = 0;
    int max = 0;
};

struct _questData {
    _localizingKind text{};
    int purpose = 0;
    int64_t gold = 0;
    int ruby = 0;
};

struct _unitData {
    std::string nameEn;
    std::string nameKr;
    std::string nameJp;
    int firstAbility = 0;
    int image = 0;
    int64_t hireCost = 0;
    std::array<int64_t, kPricedUnitLevels> payment{}; // one training step at each level
};

// What a mission or a chest pays.
struct Reward {
    int64_t ruby = 0;
    int64_t coin = 0;
    bool operator==(const Reward&) const = default;
};
