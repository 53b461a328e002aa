/*
 * Checks how the money counters catch up with the real balances. rollCounter() is tested by itself
 * first; the other tests run the main screen, where a grant changes the balance at once while its
 * pictures fly and the shown number follows later.
 */
#include "tests/mainscreen/HudTest.h"

#include "state/hGameData.h"

namespace {

using Money = _moneyOrderKind;
using CountersTest = HudTest;

constexpr engine::Vec2 kStart{300, 600};

TEST(RollCounterTest, ARollNeverReachesOrPassesTheRealAmount) {
    struct Case {
        int64_t shown, real, step, expected;
    };
    // A step stops one short of the real amount: 35 + 15 would be 50, so 49 is shown. A counter
    // already above it, 80 against 50, stays put, and the last row would overflow if the step were
    // simply added. Only kShowRealAmount lands on the exact figure.
    for (auto [shown, real, step, expected] : {Case{10, 50, 0, 10},
                                               {10, 50, 15, 25},
                                               {35, 50, 15, 49},
                                               {45, 50, 15, 49},
                                               {80, 50, 15, 80},
                                               {INT64_MAX - 9, INT64_MAX, INT64_MAX, INT64_MAX - 1}}) {
        EXPECT_FALSE(rollCounter(shown, real, step));
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(rollCounter(shown, real, kShowRealAmount));
        EXPECT_EQ(shown, real);
    }
}

TEST_F(CountersTest, TheNumberOfPicturesFollowsTheAmount) {
    startGame();
    const int64_t ruby = hGameData::getInstance()->getRubyPerCoin();
    // atLeast raises a small number of pictures: 7 rubies throw one, or three if three are asked
    // for, while an amount of 0 throws none. No row goes beyond 20.
    struct Case {
        Money kind;
        int64_t amount;
        int atLeast, pictures;
    };
    for (const Case& test : {Case{Money::Ruby, 0, 3, 0},
                             {Money::Ruby, 4, 1, 4},
                             {Money::Ruby, 7, 1, 1},
                             {Money::Ruby, 7, 3, 3},
                             {Money::Ruby, 150, 1, 20},
                             {Money::Key, 19, 1, 19},
                             {Money::Key, 45, 1, 20},
                             {Money::Coin, 1, 1, 1},
                             {Money::Coin, 39 * ruby, 1, 19},
                             {Money::Coin, 4000 * ruby, 1, 20}}) {
        const int64_t balance = game().getMoney(test.kind);
        const int children = static_cast<int>(hud().children().size());
        hud().actionThrowMoney(test.kind, kStart, test.amount, test.atLeast, true);
        EXPECT_EQ(std::ssize(hud().children()), children + test.pictures) << test.amount;
        EXPECT_EQ(game().getMoney(test.kind), balance + test.amount);
        driver.wait(2);
        EXPECT_EQ(std::ssize(hud().children()), children);
    }
}

TEST_F(CountersTest, TheCounterHoldsThenClimbsToTheExactAmount) {
    startGame([](hGameControl& game) { game.ruby = 1000; });
    hud().actionThrowMoney(Money::Ruby, kStart, 150, 1, true);
    // Still unchanged at 0.9 seconds, on its way at 1.2 and exact at 1.5.
    driver.wait(0.9);
    EXPECT_TRUE(showsExactly("1,000"));
    driver.wait(0.3);
    EXPECT_GT(hud().shownRuby, 1000);
    EXPECT_LT(hud().shownRuby, 1150);
    driver.wait(0.3);
    EXPECT_TRUE(showsExactly("1,150"));
}

TEST_F(CountersTest, AGrantIsSavedBeforeItsPicturesArrive) {
    startGame();
    hud().actionThrowMoney(Money::Ruby, kStart, 150, 1, true);
    killAndRelaunch();
    EXPECT_EQ(game().ruby, 150);
}

TEST_F(CountersTest, RubiesAreShortenedAboveTenMillion) {
    // Exactly ten million is still written out; one ruby more switches to the short form.
    startGame([](hGameControl& game) { game.ruby = 10'000'000; });
    EXPECT_TRUE(showsExactly("10,000,000"));
    hud().actionThrowMoney(Money::Ruby, kStart, 1, 1, false);
    driver.wait(0.1);
    EXPECT_TRUE(showsExactly(getReduceWord(10'000'001)));
}

TEST_F(CountersTest, AWholeFloorReadsZeroPercentAtAnyDepth) {
    startGame([](hGameControl&) { setDepth(kStartPlanet, 12'345); });
    EXPECT_TRUE(showsExactly("12,345 K"));
    EXPECT_TRUE(showsExactly("0.00%"));
}

} // namespace
