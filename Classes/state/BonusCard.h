// Names the 24 bonus cards by what they change, and their six classes.
#pragma once

// Four cards to a class, the rarest first.
enum class BonusCard {
    MiningSpeed = 0,
    DrillPower = 1,
    SuperCriticalChance = 2,
    SuperCriticalDamage = 3,

    Storage = 4,
    SellPrice = 5,
    CriticalChance = 6,
    CriticalDamage = 7,

    BuildGold = 8,
    BuildResources = 9,
    ManagerPrice = 10,
    MinerPrice = 11,

    MeteorReward = 12,
    ChestReward = 13,
    VeinReward = 14,
    SpaceSearchReward = 15,

    BoosterTime = 16,
    LevelPrice = 17,
    VeinSlowDown = 18,
    SpaceSearchTime = 19,

    BuildTime = 20,
    DebrisChance = 21,
    GoodNewsTime = 22,
    BadNewsTime = 23,
};

// A card's class, also called the grade that deals it, runs from 0 (common) to 5 (rarest).
inline constexpr int kCardClassCount = 6;
inline constexpr int kCardsPerClass = 4;
