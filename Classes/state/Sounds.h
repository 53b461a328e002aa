// Every sound of the game, named after the moment at which it plays.
#pragma once

#include <string>

// Two names with one number are two moments that share a sound.
enum class Sound {
    MainThemeA = 1,
    MainThemeB = 2,
    Click = 3,
    NotEnoughMoney = 4,
    Chime = 5, // preloaded, but no screen plays it
    ShopOpen = 6,
    TrainMiner = 6,
    Reward = 7, // a quest step is claimed, or the offline reward is shown
    OptionsOpen = 8,
    LevelUp = 9,
    MissionReady = 10,
    BonusBoxesOpen = 11,
    BuildingsOpen = 12,
    LaboratoryOpen = 13,
    Unlock = 14,
    RefineryOpen = 14,
    ManagersOpen = 15,
    BonusCardsOpen = 15,
    ResourcesOpen = 16,
    UnitsOpen = 17,
    DrillOpen = 18,
    MissionsOpen = 19,
    DebrisCleared = 20,
    ChestOpened = 21,
    MeteorHit = 22,
    ShuttleLaunch = 23,
    FloorBroken = 24,
    Title = 25,
    MiniGameMusic = 26,
    VeinMusic = 27,
    News = 28,
    MissionReward = 29,
    ScoreMark = 29,
    HammerHit = 30,
    BombHit = 31,
    HammerMiss = 32,
    GameOverMusic = 33,
    Sell = 34,
    Coin = 35,
    BoxOpening = 36,
    CardsDealt = 37,
    MaxLevel = 38,
    BoosterStart = 39,
    DrillStart = 40,
};
inline constexpr int kSoundCount = 40;

inline std::string soundFile(Sound sound) {
    const int number = static_cast<int>(sound);
    return (number < 10 ? "sound/snd0" : "sound/snd") + std::to_string(number) + ".wav";
}
