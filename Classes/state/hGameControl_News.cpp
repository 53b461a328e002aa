// The drawing of news, and the multipliers that a running news sets.
#include "state/hGameControl.h"

#include "engine/platform/Random.h"
#include "state/Ports.h"
#include "state/hGameData.h"

namespace {

using Popup = _popupKind;

// How a news shows in the popups.
enum class Shown {
    Nowhere,
    Badge,         // a badge on the popup's figures
    Table,         // the list's prices are redrawn when it starts
    TableBothWays, // and again when it ends
};

struct NewsRule {
    int sign;
    int lowestPercent;
    int highestPercent;
    int factorSlot;
    int lowestFloor; // early in the game, a news waits until the player has met what it changes
    Shown shown;
    Popup popup;
};

constexpr EnumArray<NewsKind, NewsRule, kNewsKindCount> kNewsRules = {{{
    {+1, 50, 100, 0, 1, Shown::TableBothWays, Popup::ResourceSell}, // SellPriceUp
    {-1, 10, 50, 0, 1, Shown::TableBothWays, Popup::ResourceSell},  // SellPriceDown
    {+1, 50, 100, 1, 1, Shown::Badge, Popup::DrillHead},            // DrillPowerUp
    {-1, 10, 50, 1, 1, Shown::Badge, Popup::DrillHead},             // DrillPowerDown
    {+1, 50, 100, 2, 1, Shown::Badge, Popup::Unit},                 // MineSpeedUp
    {-1, 10, 50, 2, 1, Shown::Badge, Popup::Unit},                  // MineSpeedDown
    {+1, 10, 50, 3, 1, Shown::Nowhere, Popup::None},                // MoreDebris
    {+1, 50, 100, 4, 20, Shown::Nowhere, Popup::None},              // MoreChests
    {-1, 10, 30, 5, 15, Shown::TableBothWays, Popup::BonusBox},     // ExchangeCheaper
    {+1, 10, 30, 5, 15, Shown::TableBothWays, Popup::BonusBox},     // ExchangeDearer
    {-1, 5, 20, 6, 3, Shown::TableBothWays, Popup::Equip},          // EquipCheaper
    {-1, 5, 20, 7, 3, Shown::Table, Popup::Elevator},               // ElevatorCheaper
    {-1, 5, 20, 8, 10, Shown::Table, Popup::DrillHead},             // DrillHeadCheaper
    {-1, 5, 20, 9, 10, Shown::Table, Popup::DrillBody},             // DrillBodyCheaper
    {-1, 5, 20, 10, 10, Shown::Table, Popup::DrillTail},            // DrillTailCheaper
    {-1, 5, 20, 11, 8, Shown::Table, Popup::Car},                   // CarCheaper
    {+1, 5, 20, 6, 3, Shown::TableBothWays, Popup::Equip},          // EquipDearer
    {+1, 5, 20, 7, 3, Shown::Table, Popup::Elevator},               // ElevatorDearer
    {+1, 5, 20, 8, 10, Shown::Table, Popup::DrillHead},             // DrillHeadDearer
    {+1, 5, 20, 9, 10, Shown::Table, Popup::DrillBody},             // DrillBodyDearer
    {+1, 5, 20, 10, 10, Shown::Table, Popup::DrillTail},            // DrillTailDearer
    {+1, 5, 20, 11, 8, Shown::Table, Popup::Car},                   // CarDearer
    {+1, 10, 30, 12, 3, Shown::Nowhere, Popup::None},               // MoraleUp
    {-1, 10, 30, 12, 3, Shown::Nowhere, Popup::None},               // MoraleDown
}}};

constexpr int kGoodNewsSeconds = 600;
constexpr int kBadNewsSeconds = 1800;
constexpr int64_t kLastEarlyFloor = 29;
constexpr int kMaxEarlyDraws = 31;
constexpr int kSecondsPerRoll = 60;
// In percent, after one minute without news, two minutes, and so on. Later no roll is needed.
constexpr std::array kNewsChance = {25, 40, 60, 80, 100};

const NewsRule* findRule(NewsKind kind) {
    return toInt(kind) >= 0 && toInt(kind) < kNewsKindCount ? &kNewsRules[kind] : nullptr;
}

NewsKind drawNewsKind(int64_t startPlanetFloor) {
    for (int draw = 0; draw < kMaxEarlyDraws; ++draw) {
        const auto kind = static_cast<NewsKind>(engine::random().uniform(0, kNewsKindCount - 1));
        if (startPlanetFloor > kLastEarlyFloor ||
            (hGameData::getInstance()->isNewsGoodAndBad(kind) && kNewsRules[kind].lowestFloor <= startPlanetFloor))
            return kind;
    }
    return NewsKind::DrillPowerUp;
}

void refreshFigures(Popup family) {
    if (family == Popup::Unit)
        port<PopupPort>().resetUnitInfo(false);
    else
        port<PopupPort>().resetDrillInfo(false);
}

} // namespace

