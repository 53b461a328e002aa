// The rows whose button repeats while it is held: levels, training and the key exchange.
#include "tests/popups/RowFixture.h"

namespace {

using engine::director;

// Seconds of holding. It has to leave the head below its top level, because the test that uses it
// expects one more level within the next 0.1 seconds.
constexpr double kAFewSteps = 0.7;

class HeldRowTest : public RowTest {
protected:
    static int headLevel() { return game().getNowLv(Kind::DrillHead); }
    static _unitInfo& miner(int slot) { return game().unitInfo[kStartPlanet][slot]; }

    // Sums the cost at each level that is left behind, so the upper bound is not included:
    // priceOfLevels(1, 4) adds the costs at levels 1, 2 and 3. Equal bounds give 0.
    static int64_t priceOfLevels(int from, int to) {
        int64_t sum = 0;
        for (int level = from; level < to; ++level)
            sum += data().getUpgradeCost(CostKind::DrillHead, 0, level);
        return sum;
    }

    // The head starts at level 1.
    void openHead() {
        startRich([](hGameControl& game) { game.drillHeadInfo[kStartPlanet].nowLv = 1; });
        open(Kind::DrillHead);
    }
};

TEST_F(HeldRowTest, AHoldStopsAtTheTopLevelAndPaysForNothingMore) {
    openHead();
    driver.hold(pointOf(Kind::DrillHead, 0, SlotCode::LevelUp), 4);
    // The whole record is compared, so the hold may change nothing but the level: item, build
    // state and timer must stand as they did.
    EXPECT_EQ(game().drillHeadInfo[kStartPlanet], (_propertyInfo{0, BuildState::Buy, kNoTimer, kMaxItemLevel}));
    EXPECT_EQ(game().coin, kFortune - priceOfLevels(1, kMaxItemLevel));
}

TEST_F(HeldRowTest, AHoldThatRunsOutOfGoldOpensTheShopAndKeepsItsLevels) {
    openHead();
    // Exactly three levels' worth of gold: the hold reaches level 4 with nothing left, and the
    // next repeat, which can't be paid, has to open the shop.
    game().coin = priceOfLevels(1, 4);
    touchRow(Kind::DrillHead, 0, SlotCode::LevelUp);
    driver.wait(1);
    EXPECT_EQ(popups().getNowPopup(), Kind::ShopGold);
    killAndRelaunch();
    EXPECT_EQ(headLevel(), 4);
    EXPECT_EQ(game().coin, 0);
}

TEST_F(HeldRowTest, LevelsAndTheirPriceAreSavedTogetherHoweverAHoldEnds) {
    // Each entry interrupts the hold or saves in the middle of it. The last one asks for the coin
    // alone to be saved; if the levels were not written with it, a kill would keep the payment and
    // lose what it bought.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"background", [this] { driver.background(); }},
        {"row rebuilt", [] { popups().reloadInPlace(Kind::DrillHead); }},
        {"row scrolled away", [] { popups().getTable(Kind::DrillHead)->setContentOffset(0); }},
        {"popup closed",
         [this] {
             driver.back();
             driver.wait(0.3);
         }},
        {"the gold is saved for another reason", [] { game().gameData_Save(_saveGameDataKind::Coin); }},
    };
    openHead();
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        const int before = headLevel();
        touchRow(Kind::DrillHead, 0, SlotCode::LevelUp);
        driver.wait(0.58);
        ending();
        // Read after the ending has run, so that a level gained while it ran is counted too.
        const int reached = headLevel();
        ASSERT_GT(reached, before);
        killAndRelaunch();
        EXPECT_EQ(headLevel(), reached);
        // The fortune is given once, before the loop, so the price counts from level 1 and not
        // from this pass's start. If one pass ends at level 3 and the next at 5, the second
        // expects kFortune less the costs of levels 1 to 4.
        EXPECT_EQ(game().coin, kFortune - priceOfLevels(1, reached));
        open(Kind::DrillHead);
    }
}

