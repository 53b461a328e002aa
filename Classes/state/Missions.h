// Names the 53 missions, their states and the progress counters that the screens raise.
#pragma once

// A group that has one mission per planet or tier is named by its first and last member.
enum class Mission {
    None = -1,
    SpaceCentre = 0,
    SpaceCentreLast = 7,
    Refinery = 8,
    Laboratory = 9,
    LaboratoryLast = 16,
    Depth = 17,
    DepthLast = 24,
    OpenChests = 25,
    DestroyMeteors = 26,
    ClearDebris = 27,
    EndVeins = 28,
    SpaceSearches = 29,
    WatchVideos = 30,
    MiniGame = 31,
    MiniGameLast = 35,
    VisitPlanet = 36,
    VisitPlanetLast = 42,
    EarnGold = 43,
    HoldGold = 44,
    EarnRubies = 45,
    HoldRubies = 46,
    EmployManagers = 47,
    TrainManagers = 48,
    LabResearch = 49,
    DrillPower = 50,
    MiningSpeed = 51,
    Storage = 52,
};

inline constexpr int kMissionCount = 53;

// A member of a group, as in `Mission::Depth + 2`.
constexpr Mission operator+(Mission first, int offset) {
    return static_cast<Mission>(static_cast<int>(first) + offset);
}

enum class MissionState {
    Hidden = -1, // Not listed yet, but it can be reached all the same.
    InProgress = 0,
    Cleared = 1, // The reward waits.
    Finished = 2,
};

enum class MissionCounter {
    Chests = 0,
    Meteors = 1,
    Debris = 2,
    Veins = 3,
    SpaceSearches = 4,
    Videos = 5,
    Unused = 6,
    VisitedSlot = 7, // Not a count: the opening slot of the furthest planet visited.
    ManagersEmployed = 8,
    ManagerLevels = 9,
    LabLevels = 10,
};

inline constexpr int kMissionCounterCount = 11;
