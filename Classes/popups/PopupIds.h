// The codes of the popup manager's buttons, and the tags and z-orders of its parts.
#pragma once

// List rows and notices have codes of their own.
enum class PopupButton {
    Close = 0,
    Missions = 2,
    DrillHeadTab = 3,
    DrillBodyTab = 4,
    DrillTailTab = 5,
    UnitTab = 6,
    EquipTab = 7,
    ElevatorTab = 8,
    MusicIsOn = 9, // a switch carries the code of the state that it shows
    MusicIsOff = 10,
    EffectsAreOn = 11,
    EffectsAreOff = 12,
    CloudSave = 13,
    Review = 14,
    Help = 15,
    Gift = 16,
    Share = 19,
    Guide = 20,
    Privacy = 21,
    Achievements = 22,
    Leaderboards = 23,
    SignIn = 24,
    SignOut = 25,
    GoldTab = 26,
    RubyTab = 27,
    PackageTab = 28,
    AddRubies = 29,
    SellTab = 30,
    BuyTab = 31,
    CarTab = 32,
    ResourceInfo = 33,
    SellAll = 34,
    SellAllDouble = 35,
    BonusBoxTab = 40,
    BonusCardTab = 41,
    BoxOdds = 42,
    UnitSpec = 43,
    DrillSpec = 44,
    BuyNormalBox = 45,
    BuyNormalBoxes = 46,
    BuyRoyalBox = 47,
    BuyRoyalBoxes = 48,
    Trade = 49,
    CloseDeficient = 63,
};

enum class PopupTag {
    Table = 10,
    SellAllSum = 105,
    GoldTabCaption = 106,
    RubyTabCaption = 107,
    PackageTabCaption = 108,
    TabCaption = 109,
    PrivacyLayer = 110,
    UnitPicture = 112,
    KeyCount = 113,
    NormalBoxPanel = 115,
    RoyalBoxPanel = 116,
    Vehicle = 117, // its picture and its name
    Deficient = 200,
    MissingAmount = 201,
    MissingPrice = 202,
    NewsBadge = 208,
    SpecTooltip = 210,
    CardDialog = 213, // a card's level-up, or its exchange for rubies
    CardLevelUpEffect = 214,
    BonusPoints = 215,
    TradeDialog = 216,
    PackageContent = 217,
    LoadPanel = 218,
    FirstMissingButton = 400, // plus the column
    FirstFrame = 2000,        // plus hPopupManager::GetTagNum
};

// Inside the manager. The frames lie from FirstFrame up, in the order in which they were opened.
enum class PopupZ {
    FirstFrame = 2,
    KeyPanel = 10,
};

// Who closes a popup.
enum class CloseMode { Plain = 0, BackKey = 2 };
