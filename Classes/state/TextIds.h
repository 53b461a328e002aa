// The numbers of the localized texts, named by what each says.
#pragma once

#include <array>

enum class _localizingKind {
    None = -1, // a thing without a name

    // Notices
    NoGiftWaiting = 1,
    Collect = 91,
    EndBadNews = 93,
    OfflineTitle = 173,
    OfflineSubtitle = 174,
    DoubleReward = 296,
    BuildsFinishedTitle = 313,
    GiftTitle = 343,

    // Popup titles
    MissionsTitle = 12,
    ResourcesTitle = 13,
    UnitsTitle = 14,
    DrillTitle = 15,
    ManagersTitle = 17,
    SpaceBuildingsTitle = 18, // also the space centre in mission texts
    HeadquartersTitle = 19,   // also the laboratory in mission texts
    OptionsTitle = 335,
    ShopTitle = 351,

    // Resource popup
    SellTab = 22,
    BuyTab = 23,
    VehicleTab = 24,
    Capacity = 25,
    CurrentLoad = 26,
    SellAll = 27,
    ResourceInfo = 180,

    // Drill and unit popups: tab captions, line titles and laboratory rows
    Miners = 39,
    Tools = 40,
    Elevator = 41,
    DrillHead = 54,
    DrillBody = 55,
    Cooler = 56,

    // List rows
    FinishNow = 36,
    TimeLeft = 37,
    ManagerLevelUp = 38,
    Hire = 44,
    LevelUp = 149,
    Research = 85, // follows the name in a laboratory or refinery row
    SalePrice = 86,
    PriceStep = 87,
    Storage = 164,

    // Buildings; the first three names are also the titles of their popups
    SpaceCenter = 307,
    Laboratory = 308,
    Refinery = 309,
    SpaceCenterInfo = 310,
    LaboratoryInfo = 64,
    RefineryInfo = 65,
    Launcher = 80,
    Shuttle = 81,
    Expedition = 82, // follows the name of the next planet
    LauncherInfo = 162,
    ShuttleInfo = 163,
    ExpeditionInfo = 83,

    // Shop
    Gold = 352,
    Rubies = 353,
    PackageTab = 354,
    FirstPackageTitle = 359,
    SecondPackageTitle = 360,
    PackageComplete = 329,

    // Bonus popup
    BonusBoxesTab = 181,
    BonusCardsTab = 182,
    NormalBox = 292,
    RoyalBox = 293,
    Trade = 328,

    // Bonus cards, in card order, named after the figure that each changes
    MiningSpeed = 249,
    DrillPower = 165,
    SuperCriticalChance = 319,
    SuperCriticalDamage = 320,
    StorageCapacity = 30,
    MineralPrices = 261,
    CriticalChance = 321,
    CriticalDamage = 322,
    BuildGoldCost = 247,
    BuildResourceCost = 248,
    ManagerCost = 259,
    TrainingCost = 260,
    MeteorReward = 253,
    ChestReward = 254,
    VeinReward = 256,
    SpaceSearchReward = 258, // also the title of the space search's notice
    BoosterDuration = 251,
    LevelUpCost = 252,
    VeinSlowdown = 312,
    SpaceSearchTime = 257,
    BuildTime = 246,
    DebrisChance = 250,
    GoodNewsDuration = 262,
    BadNewsDuration = 263,

    // Disturbance panel
    GoldVein = 88,
    RubyVein = 89,

    // Mission titles
    MissionRefineryName = 20,
    MissionTitleSpaceSearch = 90,
    MissionTitleDepth = 97,
    MissionTitleChests = 98,
    MissionTitleMeteors = 99,
    MissionTitleDebris = 100,
    MissionTitleVeins = 101,
    MissionTitleVideos = 102,
    FirstMissionTitleMiniGame = 103,
    MissionTitleGoldEarned = 109,
    MissionTitleGoldHeld = 110,
    MissionTitleRubiesEarned = 111,
    MissionTitleRubiesHeld = 112,
    MissionTitleManagerWork = 113,
    MissionTitleManagerLevels = 114,
    MissionTitleResearch = 115,
    MissionTitleDrillPower = 116,
    MissionTitleMiningSpeed = 117,
    MissionTitleCapacity = 118,

