// The bonus cards, and the random draws of boxes, experience and critical hits.
#include "state/hGameData.h"

#include "engine/platform/Random.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"

#include <algorithm>
#include <span>

namespace {

struct CardClass {
    int maxLevel;
    int rubiesPerLevel;
    int cardsPerLevel;
    int bonusPoints;
};

// From the common class to the rarest.
constexpr std::array<CardClass, kCardClassCount> kCardClasses = {{
    {150, 10, 32, 1},
    {125, 20, 16, 2},
    {100, 30, 8, 5},
    {75, 40, 4, 10},
    {50, 50, 2, 20},
    {25, 100, 1, 50},
}};
// Classes count up from the common one at 0, whereas BonusCard starts with the rarest cards, hence
// the subtractions from this index.
constexpr int kRarestClass = kCardClassCount - 1;

// A card's effect at its first and its top level, in thousandths.
struct EffectCurve {
    int start;
    int end;
    // Start and end stay positive even for a discount; the sign is applied after rounding, so
    // rises and discounts round alike.
    int sign = 1;
};

constexpr EffectCurve kGain{200, 1000};
constexpr EffectCurve kChance{100, 700};
constexpr EffectCurve kDiscount{100, 500, -1};

// Indexed by the card's number, so the order must be that of BonusCard.
constexpr std::array<EffectCurve, kBonusCardCount> kEffectCurves = {{
    kGain,        // MiningSpeed
    kGain,        // DrillPower
    kChance,      // SuperCriticalChance
    {4000, 8000}, // SuperCriticalDamage
    {200, 3000},  // Storage
    kGain,        // SellPrice
    kChance,      // CriticalChance
    {2000, 4000}, // CriticalDamage
    kDiscount,    // BuildGold
    kDiscount,    // BuildResources
    kDiscount,    // ManagerPrice
    kDiscount,    // MinerPrice
    kGain,        // MeteorReward
    kGain,        // ChestReward
    kGain,        // VeinReward
    kGain,        // SpaceSearchReward
    kGain,        // BoosterTime
    kDiscount,    // LevelPrice
    {100, 500},   // VeinSlowDown, which getBreakReckonIng subtracts
    kDiscount,    // SpaceSearchTime
    kDiscount,    // BuildTime
    kDiscount,    // DebrisChance
    kGain,        // GoodNewsTime
    kDiscount,    // BadNewsTime
}};

// A roll takes the first outcome whose bound lies above it.
struct Outcome {
    // Exclusive, and rising within a list: after {40, 2}, the bound 280 covers the rolls 40 to
    // 279.
    int bound;
    int value;
};

// The roll includes both 0 and 1000, which makes 1001 outcomes and explains the closing bound of
// 1001. A normal box gives grade 2 on 40 of them, grade 1 on 240 and grade 0 on the other 721.
constexpr int kHighestGradeRoll = 1000;
constexpr Outcome kNormalBoxGrades[] = {{40, 2}, {280, 1}, {1001, 0}};
constexpr Outcome kRoyalBoxGrades[] = {{10, 5}, {40, 4}, {120, 3}, {250, 2}, {500, 1}, {1001, 0}};
constexpr int kHighestExpRoll = 99;
constexpr Outcome kExpGains[] = {{40, 1}, {70, 2}, {85, 3}, {95, 5}, {100, 10}};

constexpr float kBaseCriticalChance = 0.01f;

int drawOutcome(std::span<const Outcome> outcomes, int highestRoll) {
    const int roll = engine::random().uniform(0, highestRoll);
    // The result is used without a test for the end, so the last bound of each list must exceed
    // highestRoll.
    return std::ranges::find_if(outcomes, [roll](const Outcome& outcome) { return roll < outcome.bound; })->value;
}

bool isCard(BonusCard card) {
    return toInt(card) >= 0 && toInt(card) < kBonusCardCount;
}

bool isGrade(int grade) {
    return grade >= 0 && grade < kCardClassCount;
}

float effectOf(BonusCard card) {
    // The effect is a stored copy, not worked out here, so resetBonusReckoning has to run after a
    // level changes.
    return hGameControl::getInstance()->bonusInfo[card].effect;
}

bool drawCritical(BonusCard chanceCard) {
    // The factor scales a 32-bit draw to the range from 0 to 1. A card effect of 0.1 gives a
    // chance of about 0.11, and with no effect the base chance remains.
    return static_cast<float>(engine::random().next()) * 0x1p-32f <= effectOf(chanceCard) + kBaseCriticalChance;
}

float withBonus(BonusCard card, float value) {
    // The effect is a signed fraction: 0.2 turns 100 into 120, and a discount of -0.1 turns it
    // into 90.
    return value + value * effectOf(card);
}

} // namespace