void hGameControl::tickNews() {
    if (newsKind != NewsKind::None) {
        if (--newsTimeLeft > 0)
            port<HudPort>().updateNewsTimePannel();
        else
            port<HudPort>().removeNewsPannel();
        return;
    }
    if (++newsWaitTicks % kSecondsPerRoll != 0)
        return;
    const int minutes = newsWaitTicks / kSecondsPerRoll;
    if (minutes > std::ssize(kNewsChance) || engine::random().uniform(0, 99) < kNewsChance[minutes - 1])
        setNewsReNew();
}

void hGameControl::setNewsReNew() {
    newsKind = drawNewsKind(getFloor(kStartPlanet));
    const NewsRule& rule = kNewsRules[newsKind];
    newsPercent = rule.sign * engine::random().uniform(rule.lowestPercent, rule.highestPercent);

    const auto* data = hGameData::getInstance();
    const bool good = data->isNewsGoodAndBad(newsKind);
    newsTimeLeft = good ? kGoodNewsSeconds : kBadNewsSeconds;
    data->getBonusReckoning(good ? BonusCard::GoodNewsTime : BonusCard::BadNewsTime, newsTimeLeft);
    port<HudPort>().createNewsPannel();
}

float hGameControl::getNewsFactor() const {
    return 1.0f + static_cast<float>(newsPercent) / 100.0f;
}

void hGameControl::setNewsInfoReNew(float factor) {
    // More chests means a shorter wait for each: the percent alone is the share of the wait that is left.
    if (const NewsRule* rule = findRule(newsKind))
        newsFactor[rule->factorSlot] = newsKind == NewsKind::MoreChests ? factor - 1 : factor;
}

float hGameControl::getNewsState(NewsKind kind) const {
    const NewsRule* rule = findRule(kind);
    return rule ? newsFactor[rule->factorSlot] : 0;
}

void hGameControl::addNewsEffect() {
    const NewsRule* rule = findRule(newsKind);
    if (!rule || rule->shown == Shown::Nowhere)
        return;
    if (rule->shown == Shown::Badge) {
        refreshFigures(rule->popup);
        port<PopupPort>().addNewsBadge(rule->popup, rule->sign > 0);
    } else {
        port<PopupPort>().reloadNewsTable(rule->popup);
    }
}

void hGameControl::destroyNewsEffect() {
    const NewsRule* rule = findRule(newsKind);
    if (rule && rule->shown == Shown::Badge) {
        refreshFigures(rule->popup);
        port<PopupPort>().removeNewsBadge(rule->popup);
    } else if (rule && rule->shown == Shown::TableBothWays) {
        port<PopupPort>().reloadNewsTable(rule->popup);
    }
}

void hGameControl::activateNews() {
    setNewsInfoReNew(getNewsFactor());
    addNewsEffect();
    gameData_Save(_saveGameDataKind::News);
}

void hGameControl::endNews() {
    // The multiplier goes first, or the popups would be redrawn with the figures of the news.
    newsFactor.fill(1.0f);
    destroyNewsEffect();
    newsWaitTicks = 0;
    newsTimeLeft = 0;
    newsKind = NewsKind::None;
    newsPercent = 0;
    gameData_Save(_saveGameDataKind::News);
}
