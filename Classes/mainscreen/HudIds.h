// The codes of the main screen's buttons, the tags of its parts, and the small tables that go with them.
#pragma once

#include "state/Kinds.h"

enum class HudButton {
    Options = 0,
    ScrollToSurface = 1,
    ScrollToDrill = 2,
    AddCoin = 4,
    AddRuby = 5,
    MoreGames = 6,
    PlanetList = 7,
    News = 8,
    MainQuest = 9,
    RemoveBadNews = 10,
    SpeedVideo = 11,
    RubyVideo = 12,
    PackageShop = 13,
    Build = 15,
    Manager = 16,
    Car = 17,
    Unit = 18,
    Drill = 19,
    Mission = 20,
    VeinVideo = 21,
    VeinPanel = 22,
    VeinPay = 23,
    TutorialFocus = 25,
    TutorialOverlay = 26,
    CloseBox = 28,
    BuyNormalBox = 29,
    BuyNormalBoxes = 30,
    BuyRoyalBox = 31,
    BuyRoyalBoxes = 32,
    QuestReward = 33,
    FirstPlanet = 100, // plus the planet's number
};

constexpr HudButton planetButtonCode(_planetKind planet) {
    return static_cast<HudButton>(toInt(HudButton::FirstPlanet) + planet);
}

// Tags below the layer's own children, which state/MainTags.h names.
enum class HudTag {
    CurrentPlanetPicture = 13,
    PlanetPicture = 14,
    PlanetDepth = 15,
    NewsContent = 16,
    VeinVideoShare = 21,
    MissionBadge = 22,
    MissionCount = 23,
    PlanetBadge = 24,
    ManagerPanel = 27,
    ManagerPanelTip = 28,
    Lock = 40, // on a bottom button whose lesson is not done
    BottomMenu = 41,
    NewsRemoveButton = 42,
    QuestRewardButton = 46,
    QuestText = 47,
    QuestReward = 48,
    PlanetBackdrop = 49,
    QuestBackdrop = 50,
    SpeedTimer = 51,
    RubyTimer = 52,
    PlanetLockNotice = 53,
    FirstManagerIcon = 200, // plus the manager's number
};

// A full-screen presentation.
enum class _actionKind {
    BoxOdds = 0,
    ResourceInfo = 1,
    NormalBox = 2,
    NormalBoxes = 3, // the plurals deal eleven cards
    RoyalBox = 4,
    RoyalBoxes = 5,
    TradedCard = 6,
    TradedCards = 7,
};

// As the card class of a presentation: each card's class is drawn.
inline constexpr int kDrawnClass = -1;

struct BoxOffer {
    HudButton button;
    _actionKind action;
    int keys;
    int rubies;
};

inline constexpr std::array<BoxOffer, 4> kBoxOffers = {{
    {HudButton::BuyNormalBox, _actionKind::NormalBox, 1, 10},
    {HudButton::BuyNormalBoxes, _actionKind::NormalBoxes, 10, 100},
    {HudButton::BuyRoyalBox, _actionKind::RoyalBox, 0, 200},
    {HudButton::BuyRoyalBoxes, _actionKind::RoyalBoxes, 0, 2000},
}};

// A button of the bottom menu. It stays locked until the lesson that introduces it is done.
struct BottomButton {
    HudButton code;
    const char* picture;
    _tutorialKind lesson;
    const char* lockSkin;
};

inline constexpr const char* kLockSkeleton = "spine/btn_unlock";

// From left to right.
inline constexpr std::array<BottomButton, 6> kBottomButtons = {{
    {HudButton::Build, "game/game_btn_buildequip.webp", _tutorialKind::BuildMenu, "50km"},
    {HudButton::Manager, "game/game_btn_managerequip.webp", _tutorialKind::Managers, "30km"},
    {HudButton::Car, "game/game_btn_carequip.webp", _tutorialKind::Selling, "3km"},
    {HudButton::Unit, "game/game_btn_unitequip.webp", _tutorialKind::Selling, "3km"},
    {HudButton::Drill, "game/game_btn_drillequip.webp", _tutorialKind::DrillParts, "10km"},
    {HudButton::Mission, "game/game_btn_mission.webp", _tutorialKind::Missions, "empty"},
}};
