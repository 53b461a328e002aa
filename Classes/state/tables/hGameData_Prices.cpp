// Prices and rates: rubies in gold, minerals, managers, miners and space searches.
#include "state/hGameData.h"

#include "engine/platform/Random.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"
#include "state/hGameControl.h"

#include <algorithm>
#include <cmath>

namespace {

// The mines together are worth so much gold by their depths, and that worth buys so many rubies.
constexpr double kWorthPerFloorSquared = 7.4f;
constexpr double kWorthPerFloor = 63;
constexpr float kRubiesPerWorth = 10;
constexpr int64_t kLowestGoldPerRuby = 100;
constexpr float kResourceMarkup = 10; // rubies buy a resource at ten times its sell price
constexpr float kFewestResourcesPerRuby = 0.00001f;
constexpr std::array<int64_t, kGoldPackCount> kGoldPackRubies = {900, 1500, 3300, 10800, 19500, 45000};

constexpr std::array<int, kUnitSlotCount> kUnitBaseStatus = {90, 95, 100, 105, 110};
constexpr float kUnpricedLevelGrowth = 2.1f;

constexpr std::array<int, kResourceCount> kLandTiles = {0, 0,  0, 3, 2, 6, 11, 4, 10, 6,  10, 5,
                                                        8, 12, 9, 7, 5, 5, 14, 7, 11, 12, 15};

struct SpaceSearch {
    int minutes;
    int fewestRubies;
    int mostRubies;
};

// In opening order.
constexpr std::array<SpaceSearch, kPlanetCount> kSpaceSearches = {{
    {60, 40, 50},
    {90, 73, 89},
    {120, 112, 140},
    {150, 160, 200},
    {180, 217, 269},
    {210, 280, 350},
    {240, 352, 440},
    {300, 480, 600},
}};

const SpaceSearch& spaceSearchOf(_planetKind planet) {
    return kSpaceSearches[planetSlot(hGameControl::getInstance()->resolvePlanet(planet))];
}

// Planets not yet opened count too, with their floor of -1.
int64_t depthWorth(const hGameControl& game) {
    int64_t worth = 0;
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        const auto floor = static_cast<double>(game.getFloor(planet));
        const double planetWorth = floor * floor * kWorthPerFloorSquared + floor * kWorthPerFloor;
        worth = saturate<int64_t>(planetWorth + static_cast<double>(worth));
    }
    return worth;
}

// One leading digit and zeros, a little below the value: 12,345 gives 10,000 and 999 gives 600.
int64_t roundRate(int64_t rate) {
    if (rate < 10)
        return rate;
    int64_t magnitude = 10;
    while (rate / magnitude >= 10)
        magnitude *= 10;
    return magnitude * (rate / (magnitude / 10 + 5) / 10);
}

} // namespace

int64_t hGameData::getRubyPerCoin() const {
    const auto rate = saturate<int64_t>(static_cast<float>(depthWorth(*hGameControl::getInstance())) / kRubiesPerWorth);
    return std::max(roundRate(rate), kLowestGoldPerRuby);
}

float hGameData::getRubyPerResource(_resourceKind resource) const {
    const float price = getResourceCost(resource) * kResourceMarkup;
    // A resource whose row is missing has no price, and must not be had without limit.
    if (price <= 0 || !std::isfinite(price))
        return kFewestResourcesPerRuby;
    return std::max(static_cast<float>(getRubyPerCoin()) / price, kFewestResourcesPerRuby);
}

int64_t hGameData::getCoin(int pack) const {
    return saturatingMultiply(getRubyPerCoin(), kGoldPackRubies[pack]);
}

float hGameData::getResourceCost(_resourceKind resource) const {
    const auto refineryLevel = static_cast<float>(hGameControl::getInstance()->purification[resource]);
    float price = resourceInfo[resource].cost + purificationData[resource].addPrice * refineryLevel;
    getNewsReckoning(NewsKind::SellPriceUp, price);
    getBonusReckoning(BonusCard::SellPrice, price);
    return price;
}

int64_t hGameData::getCompoundPrice(int64_t basePrice, int level) {
    int64_t price = basePrice;
    for (int gained = 0; gained < level; ++gained) {
        const int64_t raised = saturatingAdd(price, price / 10);
        if (raised == price) // too small to grow, or as large as it can be
            break;
        price = raised;
    }
    return price;
}

int hGameData::getManagerTime(ManagerKind manager) const {
    const _managerData& row = managerData[manager];
    const int64_t level = hGameControl::getInstance()->managerInfo[manager].level;
    return saturate<int>(row.workTime + level * row.timePerLevel);
}

int64_t hGameData::getManagerUpgreadcost(ManagerKind manager) const {
    return getCompoundPrice(managerData[manager].upgradeCost, hGameControl::getInstance()->managerInfo[manager].level);
}

int64_t hGameData::getPayment(int slot, int level) const {
    if (slot < 0 || slot >= kUnitSlotCount)
        return 0;
    const _planetKind planet = hGameControl::getInstance()->nowPlanetKind;
    const _unitData& unit = unitData[planet][slot];
    if (level <= kHireLevel)
        return unit.hireCost;
    // The very first level is on the house: a lesson has the player train it.
    if (planet == kStartPlanet && slot == 0 && level == 0)
        return 0;

    constexpr int kLastPricedLevel = kPricedUnitLevels - 1;
    constexpr auto kBeyondAnyBalance = 0x1p70f;
    auto price = static_cast<float>(unit.payment[std::min(level, kLastPricedLevel)]);
    for (int beyond = kLastPricedLevel; beyond < level && price > 0 && price < kBeyondAnyBalance; ++beyond)
        price *= kUnpricedLevelGrowth;
    getBonusReckoning(BonusCard::MinerPrice, price);
    return saturate<int64_t>(price);
}

int hGameData::getStatus(int slot, int level) {
    return saturatingAdd(kUnitBaseStatus[slot], level);
}

int hGameData::getLandTile(_resourceKind resource) {
    return isResource(resource) ? kLandTiles[resource] : 0;
}

int hGameData::getSpaceSearchTime(_planetKind planet) const {
    int seconds = spaceSearchOf(planet).minutes * kSecondsPerMinute;
    getBonusReckoning(BonusCard::SpaceSearchTime, seconds);
    return seconds;
}

int64_t hGameData::getSpaceSearchReward(_planetKind planet) const {
    const SpaceSearch& search = spaceSearchOf(planet);
    int64_t rubies = engine::random().uniform(search.fewestRubies, search.mostRubies);
    getBonusReckoning(BonusCard::SpaceSearchReward, rubies);
    return rubies;
}