    // Mission descriptions, with their placeholders
    MissionBuild = 96,   // CONDITION1 planet or nothing, CONDITION2 building
    MissionVisit = 108,  // CONDITION1 planet
    MissionDepth = 119,  // CONDITION1 planet, TARGET
    MissionChests = 120, // TARGET, as in the next six
    MissionMeteors = 121,
    MissionDebris = 122,
    MissionVeins = 123,
    MissionSpaceSearch = 124,
    MissionVideos = 125,
    MissionMiniGame = 126,
    MissionEarn = 127,        // CONDITION1 currency, TARGET
    MissionHold = 128,        // CONDITION1 currency, TARGET
    MissionManagerWork = 129, // TARGET, as in the next two
    MissionManagerLevels = 130,
    MissionResearch = 131,
    MissionRaise = 132, // CONDITION1 figure, TARGET

    // Main quest, in step order
    QuestTrainMiner = 264,
    QuestLevelTool = 265,
    QuestBuildElevator = 323,
    QuestBuildDrillHead = 325,
    QuestBuildVehicle = 326,
    QuestHoldGold = 266,
    QuestMineFirstMineral = 268,
    QuestThirdTool = 327,
    QuestThirdElevator = 324,
    QuestUseBooster = 269,
    QuestMiniGame = 270,
    QuestStockMineral = 271,
    QuestHireMiner = 272,
    QuestBuildLauncher = 274,
    QuestBuildShuttle = 275,
    QuestOpenPlanet = 277, // also the planet list's lock notice
    QuestSpaceSearch = 276,
    QuestOpenBoxes = 267,
    QuestLevelManagers = 273,
    QuestSecondPlanetDrill = 278,
    QuestBuildLaboratory = 279,
    QuestResearch = 280,
    QuestFourthPlanetDepth = 281,
    QuestBuildRefinery = 282,
    QuestRefine = 283,
    QuestStockRareMineral = 284,
    QuestOpenLastPlanet = 285,
    QuestLastPlanetDepth = 286,

    // The first lesson and the help pages
    IntroWelcome = 154,
    IntroDrill = 155,
    IntroMiners = 156,
    IntroAway = 300,
    IntroGo = 157,
    HelpEvents = 160,
    HelpVeinsAndNews = 161,

    // Further lessons, in the order in which they speak
    LessonOpenResources = 216,
    LessonSellSome = 217,
    LessonSellAll = 218,
    LessonLock = 219,
    LessonUnlock = 220,
    LessonOpenUnits = 221,
    LessonTrainMiner = 222,
    LessonMinerTrained = 223,
    LessonOpenUnitsAgain = 224,
    LessonToolsTab = 225,
    LessonLevelTool = 226,
    LessonBuyTool = 227,
    LessonMakeTool = 228,
    LessonFinishTool = 229,
    LessonToolDone = 230,
    LessonStorageFull = 231,
    LessonVehicleTab = 232,
    LessonVehicles = 233,
    LessonOpenDrill = 234,
    LessonLevelDrill = 235,
    LessonDrillDone = 236,
    LessonSpaceCenter = 237,
    LessonBooster = 238,
    LessonMissions = 239,
    LessonManagers = 240,
    LessonBuildings = 241,
    LessonShuttle = 242,
    LessonNewPlanet = 243,
    LessonLaboratory = 244,
    LessonRefinery = 245,

    // First numbers of the series that the functions below count through
    FirstPlanetName = 3,
    FirstManagerName = 66,
    FirstManagerInfo = 71, // TIME
    FirstNewsTitle = 133,
    FirstNewsContent = 141, // PER
    FirstLaterNewsTitle = 184,
    FirstLaterNewsContent = 200, // PER
    FirstResourceName = 361,
    FirstDrillName = 384,
    FirstElevatorName = 404,
    FirstToolName = 424,
    FirstVehicleName = 444,
    FirstMinerName = 471,
};
using Text = _localizingKind;

