// The counts, numbers and kinds that the rules and every screen share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The fixed number of an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

// An array with one entry per enumerator; loops may still index it by number.
template <class Enum, class T, std::size_t N>
struct EnumArray : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](Enum key) { return (*this)[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return (*this)[static_cast<std::size_t>(key)]; }
};

inline constexpr int kPlanetCount = 8;
inline constexpr int kResourceCount = 23;
inline constexpr int kUnitSlotCount = 5;
inline constexpr int kManagerCount = 5;
inline constexpr int kBuildingCount = 6;
inline constexpr int kLabRowCount = 6;
inline constexpr int kTutorialCount = 14;
inline constexpr int kBonusCardCount = 24;
inline constexpr int kQuestCount = 28;
inline constexpr int kNewsKindCount = 24;
inline constexpr int kNewsFactorCount = 13;
inline constexpr int kItemCount = 20; // items in each series of parts and vehicles
inline constexpr int kLastItem = kItemCount - 1;
inline constexpr int kMaxItemLevel = 20;

inline constexpr int64_t kMaxFloor = 1'000'000; // about where a floor's hit points leave 64 bits

inline constexpr int kNoTimer = -1;     // a countdown that does not run
inline constexpr int kNoLevel = -1;     // a miner not hired, a part of a planet not opened
inline constexpr int kClosedFloor = -1; // the floor of a planet not opened
inline constexpr int kAllEntries = -1;  // as the index of a save: every entry of the kind

// Planets and resources index arrays everywhere, so they are plain numbers.
using _planetKind = int;
inline constexpr _planetKind kCurrentPlanet = -1;
inline constexpr _planetKind kPlanetMercury = 0;
inline constexpr _planetKind kPlanetVenus = 1;
inline constexpr _planetKind kPlanetEarth = 2;
inline constexpr _planetKind kPlanetMars = 3;
inline constexpr _planetKind kPlanetJupiter = 4;
inline constexpr _planetKind kPlanetSaturn = 5;
inline constexpr _planetKind kPlanetUranus = 6;
inline constexpr _planetKind kPlanetNeptune = 7;
inline constexpr _planetKind kNoNextPlanet = 8;
inline constexpr _planetKind kStartPlanet = kPlanetEarth;
inline constexpr _planetKind kLastPlanet = kPlanetNeptune;

using _resourceKind = int;
inline constexpr _resourceKind kNoResource = -1;
inline constexpr _resourceKind kAllResources = -1;
inline constexpr _resourceKind kFirstResource = 0;

// The order in which planets open. A planet's place in it is its "slot".
inline constexpr std::array<_planetKind, kPlanetCount> kPlanetOrder = {kPlanetEarth,   kPlanetVenus,   kPlanetMars,
                                                                       kPlanetMercury, kPlanetJupiter, kPlanetSaturn,
                                                                       kPlanetUranus,  kPlanetNeptune};

constexpr bool isPlanet(int planet) {
    return planet >= 0 && planet < kPlanetCount;
}

constexpr bool isResource(int resource) {
    return resource >= 0 && resource < kResourceCount;
}

// -1 for a number that is no planet.
constexpr int planetSlot(_planetKind planet) {
    for (int slot = 0; slot < kPlanetCount; ++slot)
        if (kPlanetOrder[slot] == planet)
            return slot;
    return -1;
}

// kNoNextPlanet past the end of the order.
constexpr _planetKind planetAtSlot(int slot) {
    return slot >= 0 && slot < kPlanetCount ? kPlanetOrder[slot] : kNoNextPlanet;
}

constexpr _planetKind planetAfter(_planetKind planet) {
    return isPlanet(planet) ? planetAtSlot(planetSlot(planet) + 1) : kNoNextPlanet;
}

// A popup, and the kind of thing that it upgrades.
enum class _popupKind {
    None = 0,
    Mission = 1,
    DrillHead = 2,
    DrillBody = 3,
    DrillTail = 4,
    Option = 5,
    Unit = 6,
    Equip = 7,
    Elevator = 8,
    ShopGold = 9,
    ShopRuby = 10,
    ShopPackage = 11,
    ResourceSell = 12,
    ResourceBuy = 13,
    Car = 14,
    Manager = 15,
    BonusBox = 16,
    BonusCard = 17,
    SpaceBuild = 18,
    HeadquarterBuild = 19,
    AdvanceLab = 20,
    Purification = 21,
    Privacy = 22,
    TextList = 23,
};
inline constexpr int kPopupKindCount = 24;

