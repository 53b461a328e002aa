// The figures that follow from the equipment: drill power, mining speed, storage, and a floor's hit points.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hGameData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Divisor between mining speed and yield: at a speed of 2500 a worked floor gives exactly the
// resource's listed rate per second, at 5000 twice that.
constexpr float kSpeedPerUnitYield = 2500.0f;
constexpr float kPercent = 100.0f;
constexpr int kManagerFactor = 2;
constexpr int kVideoBoosterFactor = 2;
constexpr int kRubyBoosterFactor = 4;

// The start planet's first floors are softer, so that a new player sees them break.
constexpr std::array<int64_t, 3> kFirstFloorsHp = {300, 700, 900};
// Start planet floors below this number, counted from 0, have reduced hit points.
constexpr int64_t kFirstFullHpFloor = 15;

// Grows in proportion to the lab level, so a row at level 0 adds nothing.
float labValue(const PlayerState& player, LabRow row, float scale = 1.0f) {
    return scale * hGameData::getInstance()->labData[row].addAbility * static_cast<float>(player.advanceLab[row]);
}

// A floor's hit points are the product of two parabolas over its number.
struct Parabola {
    float square;
    float linear;
    float constant = 0;

    // Converted to an integer here, before getFroolHp multiplies the two curves. At x = 10 the
    // sums are about 199.97 for the volume and 67.75 for the hardness, and the fractions do not
    // reach the product.
    int64_t at(float x) const { return saturate<int64_t>(linear * x + square * (x * x) + constant); }
};

constexpr Parabola kRockVolume{.square = 0.014715f, .linear = 19.85f};
constexpr Parabola kRockHardness{.square = 0.000502034f, .linear = 0.87f, .constant = 59};

// Any kind other than None and RubyX4 gets the video factor.
int boosterFactor(BoosterKind kind) {
    if (kind == BoosterKind::None)
        return 1;
    return kind == BoosterKind::RubyX4 ? kRubyBoosterFactor : kVideoBoosterFactor;
}

// Turns factors into the extra they give: a manager factor of 2 shows as 100, a factor of 1 as 0.
// News is rounded because a float such as 1.1 less 1 is not exactly 0.1. The booster is left at
// its default for getPowerInfo to fill.
BonusPercents toPercents(float cardEffect, float newsFactor, int managerFactor) {
    return {.card = cardEffect * kPercent,
            .news = std::round((newsFactor - 1) * kPercent),
            .manager = static_cast<float>(managerFactor - 1) * kPercent};
}

} // namespace

// Mining speed and drill power read the factors stored here, not the timers, so a manager's start
// or end has no effect on them until this runs again.
void hGameControl::checkManagerBuff() {
    const auto works = [this](ManagerKind manager) { return managerInfo[manager].timeLeft > 0; };
    managerBuff1 = works(ManagerKind::Mine);
    managerBuff2 = works(ManagerKind::Exploration);
    managerMineFactor = works(ManagerKind::Unit) ? kManagerFactor : 1;
    managerPowerFactor = works(ManagerKind::Drill) ? kManagerFactor : 1;
}

// Refreshes one stored lab figure from the current lab level. The getters for power and storage
// call it before they read the field, so a lab upgrade counts at once; it is also why they cannot
// be const.
void hGameControl::resetAdvanceLabInfo(LabRow row) {
    switch (row) {
    case LabRow::Car:
        labCapacity = saturate<int64_t>(labValue(*this, row));
        break;
    case LabRow::Equip:
        labEquipMining = labValue(*this, row);
        break;
    case LabRow::Elevator:
        labElevatorMining = labValue(*this, row);
        break;
    case LabRow::DrillHead:
        labDrillPow = saturate<int64_t>(labValue(*this, row));
        break;
    case LabRow::DrillBody:
        labBodyPow = saturate<int64_t>(labValue(*this, row));
        break;
    case LabRow::Cooler:
        labCoolerPow = labValue(*this, row);
        break;
    }
}

float hGameControl::getPartAbility(_popupKind kind, _planetKind planet) const {
    return hGameData::getInstance()->getAbility(kind, getState(kind, StateField::Item, planet), getNowLv(kind, planet));
}

// Without withUpgrade the result is the lab's share alone, not the drill head's. The body and
// cooler getters follow the same pattern.
int64_t hGameControl::getDrillPow(_planetKind planet, bool withUpgrade) {
    resetAdvanceLabInfo(LabRow::DrillHead);
    if (!withUpgrade)
        return labDrillPow;
    return saturate<int64_t>(getPartAbility(_popupKind::DrillHead, planet) + static_cast<float>(labDrillPow));
}

int64_t hGameControl::getBodyPow(_planetKind planet, bool withUpgrade) {
    resetAdvanceLabInfo(LabRow::DrillBody);
    if (!withUpgrade)
        return labBodyPow;
    return saturate<int64_t>(getPartAbility(_popupKind::DrillBody, planet) + static_cast<float>(labBodyPow));
}