void hGameData::getBonusReckoning(BonusCard card, float& value) const {
    value = withBonus(card, value);
}

void hGameData::getBonusReckoning(BonusCard card, int& value) const {
    // The bonus is worked in float and may pass the int range, so it is clamped on the way back.
    value = saturate<int>(withBonus(card, static_cast<float>(value)));
}

void hGameData::getBonusReckoning(BonusCard card, int64_t& value) const {
    value = saturate<int64_t>(withBonus(card, static_cast<float>(value)));
}

void hGameData::getBreakReckonIng(float& value) const {
    value -= value * effectOf(BonusCard::VeinSlowDown);
}

int hGameData::getCardClass(BonusCard card) {
    // With four cards to a class, card 5 gives 5 - 5 / 4 = 4. An invalid card counts as the rarest
    // class, which keeps the lookups in kCardClasses within bounds.
    return isCard(card) ? kRarestClass - toInt(card) / kCardsPerClass : kRarestClass;
}

int hGameData::getMAXLv(BonusCard card) {
    return kCardClasses[getCardClass(card)].maxLevel;
}

int hGameData::getBonusNeedRuby(BonusCard card) {
    return kCardClasses[getCardClass(card)].rubiesPerLevel;
}

int hGameData::getBonusNeedCards(BonusCard card) {
    return kCardClasses[getCardClass(card)].cardsPerLevel;
}

int hGameData::getBonusPoint(int grade) {
    return isGrade(grade) ? kCardClasses[grade].bonusPoints : 0;
}

float hGameData::getBonusValue(BonusCard card, int level) {
    // A card at level 0 has no effect and leaves every figure as it was.
    if (level < 1 || !isCard(card))
        return 0;
    const EffectCurve& curve = kEffectCurves[toInt(card)];
    const int steps = getMAXLv(card) - 1;
    // Levels above the top one read as the top one.
    const int stepsTaken = std::min(level - 1, steps);

    // A straight line rounded to three significant digits, worked in integers so that no level rounds the wrong way.
    const int scaled = curve.start * steps + (curve.end - curve.start) * stepsTaken;
    // Still multiplied by steps here, so this asks whether the value is below 1.000; from there on
    // the third significant digit is worth ten thousandths.
    const int lastDigit = scaled < 1000 * steps ? 1 : 10;
    // Adding half the divisor rounds to nearest. From 4000 to 8000 in 24 steps, level 2 has scaled
    // 100000 and lastDigit 10, so 200240 / 480 gives 417 and the result is 4170, or 4.17.
    const int thousandths = (2 * scaled + steps * lastDigit) / (2 * steps * lastDigit) * lastDigit;
    return static_cast<float>(curve.sign * thousandths) / 1000;
}

void hGameData::resetBonusReckoning(BonusCard card) const {
    _bonusInfo& info = hGameControl::getInstance()->bonusInfo[card];
    info.effect = getBonusValue(card, info.level);
}

void hGameData::addBonusLvup(BonusCard card, int64_t rubyPrice) const {
    hGameControl* game = hGameControl::getInstance();
    _bonusInfo& info = game->bonusInfo[card];
    // At the top level nothing is spent or saved. Whether the cards and rubies suffice is for the
    // caller to settle first.
    if (info.level >= getMAXLv(card))
        return;
    ++info.level;
    info.count -= getBonusNeedCards(card);
    // Must follow the level change, since it works out the effect from info.level.
    resetBonusReckoning(card);
    game->ruby -= rubyPrice;
    game->gameDatas_Save({{_saveGameDataKind::BonusInfo, toInt(card)}, _saveGameDataKind::Ruby});
}

int hGameData::getGrade(bool royal) {
    return royal ? drawOutcome(kRoyalBoxGrades, kHighestGradeRoll) : drawOutcome(kNormalBoxGrades, kHighestGradeRoll);
}

BonusCard hGameData::getUpgreadKind(int grade) {
    if (!isGrade(grade))
        return BonusCard::BadNewsTime;
    // The reverse of getCardClass: with four cards to a class, grade 5 draws from 0 to 3 and grade
    // 0 from 20 to 23.
    const int first = (kRarestClass - grade) * kCardsPerClass;
    return static_cast<BonusCard>(engine::random().uniform(first, first + kCardsPerClass - 1));
}

int hGameData::getAddExp() {
    return drawOutcome(kExpGains, kHighestExpRoll);
}

bool hGameData::isSuperCritical() const {
    return drawCritical(BonusCard::SuperCriticalChance);
}

bool hGameData::isNormalCritical() const {
    return drawCritical(BonusCard::CriticalChance);
}