// The five things that every planet has its own of, in the order in which their builds are counted down.
inline constexpr std::array<_popupKind, 5> kPartKinds = {_popupKind::Equip, _popupKind::Elevator, _popupKind::DrillHead,
                                                         _popupKind::DrillBody, _popupKind::DrillTail};

constexpr bool isDrillPart(_popupKind kind) {
    return kind == _popupKind::DrillHead || kind == _popupKind::DrillBody || kind == _popupKind::DrillTail;
}

constexpr bool isPart(_popupKind kind) {
    return isDrillPart(kind) || kind == _popupKind::Equip || kind == _popupKind::Elevator;
}

// The table of upgrade costs that prices a kind of thing.
enum class CostKind { DrillHead = 0, DrillBody = 1, DrillTail = 2, Equip = 3, Elevator = 4, Car = 5, Unit = 6 };
inline constexpr int kCostKindCount = 7;

constexpr CostKind getPopupPerCostKind(_popupKind kind) {
    switch (kind) {
    case _popupKind::DrillBody:
        return CostKind::DrillBody;
    case _popupKind::DrillTail:
        return CostKind::DrillTail;
    case _popupKind::Equip:
        return CostKind::Equip;
    case _popupKind::Elevator:
        return CostKind::Elevator;
    case _popupKind::Car:
        return CostKind::Car;
    case _popupKind::Unit:
        return CostKind::Unit;
    default:
        return CostKind::DrillHead;
    }
}

// One piece of saved state. The comment names what the index of a save means, where it means anything.
enum class _saveGameDataKind {
    None = -1,
    // The options file.
    SoundEffect = 0,       // the new value, 0 or 1
    SoundMusic = 1,        // the new value, 0 or 1
    Agree = 2,             // the new value, 0 or 1
    UserId = 3,            //
    SellLock = 4,          // resource
    Events = 5,            // planet, or all
    Vein = 6,              // planet, or all
    ReviewCount = 7,       // the new value
    News = 8,              //
    BoosterTime = 9,       // planet, or all
    BoosterKind = 10,      // planet, or all
    SpeedX2Time = 11,      // planet, or all
    MiniGameDelay = 12,    //
    MiniGameMaxScore = 13, //
    RubyDelayTime = 14,    // the value to write
    // The progress file.
    Tutorial = 15,        // tutorial
    Coin = 16,            //
    Ruby = 17,            //
    UnitInfo = 18,        // miner slot of the current planet, or all five
    Car = 19,             //
    Equip = 20,           // planet, or the current one
    Elevator = 21,        // planet, or the current one
    DrillHead = 22,       // planet, or the current one
    DrillBody = 23,       // planet, or the current one
    DrillTail = 24,       // planet, or the current one
    SpaceDevInfo = 25,    //
    NowPlanetKind = 26,   //
    Manager = 27,         // manager
    BuildManager = 28,    //
    BuildingMarking = 29, // planet
    AdvanceLab = 30,      //
    DeepInfo = 31,        // planet
    Resources = 32,       //
    Purification = 33,    // resource
    SpaceSearchTime = 34, // planet
    Full = 35,            //
    MissionClear = 36,    // mission, or all
    MissionCounters = 37, //
    MissionTotals = 38,   //
    BonusInfo = 39,       // card, or all
    BonusKey = 40,        //
    BonusPoint = 41,      //
    MainQuest = 42,       //
    ChangeNum = 43,       // resource, or all
    SaveTime = 44,        //
    PackageOffer = 45,    //
    // The options file again.
    AchievementCounts = 46, //
};

enum class _userInfoKind {
    EquipItem = 0,
    ElevatorItem = 1,
    LastUnit = 2,
    DrillHeadItem = 3,
    DrillBodyItem = 4,
    DrillTailItem = 5,
    NowPlanet = 6,
    ResourceAmount = 7,
    CarItem = 8,
};

enum class _tutorialKind {
    None = -1,
    Intro = 0,
    Selling = 1,
    EquipAndElevator = 2,
    Car = 3,
    DrillParts = 4,
    KeyExchange = 5,
    Booster = 6,
    Missions = 7,
    Managers = 8,
    BuildMenu = 9,
    Shuttle = 10,
    NewPlanet = 11,
    AdvanceLab = 12,
    Refinery = 13,
};

enum class _moneyOrderKind { Coin = 0, Ruby = 1, Key = 2 };
inline constexpr std::array kMoneyKinds = {_moneyOrderKind::Coin, _moneyOrderKind::Ruby, _moneyOrderKind::Key};