float hGameControl::getCoolerPow(_planetKind planet, bool withUpgrade) {
    resetAdvanceLabInfo(LabRow::Cooler);
    return withUpgrade ? getPartAbility(_popupKind::DrillTail, planet) + labCoolerPow : labCoolerPow;
}

int64_t hGameControl::getMaxPower(_planetKind planet) {
    const auto* data = hGameData::getInstance();
    const auto parts = static_cast<float>(saturatingAdd(getDrillPow(planet, true), getBodyPow(planet, true)));
    // The cooler multiplies the sum of head and body. With a cooler of 1.5, parts of 100 and 60
    // and the manager's factor of 2 this gives 480. The card then acts on that figure, the booster
    // on the result, and the news last. Saturating steps keep a huge value at the limit instead of
    // letting it wrap.
    auto power = saturate<int64_t>(getCoolerPow(planet, true) * parts * static_cast<float>(managerPowerFactor));
    data->getBonusReckoning(BonusCard::DrillPower, power);
    power = saturatingMultiply(power, boosterFactor(boosterKind[resolvePlanet(planet)]));
    data->getNewsReckoning(NewsKind::DrillPowerUp, power);
    return power;
}

// Counts up to the first slot without a level, so hired miners must fill the slots from the front:
// one behind a gap would not be counted. With no empty slot the result is the full size.
int hGameControl::getUnitNum(_planetKind planet) const {
    const auto& units = unitInfo[resolvePlanet(planet)];
    return static_cast<int>(std::ranges::find(units, kNoLevel, &_unitInfo::level) - units.begin());
}

int64_t hGameControl::getUnitMining(_planetKind planet) const {
    int64_t sum = 0;
    for (int slot = 0, hired = getUnitNum(planet); slot < hired; ++slot)
        sum += hGameData::getStatus(slot, unitInfo[resolvePlanet(planet)][slot].level);
    return sum;
}

float hGameControl::getEquipMining(_planetKind planet, bool withUpgrade) {
    // Computed directly and not through resetAdvanceLabInfo, since the lab's share needs the same
    // kMiningScale as the part's before the two are added. The elevator does likewise.
    labEquipMining = labValue(*this, LabRow::Equip, kMiningScale);
    return withUpgrade ? labEquipMining + kMiningScale * getPartAbility(_popupKind::Equip, planet) : labEquipMining;
}

float hGameControl::getElevatorMining(_planetKind planet, bool withUpgrade) {
    labElevatorMining = labValue(*this, LabRow::Elevator, kMiningScale);
    return withUpgrade ? labElevatorMining + kMiningScale * getPartAbility(_popupKind::Elevator, planet)
                       : labElevatorMining;
}

float hGameControl::getMineSpeed(_planetKind planet) {
    const auto* data = hGameData::getInstance();
    // A pure product, so a planet without miners has speed 0 whatever its equipment.
    float speed = static_cast<float>(getUnitMining(planet)) * getEquipMining(planet, true) *
                  getElevatorMining(planet, true) * static_cast<float>(managerMineFactor);
    data->getBonusReckoning(BonusCard::MiningSpeed, speed);
    data->getNewsReckoning(NewsKind::MineSpeedUp, speed);
    return speed;
}

// What the planet's miners bring up in one second.
PerResource<double> hGameControl::getYields(_planetKind planet, int64_t workedFloors) {
    // With a speed of 5000 the step is 2, so a rate of 0.1 over 3 worked floors yields 0.6 a
    // second.
    const double step = getMineSpeed(planet) / kSpeedPerUnitYield;
    PerResource<double> yields{};
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        const _resourceInfo& info = hGameData::getInstance()->resourceInfo[resource];
        // Tests the depth the planet has reached, not workedFloors: a resource that starts at
        // floor 10 counts from floor 10 on, even if the caller asks for a single floor. The others
        // stay at 0.
        if (info.firstFloor[planet] <= getFloor(planet))
            yields[resource] = info.rate[planet] * static_cast<double>(workedFloors) * step;
    }
    return yields;
}

BonusPercents hGameControl::getMineInfo() const {
    return toPercents(bonusInfo[BonusCard::MiningSpeed].effect, getNewsState(NewsKind::MineSpeedUp), managerMineFactor);
}

BonusPercents hGameControl::getPowerInfo() const {
    auto percents =
        toPercents(bonusInfo[BonusCard::DrillPower].effect, getNewsState(NewsKind::DrillPowerUp), managerPowerFactor);
    percents.booster = boosterTime[nowPlanetKind] > 0 ? kPercent : 0;
    return percents;
}

int64_t hGameControl::gettotalLoadage(bool withCar) {
    resetAdvanceLabInfo(LabRow::Car);
    if (!withCar)
        return labCapacity;
    const auto* data = hGameData::getInstance();
    float capacity = data->partCost[CostKind::Car][carInfo.item].ability;
    // The card acts on the car's own storage; the lab's is added afterwards and not enlarged. If
    // the card turns 1000 into 1100, a lab share of 200 makes 1300.
    data->getBonusReckoning(BonusCard::Storage, capacity);
    return saturate<int64_t>(capacity + static_cast<float>(labCapacity));
}

