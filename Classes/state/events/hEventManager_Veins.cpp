// Vein disturbances: when one starts, what it pays and what it costs to end.
#include "state/hEventManager.h"

#include "engine/platform/Random.h"
#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// By the rolls that failed in a row.
constexpr std::array<int, kMaxVeinMisses + 1> kVeinPercents = {
    0, 0, 0, 0, 0, 1, 2, 3, 5, 7, 9, 12, 14, 17, 20, 24, 28, 32, 35, 40, 45, 50, 55, 60, 65, 75, 80, 85, 95, 100};
// The other 70 percent of veins are coin veins.
constexpr int kRubyVeinPercent = 30;

struct VeinTerms {
    float reward; // rubies; a coin vein pays their worth in gold
    int rubiesToEnd;
    int videoPercent;
};

struct DepthBracket {
    int firstFloor;
    VeinTerms coin;
    VeinTerms ruby;
};

// Rows must stay in ascending order of firstFloor, since termsOf keeps the last row that the floor
// has reached. The last row has no upper end.
constexpr DepthBracket kBrackets[] = {
    {0, {15, 30, 50}, {30, 60, 25}},        //
    {110, {22.5f, 45, 33}, {40, 80, 20}},   //
    {160, {30, 60, 25}, {50, 100, 14}},     //
    {210, {37.5f, 75, 17}, {60, 120, 13}},  //
    {260, {45, 90, 14}, {75, 150, 10}},     //
    {310, {52.5f, 105, 13}, {80, 160, 9}},  //
    {360, {60, 120, 12}, {90, 180, 8}},     //
    {410, {67.5f, 135, 11}, {100, 200, 7}}, //
    {460, {75, 150, 10}, {110, 220, 6}},    //
};

// Each share and its slow-down percent below describe one effect from two sides and must change
// together: 0.2 left is 80 percent lost.
constexpr float kCoinVeinPowerShare = 0.2f;
constexpr float kRubyVeinPowerShare = 0.1f;
constexpr float kCoinVeinSlowDownPercent = 80;
constexpr float kRubyVeinSlowDownPercent = 90;

// Floor 170, for example, passes the rows for 0, 110 and 160 but not 210, so a coin vein there
// pays 30 and costs 60 rubies to end.
const VeinTerms& termsOf(VeinKind kind, int64_t floor) {
    if (floor == hEventManager::kCurrentFloor)
        floor = hGameControl::getInstance()->getFloor();
    const DepthBracket* reached = &kBrackets[0];
    for (const DepthBracket& bracket : kBrackets)
        if (floor >= bracket.firstFloor)
            reached = &bracket;
    return kind == VeinKind::Coin ? reached->coin : reached->ruby;
}

} // namespace

bool hEventManager::hasVein(_planetKind planet) const {
    return veinInfo[hGameControl::getInstance()->resolvePlanet(planet)].veinKind != VeinKind::None;
}

// Returns true only when this roll starts a vein. While one runs, nothing is rolled, counted or
// saved.
bool hEventManager::checkVein(_planetKind planet) {
    hGameControl* game = hGameControl::getInstance();
    planet = game->resolvePlanet(planet);
    if (hasVein(planet))
        return false;

    // A reference, so the increment below lands in the saved state. The cap keeps it a valid
    // index: counts 0 to 4 give no chance, 5 gives 1 percent and 29 gives 100.
    int& misses = veinInfo[planet].missCount;
    const bool starts = engine::random().rollPercent(kVeinPercents[misses]);
    if (starts)
        startVein(planet);
    else
        misses = std::min(misses + 1, kMaxVeinMisses);
    // A failed roll is saved too, because the raised count decides the next chance.
    game->gameData_Save(_saveGameDataKind::Vein, planet);
    return starts;
}

// Saves nothing itself; checkVein does that afterwards. It expects a resolved planet, as it
// indexes veinInfo directly.
void hEventManager::startVein(_planetKind planet) {
    _veinInfo& vein = veinInfo[planet];
    vein.veinKind = engine::random().rollPercent(kRubyVeinPercent) ? VeinKind::Ruby : VeinKind::Coin;
    vein.downSpeed = getVeinPowerShare(vein.veinKind);

    // Only the field that matches the kind is written. The card then adjusts the stored amount in
    // place.
    int64_t& reward = vein.veinKind == VeinKind::Ruby ? vein.rubyReward : vein.coinReward;
    reward = getClearReward(vein.veinKind);
    hGameData::getInstance()->getBonusReckoning(BonusCard::VeinReward, reward);

    if (planet == hGameControl::getInstance()->nowPlanetKind)
        port<HudPort>().createVein(planet);
}

// If the card cuts a coin vein's loss from 0.8 to 0.6, the result is 0.2 + 0.2 = 0.4.
float hEventManager::getVeinPowerShare(VeinKind kind) {
    const float share = kind == VeinKind::Coin ? kCoinVeinPowerShare : kRubyVeinPowerShare;
    // The bonus card shrinks the power that is lost, as the panel shows it, and not the power that is left.
    const float lost = 1 - share;
    float lostWithCard = lost;
    hGameData::getInstance()->getBreakReckonIng(lostWithCard);
    return share + (lost - lostWithCard);
}

// With a rate of 1000, a coin reward of 22.5 comes to 22500 gold. The bonus card is not applied
// here but in startVein.
int64_t hEventManager::getClearReward(VeinKind kind, int64_t floor) {
    const float rubies = termsOf(kind, floor).reward;
    const float rate = kind == VeinKind::Coin ? static_cast<float>(hGameData::getInstance()->getRubyPerCoin()) : 1;
    return saturate<int64_t>(rubies * rate);
}

int hEventManager::getNeedRuby(VeinKind kind, int64_t floor) {
    return termsOf(kind, floor).rubiesToEnd;
}

int hEventManager::getADSubPer(VeinKind kind, int64_t floor) {
    return termsOf(kind, floor).videoPercent;
}

std::string hEventManager::getVeinDownSpeed(VeinKind kind) {
    // Not const, because the card reckoning changes it in place. Left at 80, it reads "-80.00%".
    float percent = kind == VeinKind::Coin ? kCoinVeinSlowDownPercent : kRubyVeinSlowDownPercent;
    hGameData::getInstance()->getBreakReckonIng(percent);
    return fmt::format("-{:.2f}%", percent);
}
