#include "state/tables/NewsTable.h"

namespace {

using enum NewsFigure;
using enum NewsShown;
using Popup = _popupKind;

constexpr bool kGood = true;
constexpr bool kBad = false;

// In the order of NewsKind.
constexpr EnumArray<NewsKind, NewsRule, kNewsKindCount> kNewsRules = {{{
    {kGood, 50, 100, SellPrice, 1, Table, Popup::ResourceSell},
    {kBad, -10, -50, SellPrice, 1, Table, Popup::ResourceSell},
    {kGood, 50, 100, DrillPower, 1, Badge, Popup::DrillHead},
    {kBad, -10, -50, DrillPower, 1, Badge, Popup::DrillHead},
    {kGood, 50, 100, MineSpeed, 1, Badge, Popup::Unit},
    {kBad, -10, -50, MineSpeed, 1, Badge, Popup::Unit},
    {kBad, 10, 50, DebrisChance, 1},
    {kGood, 50, 100, ChestWait, 20},
    {kGood, -10, -30, ExchangePrice, 15, Table, Popup::BonusBox},
    {kBad, 10, 30, ExchangePrice, 15, Table, Popup::BonusBox},
    {kGood, -5, -20, EquipPrice, 3, Table, Popup::Equip},
    {kGood, -5, -20, ElevatorPrice, 3, Table, Popup::Elevator},
    {kGood, -5, -20, DrillHeadPrice, 10, Table, Popup::DrillHead},
    {kGood, -5, -20, DrillBodyPrice, 10, Table, Popup::DrillBody},
    {kGood, -5, -20, DrillTailPrice, 10, Table, Popup::DrillTail},
    {kGood, -5, -20, CarPrice, 8, Table, Popup::Car},
    {kBad, 5, 20, EquipPrice, 3, Table, Popup::Equip},
    {kBad, 5, 20, ElevatorPrice, 3, Table, Popup::Elevator},
    {kBad, 5, 20, DrillHeadPrice, 10, Table, Popup::DrillHead},
    {kBad, 5, 20, DrillBodyPrice, 10, Table, Popup::DrillBody},
    {kBad, 5, 20, DrillTailPrice, 10, Table, Popup::DrillTail},
    {kBad, 5, 20, CarPrice, 8, Table, Popup::Car},
    {kGood, 10, 30, Morale, 3},
    {kBad, -10, -30, Morale, 3},
}}};

} // namespace

const NewsRule* findNewsRule(NewsKind kind) {
    return toInt(kind) >= 0 && toInt(kind) < kNewsKindCount ? &kNewsRules[kind] : nullptr;
}