enum class _buildingKind { GameMachine = 0, AdvanceLab = 1, Refinery = 2, SpaceCenter = 3, Launcher = 4, Shuttle = 5 };

// What a row of the headquarters list or of the space list builds.
constexpr _buildingKind buildingOfRow(_popupKind list, int row) {
    if (list == _popupKind::SpaceBuild)
        return row == 0 ? _buildingKind::Launcher : _buildingKind::Shuttle;
    const auto building = static_cast<_buildingKind>(row);
    const bool numberedAlike = building == _buildingKind::AdvanceLab || building == _buildingKind::Refinery;
    return numberedAlike ? building : _buildingKind::SpaceCenter;
}

// How a surface building is shown.
enum class _buildType {
    None = -1,
    EmptyPlot = 0,
    UnderConstruction = 1,
    Finishing = 2,
    Built = 3,
    Exploring = 6,
    LauncherBuilding = 7,
    LauncherIdle = 8,
    ShuttleBuilding = 9,
    ShuttleArriving = 10,
    ShuttleIdle = 11,
    ShuttleStarting = 12,
};

// Where an upgradable thing stands on its way to the next item.
enum class BuildState {
    Buy = 0,      // the next item can be bought with gold
    Make = 1,     // paid for, waits for its resources
    Building = 2, // its timer runs
    Leveling = 3, // built, and below the top level
};

// The value of a record that hGameControl::getState reads.
enum class StateField { Item = 0, State = 1, TimeLeft = 2, Level = 3 };

// The steps towards the next planet; also the rows of the space-building popup.
enum class SpaceStep { Launcher = 0, Shuttle = 1, Launch = 2, AllDone = 3 };

// What hGameControl::buildManager.item holds while each headquarters building is the next to be built.
inline constexpr int kBuildJobSpaceCenter = -1;
inline constexpr int kBuildJobAdvanceLab = 0;
inline constexpr int kBuildJobRefinery = 1;

enum class ManagerKind {
    Inventory = 0,   // sells what is mined
    Mine = 1,        // keeps debris away
    Exploration = 2, // turns events into rubies
    Unit = 3,        // doubles the mining speed
    Drill = 4,       // doubles the drill power
};

enum class LabRow { Car = 0, Equip = 1, Elevator = 2, DrillHead = 3, DrillBody = 4, Cooler = 5 };

enum class BoosterKind {
    None = 0,
    PlainX2 = 1, // no button starts it, but it doubles like the video's
    VideoX2 = 2,
    RubyX4 = 3,
};

enum class CriticalKind { None = 0, Normal = 1, Super = 2 };

// The offer on the shop's package tab.
enum class PackageOffer { First = 5, Second = 6, Complete = 7 };

enum class NewsKind {
    None = -1,
    SellPriceUp = 0,
    SellPriceDown = 1,
    DrillPowerUp = 2,
    DrillPowerDown = 3,
    MineSpeedUp = 4,
    MineSpeedDown = 5,
    MoreDebris = 6,
    MoreChests = 7,
    ExchangeCheaper = 8,
    ExchangeDearer = 9,
    EquipCheaper = 10,
    ElevatorCheaper = 11,
    DrillHeadCheaper = 12,
    DrillBodyCheaper = 13,
    DrillTailCheaper = 14,
    CarCheaper = 15,
    EquipDearer = 16,
    ElevatorDearer = 17,
    DrillHeadDearer = 18,
    DrillBodyDearer = 19,
    DrillTailDearer = 20,
    CarDearer = 21,
    MoraleUp = 22, // these two change no figure
    MoraleDown = 23,
};

// The steps of the main quest.
enum class _questKind {
    TrainMiner = 0,
    LevelEquip = 1,
    BuildElevator = 2,
    BuildDrillHead = 3,
    BuildCar = 4,
    HoldCoin = 5,
    MineFirstResource = 6,
    BuildThirdEquip = 7,
    BuildThirdElevator = 8,
    UseBooster = 9,
    MiniGameScore = 10,
    HoldMidResource = 11,
    HireMiner = 12,
    BuildLauncher = 13,
    BuildShuttle = 14,
    OpenSecondPlanet = 15,
    StartSpaceSearch = 16,
    OpenBoxes = 17,
    LevelManager = 18,
    BuildVenusDrillHead = 19,
    BuildAdvanceLab = 20,
    Research = 21,
    DigMercury = 22,
    BuildRefinery = 23,
    Purify = 24,
    HoldRareResource = 25,
    OpenLastPlanet = 26,
    DigNeptune = 27,
};
