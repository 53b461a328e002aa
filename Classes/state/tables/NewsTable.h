// The fixed facts of each kind of news: whether it is good, how strong, and which figure it changes.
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

struct NewsRule {
    bool good;
    int mildestPercent; // both negative when the figure falls
    int strongestPercent;
    NewsFigure figure;
    int lowestFloor; // early in the game, a news waits until the player has met what it changes
};

// Null for a number that is no news.
const NewsRule* findNewsRule(NewsKind kind);
