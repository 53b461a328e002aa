// The drawing of news, and the multipliers that a running news sets.
#include "state/hGameControl.h"

#include "engine/platform/Random.h"
#include "state/Ports.h"
#include "state/TimeUnits.h"
#include "state/hGameData.h"
#include "state/tables/NewsTable.h"

#include <algorithm>

namespace {

constexpr int kGoodNewsSeconds = 600;
constexpr int kBadNewsSeconds = 1800;
constexpr int64_t kLastEarlyFloor = 29;
constexpr int kMaxEarlyDraws = 31;
// In percent, after one minute without news, two minutes, and so on. Later no roll is needed.
constexpr std::array kNewsChance = {25, 40, 60, 80, 100};

int drawPercent(const NewsRule& rule) {
    const auto [lowest, highest] = std::minmax(rule.mildestPercent, rule.strongestPercent);
    return engine::random().uniform(lowest, highest);
}

NewsKind drawNewsKind(int64_t startPlanetFloor) {
    for (int draw = 0; draw < kMaxEarlyDraws; ++draw) {
        const auto kind = static_cast<NewsKind>(engine::random().uniform(0, kNewsKindCount - 1));
        const NewsRule& rule = *findNewsRule(kind);
        if (startPlanetFloor > kLastEarlyFloor || (rule.good && rule.lowestFloor <= startPlanetFloor))
            return kind;
    }
    return NewsKind::DrillPowerUp;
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
    if (++newsWaitTicks % kSecondsPerMinute != 0)
        return;
    const int minutes = newsWaitTicks / kSecondsPerMinute;
    if (minutes > std::ssize(kNewsChance) || engine::random().rollPercent(kNewsChance[minutes - 1]))
        setNewsReNew();
}

void hGameControl::setNewsReNew() {
    newsKind = drawNewsKind(getFloor(kStartPlanet));
    const NewsRule& rule = *findNewsRule(newsKind);
    newsPercent = drawPercent(rule);
    newsTimeLeft = rule.good ? kGoodNewsSeconds : kBadNewsSeconds;
    const BonusCard card = rule.good ? BonusCard::GoodNewsTime : BonusCard::BadNewsTime;
    hGameData::getInstance()->getBonusReckoning(card, newsTimeLeft);
    port<HudPort>().createNewsPannel();
}

float hGameControl::getNewsFactor() const {
    return 1.0f + static_cast<float>(newsPercent) / 100.0f;
}

void hGameControl::setNewsInfoReNew(float factor) {
    // More chests means a shorter wait for each: the percent alone is the share of the wait that is left.
    if (const NewsRule* rule = findNewsRule(newsKind))
        newsFactor[toInt(rule->figure)] = newsKind == NewsKind::MoreChests ? factor - 1 : factor;
}

float hGameControl::getNewsState(NewsKind kind) const {
    const NewsRule* rule = findNewsRule(kind);
    return rule ? newsFactor[toInt(rule->figure)] : 0;
}

// Both are called with the multiplier in force: set at the start, back to 1 at the end. The popups draw every figure
// that the news changes anew, so that none shows or charges what was in force before.
void hGameControl::addNewsEffect() {
    port<PopupPort>().showNewsFigures(newsKind);
}

void hGameControl::destroyNewsEffect() {
    port<PopupPort>().showNewsFigures(newsKind);
}

void hGameControl::activateNews() {
    setNewsInfoReNew(getNewsFactor());
    addNewsEffect();
    gameData_Save(_saveGameDataKind::News);
}

void hGameControl::endNews() {
    const SaveBatch batch(*this, WriteOrder::OptionsFirst);
    // The multiplier goes first, or the popups would be redrawn with the figures of the news.
    newsFactor.fill(1.0f);
    destroyNewsEffect();
    newsWaitTicks = 0;
    newsTimeLeft = 0;
    newsKind = NewsKind::None;
    newsPercent = 0;
    gameData_Save(_saveGameDataKind::News);
}