TEST_F(HeldRowTest, AHoldGoesOnThroughARebuildOfItsList) {
    openHead();
    touchRow(Kind::DrillHead, 0, SlotCode::LevelUp);
    driver.wait(kAFewSteps);
    const int before = headLevel();
    popups().reloadTable(Kind::DrillHead, true);
    driver.wait(0.1);
    EXPECT_GT(headLevel(), before);

    // The finger has been down since before the rebuild. The button's place is looked up again, as
    // the list has been built anew.
    director().touchEnded(pointOf(Kind::DrillHead, 0, SlotCode::LevelUp));
    const int released = headLevel();
    driver.wait(1);
    EXPECT_EQ(headLevel(), released);
    EXPECT_EQ(game().coin, kFortune - priceOfLevels(1, released));
}

TEST_F(HeldRowTest, ScrollingTheListByItsButtonBuysNothing) {
    openHead();
    const engine::Vec2 button = pointOf(Kind::DrillHead, 0, SlotCode::LevelUp);
    // The touch begins on the button but moves 60 units, so it must count as a scroll and not as a
    // press or a hold.
    driver.drag(button, button + engine::Vec2{0, 60}, 0.2);
    EXPECT_EQ(headLevel(), 1);
}

TEST_F(HeldRowTest, MinersAreHiredInOrderAndTrainedUntilTheGoldRunsOut) {
    startRich();
    open(Kind::Unit);
    // Row 2 has no Buy button as long as the miner of row 1 is not hired.
    EXPECT_FALSE(rowButton(Kind::Unit, 2, SlotCode::Buy));
    tapRow(Kind::Unit, 1, SlotCode::Buy);
    EXPECT_EQ(game().coin, kFortune - data().getPayment(1, kHireLevel));
    driver.wait(0.5);
    driver.hold(pointOf(Kind::Unit, 1, SlotCode::Train), 3);
    EXPECT_GE(miner(1).level, 1);

    // With the experience at 0 and gold for exactly two trainings at the present level, the hold
    // must take both, end with no coin and open the shop.
    miner(1).exp = 0;
    game().coin = 2 * data().getPayment(1, miner(1).level);
    driver.hold(pointOf(Kind::Unit, 1, SlotCode::Train), 0.55);
    EXPECT_EQ(popups().getNowPopup(), Kind::ShopGold);
    // A copy, since miner() returns a reference into the live game, which would show the reloaded
    // values after the relaunch and compare them with themselves.
    const _unitInfo trained = miner(1);
    EXPECT_GE(trained.exp, 2);
    killAndRelaunch();
    EXPECT_EQ(miner(1), trained);
    EXPECT_EQ(game().coin, 0);
}

TEST_F(HeldRowTest, KeysAreExchangedAtRisingPricesThatFollowTheNews) {
    startRich([](hGameControl& game) {
        game.newsKind = NewsKind::ExchangeCheaper;
        game.newsPercent = -50;
        game.newsTimeLeft = 1000;
    });
    driver.wait(1.1);
    ASSERT_EQ(game().getNewsFactor(), 0.5f);
    constexpr _resourceKind kUnmined = 2;
    const _exchangeData offer = data().exchangeData[kUnmined]; // a copy: the tables go with a kill
    // Three trades cost 1, 1.5 and 2 times the base amount, halved by the news.
    game().resourceNum[kUnmined] = 2.25 * offer.cost + 7;
    // 1 + 1.5 + 2 is 4.5 base amounts, and half of that is 2.25. The 7 left over are too few for a
    // fourth trade, so the button must be disabled at the end.
    open(Kind::BonusBox);
    driver.hold(pointOf(Kind::BonusBox, kUnmined, SlotCode::Exchange), 2);
    EXPECT_FALSE(rowButton(Kind::BonusBox, kUnmined, SlotCode::Exchange)->enabled);

    killAndRelaunch();
    EXPECT_NEAR(game().resourceNum[kUnmined], 7, 2);
    // The count starts at 2, as half of it is the factor on the base amount: 2, 3 and 4 give 1,
    // 1.5 and 2. Three trades leave it at 5.
    EXPECT_EQ(game().changeNum[kUnmined], 5);
    EXPECT_GE(game().bonusKey, 3 * offer.min);
    EXPECT_LE(game().bonusKey, 3 * offer.max);
}

} // namespace
