/*
 * Holds one fixed rule for each kind of news and looks it up by kind. The table is constant, so a
 * pointer handed out stays valid and needs no freeing.
 */
#include "state/tables/NewsTable.h"

namespace {

using enum NewsFigure;

// Good means good for the player, not a rising figure: equipment 5 to 20 percent cheaper is good,
// while a debris chance 10 to 50 percent higher is bad.
constexpr bool kGood = true;
constexpr bool kBad = false;

// In the order of NewsKind.
constexpr EnumArray<NewsKind, NewsRule, kNewsKindCount> kNewsRules = {{{
    {kGood, 50, 100, SellPrice, 1},       {kBad, -10, -50, SellPrice, 1},       {kGood, 50, 100, DrillPower, 1},
    {kBad, -10, -50, DrillPower, 1},      {kGood, 50, 100, MineSpeed, 1},       {kBad, -10, -50, MineSpeed, 1},
    {kBad, 10, 50, DebrisChance, 1},      {kGood, 50, 100, ChestWait, 20},      {kGood, -10, -30, ExchangePrice, 15},
    {kBad, 10, 30, ExchangePrice, 15},    {kGood, -5, -20, EquipPrice, 3},      {kGood, -5, -20, ElevatorPrice, 3},
    {kGood, -5, -20, DrillHeadPrice, 10}, {kGood, -5, -20, DrillBodyPrice, 10}, {kGood, -5, -20, DrillTailPrice, 10},
    {kGood, -5, -20, CarPrice, 8},        {kBad, 5, 20, EquipPrice, 3},         {kBad, 5, 20, ElevatorPrice, 3},
    {kBad, 5, 20, DrillHeadPrice, 10},    {kBad, 5, 20, DrillBodyPrice, 10},    {kBad, 5, 20, DrillTailPrice, 10},
    {kBad, 5, 20, CarPrice, 8},           {kGood, 10, 30, Morale, 3},           {kBad, -10, -30, Morale, 3},
}}};

} // namespace

const NewsRule* findNewsRule(NewsKind kind) {
    // The range is tested before indexing, so callers can pass any number and test for null.
    return toInt(kind) >= 0 && toInt(kind) < kNewsKindCount ? &kNewsRules[kind] : nullptr;
}