int64_t hGameControl::getLoadage_Now() const {
    // Sums the fractions too, unlike getWholeUnitsStored, which cuts each amount first: two
    // resources at 0.6 count as 1.2 before the conversion here and as 0 there.
    return saturate<int64_t>(std::accumulate(resourceNum.begin(), resourceNum.end(), 0.0));
}

void hGameControl::addResource(_resourceKind resource, double amount) {
    // Just gains move the quest; a negative amount lowers the stock, which stops at 0, without
    // undoing progress.
    if (resource == kFirstResource && amount > 0)
        checkMainQuest(_questKind::MineFirstResource, saturate<int64_t>(amount), true);
    resourceNum[resource] = std::max(0.0, resourceNum[resource] + amount);
}

void hGameControl::setResourceNum(_resourceKind resource, double value, bool add, bool save) {
    if (add)
        addResource(resource, value);
    else
        resourceNum[resource] = value;
    // Selling comes before the save, so the stored amounts are those left after it. With save off
    // the caller must save, as claimRestReward and prepayRestReward do after restResourceAdd.
    checkAutoSell(resource);
    if (save)
        gameData_Save(_saveGameDataKind::Resources);
}

// True when it earned anything.
bool hGameControl::autoSell(_resourceKind trigger) {
    // Needs the inventory manager at work. A locked trigger stops the whole sale, while an
    // unlocked one sells every unlocked resource, not just itself. kAllResources is tested first
    // because it stands for no single resource and must not index sellLock.
    if (managerInfo[ManagerKind::Inventory].timeLeft <= 0 || (trigger != kAllResources && sellLock[trigger]))
        return false;
    int64_t gain = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        if (sellLock[resource] || resourceNum[resource] == 0)
            continue;
        const auto units = static_cast<float>(saturate<int64_t>(resourceNum[resource]));
        gain = saturatingAdd(gain, saturate<int64_t>(hGameData::getInstance()->getResourceCost(resource) * units));
        resourceNum[resource] = 0;
    }
    if (gain == 0)
        return false;
    coin = saturatingAdd(coin, gain);
    // The coins are not saved here; the flag notes that a sale is still to be written.
    saleUnsaved_ = true;
    return true;
}

// Redraws the money display just when a sale earned something, as this runs on each change of a
// resource.
void hGameControl::checkAutoSell(_resourceKind resource) {
    if (autoSell(resource))
        port<HudPort>().resetPayPannel();
}

int64_t hGameControl::getFroolHp(int n) {
    const auto x = static_cast<float>(n);
    return saturatingMultiply(kRockVolume.at(x), kRockHardness.at(x));
}

int64_t hGameControl::getFloorHp(_planetKind planet, int64_t floor) {
    // Floors count from 0 but the curves from 1, so floor 9 is reckoned at x = 10.
    const int64_t hp = getFroolHp(saturate<int>(floor + 1));
    if (planet != kStartPlanet || floor < 0 || floor >= kFirstFullHpFloor)
        return hp;
    // On the start planet floors 0 to 2 have 300, 700 and 900, floors 3 to 14 half the curve, and
    // floor 15 the full value. The check above has ruled out negative floors, so the index stays
    // within the table.
    return floor < std::ssize(kFirstFloorsHp) ? kFirstFloorsHp[floor] : hp / 2;
}

void hGameControl::setFloorInfo(_planetKind planet, int64_t floor) {
    planet = resolvePlanet(planet);
    // A floor begins unbroken, with hp equal to maxHp. Nothing is saved here; that is left to the
    // caller.
    const int64_t hp = getFloorHp(planet, floor);
    deepInfo[planet] = {floor, hp, hp};
}

float hGameControl::getPercent() const {
    const _deepInfo& deep = deepInfo[nowPlanetKind];
    // Guards the division for a floor without hit points. Otherwise the result is the share
    // already broken: 225 left of 300 gives 25.
    if (deep.maxHp <= 0)
        return 0;
    return static_cast<float>(deep.maxHp - deep.hp) / static_cast<float>(deep.maxHp) * kPercent;
}

void hGameControl::setPercent(float percent) {
    _deepInfo& deep = deepInfo[nowPlanetKind];
    // Changes the hit points by a share of maxHp instead of setting them, and a negative percent
    // does damage: with 200 of 300 left, -50 leaves 50, and -100 would give -100, which is raised
    // to 0 below.
    const float hp = static_cast<float>(deep.maxHp) / kPercent * percent + static_cast<float>(deep.hp);
    deep.hp = std::max<int64_t>(0, saturate<int64_t>(hp));
    gameData_Save(_saveGameDataKind::DeepInfo, nowPlanetKind);
}
