/*
 * Checks the arithmetic behind prices, times, rewards and odds. A test writes plain numbers into
 * the tables of data() and the state of game(), adds news or a bonus card where needed, and
 * compares the result with a figure worked out by hand. Changes add up within a test, so later
 * checks build on earlier ones. Random draws are sampled with percentsOf, which maps each result
 * to its share in percent.
 */
#include "tests/state/TablesFixture.h"

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

namespace {

using BalanceFormula = TablesFixture;

// A level this high drives the growing prices past 64 bits, where they have to stop at
// kLargestPrice instead of wrapping round to a negative number.
constexpr int kHugeLevel = std::numeric_limits<int>::max();
constexpr int64_t kLargestPrice = std::numeric_limits<int64_t>::max();

TEST_F(BalanceFormula, ARubyIsWorthMoreGoldTheDeeperTheMines) {
    // Before rounding these rates are -38, 149, 993, 7,991, 12,358 and 99,018.
    const std::pair<int, int64_t> rates[] = {{0, 100}, {12, 100}, {33, 600}, {100, 7000}, {125, 10'000}, {362, 90'000}};
    // The lowest rate is 100, even where the formula goes negative, as it does with -38 at floor
    // 0. Higher up the rate is rounded down: 12,358 gives 10,000.
    for (const auto& [floor, rate] : rates) {
        game().deepInfo[kStartPlanet].floor = floor;
        EXPECT_EQ(data().getRubyPerCoin(), rate) << floor;
    }
    // The loop has left the mine at floor 362, so the rate is still 90,000.
    EXPECT_EQ(data().getCoin(0), 90'000 * 900);

    for (_deepInfo& planet : game().deepInfo)
        planet.floor = std::numeric_limits<int>::max();
    EXPECT_EQ(data().getCoin(5), kLargestPrice);
}

TEST_F(BalanceFormula, SellPriceTakesRefineryThenNewsThenCard) {
    // Four refinery levels at 2.5 each add 10 to the basic 10, which makes 20.
    data().resourceInfo[3].cost = 10;
    data().purificationData[3].addPrice = 2.5f;
    game().purification[3] = 4;
    EXPECT_EQ(data().getResourceCost(3), 20);
    EXPECT_EQ(data().getRubyPerResource(3), 0.5f);

    // The news takes a quarter off 20 and leaves 15, which the card at level 50 doubles to 30. The
    // percentages multiply: added together they would give 35. Applying the refinery's 10 last
    // would give 25.
    runNews(NewsKind::SellPriceDown, -25);
    giveCard(BonusCard::SellPrice, 50);
    EXPECT_EQ(data().getResourceCost(3), 30);

    data().resourceInfo[3].cost = 1e9f;
    // However high the price, the figure stops at this lower bound and does not sink to zero.
    EXPECT_EQ(data().getRubyPerResource(3), 0.00001f);
}

TEST_F(BalanceFormula, ManagersWorkLongerAndCostATenthMoreEachLevel) {
    data().managerData[ManagerKind::Mine] = {.workTime = 30, .timePerLevel = 5, .upgradeCost = 1000};
    // Two levels give 30 + 2 * 5 = 40 for the time and 1000 * 1.1 * 1.1 = 1210 for the cost.
    game().managerInfo[ManagerKind::Mine].level = 2;
    EXPECT_EQ(data().getManagerTime(ManagerKind::Mine), 40);
    EXPECT_EQ(data().getManagerUpgreadcost(ManagerKind::Mine), 1210);

    EXPECT_EQ(hGameData::getCompoundPrice(1000, kHugeLevel), kLargestPrice);
    // The price is cut to a whole number at each level: 9 * 1.1 = 9.9 falls back to 9, so it does
    // not grow at any level.
    EXPECT_EQ(hGameData::getCompoundPrice(9, kHugeLevel), 9);
}

TEST_F(BalanceFormula, MinerPrices) {
    // Both planets get the same figures, so a different result can come only from the planet's own
    // rule. At level 0 the payment is free on Earth but costs half of 100 on Venus.
    for (const _planetKind planet : {kPlanetEarth, kPlanetVenus}) {
        _unitData& unit = data().unitData[planet][0];
        unit.hireCost = 777;
        unit.payment[0] = 100;
        unit.payment[49] = 1000;
    }
    giveCard(BonusCard::MinerPrice, 75);
    EXPECT_EQ(data().getPayment(0, kHireLevel), 777);
    EXPECT_EQ(data().getPayment(0, 0), 0);
    EXPECT_EQ(data().getPayment(0, 49), 500);
    // The table ends at index 49. Each level beyond it multiplies the last payment by 2.1, and the
    // card at level 75 halves the result. The hiring price above is not reduced.
    EXPECT_EQ(data().getPayment(0, 51), static_cast<int64_t>(1000 * 2.1f * 2.1f / 2));
    EXPECT_EQ(data().getPayment(0, kHugeLevel), kLargestPrice);
    EXPECT_EQ(data().getPayment(5, 3), 0);

    game().nowPlanetKind = kPlanetVenus;
    EXPECT_EQ(data().getPayment(0, 0), 50);
}

TEST_F(BalanceFormula, SpaceSearchesGoByPlanet) {
    std::vector<int> minutes;
    minutes.reserve(kPlanetCount);
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        minutes.push_back(data().getSpaceSearchTime(planet) / 60);
    EXPECT_THAT(minutes, ElementsAre(150, 90, 60, 120, 180, 210, 240, 300));

    giveCard(BonusCard::SpaceSearchTime, 125);
    giveCard(BonusCard::SpaceSearchReward, 100);
    EXPECT_EQ(data().getSpaceSearchTime(kPlanetEarth), 1800);
    // The map is sorted, so its first and last keys are the smallest and largest reward drawn. Two
    // thousand draws make it practically certain that both ends turn up.
    const auto rewards = percentsOf([] { return data().getSpaceSearchReward(kPlanetMercury); }, 2000);
    EXPECT_EQ(rewards.begin()->first, 320);
    EXPECT_EQ(rewards.rbegin()->first, 400);
}

TEST_F(BalanceFormula, NewsChangeOnlyTheirOwnFigure) {
    runNews(NewsKind::CarDearer, 15);
    int64_t car = 1001;
    int equip = 1001;
    // The figure is changed in place. Asking for the cheaper kind also applies the running dearer
    // news: 1001 * 1.15 = 1151.15, cut to 1151.
    data().getNewsReckoning(NewsKind::CarCheaper, car);
    data().getNewsReckoning(NewsKind::EquipCheaper, equip);
    EXPECT_EQ(car, 1151);
    EXPECT_EQ(equip, 1001);

    EXPECT_FALSE(data().isNewsGoodAndBad());
    std::vector<int> good;
    for (int kind = 0; kind <= kNewsKindCount; ++kind)
        if (data().isNewsGoodAndBad(NewsKind{kind}))
            good.push_back(kind);
    EXPECT_THAT(good, ElementsAre(0, 2, 4, 7, 8, 10, 11, 12, 13, 14, 15, 22));
}

TEST_F(BalanceFormula, CardEffectsClimbInThreeSignificantDigits) {
    const struct {
        int card;
        int level;
        float effect;
    } cases[] = {{0, 1, 0.2f},    {0, 2, 0.233f}, {0, 3, 0.267f},  {0, 25, 1.0f},  {2, 25, 0.7f},    {3, 0, 0},
                 {3, 1, 4.0f},    {3, 2, 4.17f},  {4, 2, 0.257f},  {4, 16, 1.06f}, {7, 50, 4.0f},    {8, 1, -0.1f},
                 {16, 125, 1.0f}, {17, 1, -0.1f}, {18, 125, 0.5f}, {22, 1, 0.2f},  {20, 200, -0.5f}, {23, 2, -0.103f}};
    // The effect climbs evenly and is then rounded: card 0 goes from 0.2 to 1.0 in 24 steps of
    // 0.0333, so level 2 gives 0.233. The comparison is exact, so rounding must end on the very
    // float of the literal.
    for (const auto& [card, level, effect] : cases)
        EXPECT_EQ(hGameData::getBonusValue(BonusCard{card}, level), effect) << card << " at " << level;
}

TEST_F(BalanceFormula, ACardLevelIsPaidAndSavedUntilTheTop) {
    constexpr BonusCard kCard = BonusCard::BuildGold;
    game().ruby = 100;
    game().bonusInfo[kCard] = {.level = 74, .count = 9};
    data().addBonusLvup(kCard, hGameData::getBonusNeedRuby(kCard));
    // The first call takes 40 rubies and 4 cards. The second finds the card at its top level and
    // must take nothing.
    data().addBonusLvup(kCard, hGameData::getBonusNeedRuby(kCard));
    const _bonusInfo expected{.level = 75, .count = 5, .effect = -0.5f};
    EXPECT_EQ(game().bonusInfo[kCard], expected);

    // No save is asked for here, so the upgrade has to store both the card and the rubies itself.
    restart();
    EXPECT_EQ(game().bonusInfo[kCard], expected);
    EXPECT_EQ(game().ruby, 60);
}

TEST_F(BalanceFormula, DrawsKeepTheirOdds) {
    // ElementsAre also rejects a grade that is not listed, so this draw must not give one above 2.
    EXPECT_THAT(percentsOf([] { return hGameData::getGrade(false); }),
                ElementsAre(Pair(0, near(72)), Pair(1, near(24)), Pair(2, near(4))));
    EXPECT_THAT(percentsOf([] { return hGameData::getGrade(true); }),
                ElementsAre(Pair(0, near(50)), Pair(1, near(25)), Pair(2, near(13)), Pair(3, near(8)), Pair(4, near(3)),
                            Pair(5, near(1, 0.1))));
    EXPECT_THAT(percentsOf(hGameData::getAddExp), ElementsAre(Pair(1, near(40)), Pair(2, near(30)), Pair(3, near(15)),
                                                              Pair(5, near(10)), Pair(10, near(5))));
    // A hundred draws are too few to judge shares, so just the kinds that occur are compared.
    EXPECT_THAT(percentsOf([] { return toInt(hGameData::getUpgreadKind(1)); }, 100),
                ElementsAre(Key(16), Key(17), Key(18), Key(19)));
    EXPECT_EQ(toInt(hGameData::getUpgreadKind(6)), 23);

    giveCard(BonusCard::CriticalChance, 1);
    EXPECT_THAT(percentsOf([] { return data().isSuperCritical(); })[true], near(1, 0.1));
    EXPECT_THAT(percentsOf([] { return data().isNormalCritical(); })[true], near(11));
}

} // namespace
