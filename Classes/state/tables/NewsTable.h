// The fixed facts of each kind of news: whether it is good, how strong, which figure it changes and where it shows.
#pragma once

#include "state/Kinds.h"

// A place in hGameControl::newsFactor. A good news and its bad twin share one.
enum class NewsFigure {
    SellPrice = 0,
    DrillPower = 1,
    MineSpeed = 2,
    DebrisChance = 3,
    ChestWait = 4,
    ExchangePrice = 5,
    EquipPrice = 6,
    ElevatorPrice = 7,
    DrillHeadPrice = 8,
    DrillBodyPrice = 9,
    DrillTailPrice = 10,
    CarPrice = 11,
    Morale = 12,
};

// How a news shows in its popup.
enum class NewsShown {
    Nowhere,
    Badge, // a badge on the popup's figures
    Table, // the list's prices are redrawn when it starts and again when it ends
};

struct NewsRule {
    bool good;
    int mildestPercent; // both negative when the figure falls
    int strongestPercent;
    NewsFigure figure;
    int lowestFloor; // early in the game, a news waits until the player has met what it changes
    NewsShown shown = NewsShown::Nowhere;
    _popupKind popup = _popupKind::None;
};

// Null for a number that is no news.
const NewsRule* findNewsRule(NewsKind kind);