// The name of each bonus card.
inline constexpr std::array upgreadText1 = {
    Text::MiningSpeed,     Text::DrillPower,        Text::SuperCriticalChance, Text::SuperCriticalDamage,
    Text::StorageCapacity, Text::MineralPrices,     Text::CriticalChance,      Text::CriticalDamage,
    Text::BuildGoldCost,   Text::BuildResourceCost, Text::ManagerCost,         Text::TrainingCost,
    Text::MeteorReward,    Text::ChestReward,       Text::VeinReward,          Text::SpaceSearchReward,
    Text::BoosterDuration, Text::LevelUpCost,       Text::VeinSlowdown,        Text::SpaceSearchTime,
    Text::BuildTime,       Text::DebrisChance,      Text::GoodNewsDuration,    Text::BadNewsDuration,
};

// The text of each step of the main quest.
inline constexpr std::array mainQuestStringIdx = {
    Text::QuestTrainMiner,      Text::QuestLevelTool,        Text::QuestBuildElevator,     Text::QuestBuildDrillHead,
    Text::QuestBuildVehicle,    Text::QuestHoldGold,         Text::QuestMineFirstMineral,  Text::QuestThirdTool,
    Text::QuestThirdElevator,   Text::QuestUseBooster,       Text::QuestMiniGame,          Text::QuestStockMineral,
    Text::QuestHireMiner,       Text::QuestBuildLauncher,    Text::QuestBuildShuttle,      Text::QuestOpenPlanet,
    Text::QuestSpaceSearch,     Text::QuestOpenBoxes,        Text::QuestLevelManagers,     Text::QuestSecondPlanetDrill,
    Text::QuestBuildLaboratory, Text::QuestResearch,         Text::QuestFourthPlanetDepth, Text::QuestBuildRefinery,
    Text::QuestRefine,          Text::QuestStockRareMineral, Text::QuestOpenLastPlanet,    Text::QuestLastPlanetDepth,
};

constexpr Text textAfter(Text first, int offset) {
    return static_cast<Text>(static_cast<int>(first) + offset);
}

// `slot` is the place in the opening order; slot 8 names what lies beyond the last planet.
constexpr Text planetName(int slot) {
    return textAfter(Text::FirstPlanetName, slot);
}

constexpr Text managerName(int manager) {
    return textAfter(Text::FirstManagerName, manager);
}

constexpr Text managerDescription(int manager) {
    return textAfter(Text::FirstManagerInfo, manager);
}

constexpr Text resourceName(int resource) {
    return textAfter(Text::FirstResourceName, resource);
}

// Heads, bodies and coolers of one class share a name. Items count from 0.
constexpr Text drillName(int item) {
    return textAfter(Text::FirstDrillName, item);
}

constexpr Text elevatorName(int item) {
    return textAfter(Text::FirstElevatorName, item);
}

constexpr Text toolName(int item) {
    return textAfter(Text::FirstToolName, item);
}

constexpr Text vehicleName(int item) {
    return textAfter(Text::FirstVehicleName, item);
}

constexpr Text minerName(int picture) {
    return textAfter(Text::FirstMinerName, picture);
}

constexpr Text miniGameMissionTitle(int tier) {
    return textAfter(Text::FirstMissionTitleMiniGame, tier);
}

// The news texts lie in two runs of numbers.
inline constexpr int kFirstLaterNewsKind = 8;

constexpr Text newsTitle(int kind) {
    return kind < kFirstLaterNewsKind ? textAfter(Text::FirstNewsTitle, kind)
                                      : textAfter(Text::FirstLaterNewsTitle, kind - kFirstLaterNewsKind);
}

constexpr Text newsContent(int kind) {
    return kind < kFirstLaterNewsKind ? textAfter(Text::FirstNewsContent, kind)
                                      : textAfter(Text::FirstLaterNewsContent, kind - kFirstLaterNewsKind);
}
