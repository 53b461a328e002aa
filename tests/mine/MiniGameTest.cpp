/*
 * Plays the mini game at the machine on the surface with a real hammer button, and checks its
 * rules on their own at the end. The helpers open it, wait for a piece to come near the hammer and
 * strike, and count the score alongside, because the speed of the rail depends on it. The order of
 * the pieces is drawn, so tests that need a certain meeting of pieces move the nodes themselves.
 */
#include "mine/MiniGameRules.h"
#include "mine/miniGameLayer.h"
#include "state/Sounds.h"
#include "state/hEventManager.h"
#include "tests/mine/MineFixture.h"

namespace {

using testing::AnyOf;
using testing::SizeIs;

class MiniGameTest : public MineFixture {
protected:
    // Lies 143 above the surface cell's place of 1280 - 858 = 422, so at y 565, and is right only
    // while the view is at the top.
    static constexpr engine::Vec2 kMachine{313, 1280 - 858 + 143};
    static constexpr engine::Vec2 kHammerButton{360, 230};
    static constexpr float kHammerX = 180;

    void openMiniGame() {
        // Without a running timer the machine is ready at the first tap.
        startAtDepth(5, [](hGameControl& game) { game.miniGameDelay = kNoTimer; });
        driver.tap(kMachine);
        ASSERT_TRUE(shows(MainTag::MiniGame));
    }

    static bool isOver() { return showsPicture("mini_result_gameover"); }

    // Swings when a piece of that picture is about to pass under the hammer.
    bool strike(const char* picture, int score) {
        // The hammer needs time to fall, so the tap comes early by seven times the rail's speed.
        // At speed s it comes when a piece is left of 180 + 7s; a wrong score would give a wrong
        // lead.
        const float lead = 7 * minigame::railSpeed(score);
        const bool comes = driver.waitUntil([&] {
            return std::ranges::any_of(picturesNamed(picture), [&](const ScreenNode& piece) {
                return piece.rect.centre().x < kHammerX + lead;
            });
        });
        // Swings even when no piece has come; the caller learns of that from the result.
        driver.tap(kHammerButton);
        driver.wait(0.35);
        return comes;
    }

    void scoreUpTo(int target) {
        // Counts from 0, so it fits only a run that has just begun. A target of 100 takes 100 /
        // kStonePoints strikes.
        for (int score = 0; score < target; score += minigame::kStonePoints) {
            ASSERT_TRUE(strike("mini_stone0", score));
            ASSERT_FALSE(isOver());
        }
    }
};

TEST_F(MiniGameTest, ARunIsPlayedLostPaidAndRetried) {
    openMiniGame();
    scoreUpTo(100);
    EXPECT_THAT(picturesNamed("reward_check"), SizeIs(2));
    // Nobody strikes any more, and the stones that pass end the run.
    ASSERT_TRUE(driver.waitUntil(isOver));
    EXPECT_EQ(game().ruby, 3);

    ASSERT_TRUE(driver.tapButton("btn_retry"));
    EXPECT_FALSE(showsPicture("reward_check"));
    EXPECT_FALSE(showsPicture("mini_stone"));
    // The second run is worth 1 ruby, which with the 3 of the first makes the 4 expected after the
    // restart.
    scoreUpTo(20);
    ASSERT_TRUE(driver.waitUntil(isOver));
    ASSERT_TRUE(driver.tapButton("btn_exit"));
    EXPECT_THAT(driver.audio().music, AnyOf(soundFile(Sound::MainThemeA), soundFile(Sound::MainThemeB)));

    driver.tap(kMachine);
    EXPECT_FALSE(shows(MainTag::MiniGame));
    restartGame();
    EXPECT_EQ(game().ruby, 4);
    // The best score stays at 100, although the run after it reached only 20.
    EXPECT_EQ(game().miniGameMaxScore, 100);
    EXPECT_GT(game().miniGameDelay, 800);
}

TEST_F(MiniGameTest, ARunEndsAndPaysOnceThoughTheFallingHammerThenMeetsABomb) {
    openMiniGame();
    scoreUpTo(20);
    // The pieces are put in place by hand, as their order is drawn.
    ASSERT_TRUE(driver.waitUntil(
        [] {
            // Holds stones and bombs back until a bomb and two stones are there together;
            // otherwise passing stones would end the run too soon.
            for (const ScreenNode& piece : picturesNamed("mini_stone"))
                piece.node->setX(700);
            return showsPicture("mini_stone_bomb") && picturesNamed("mini_stone0").size() >= 2;
        },
        120));
    // The bomb waits under the hammer while the stones are about to leave the rail. The run is
    // lost to the stones while the hammer is still falling, and the bomb it then hits must not end
    // it again.
    picturesNamed("mini_stone_bomb").front().node->setX(kHammerX);
    for (const ScreenNode& stone : picturesNamed("mini_stone0"))
        stone.node->setX(-29);
    driver.tap(kHammerButton);
    driver.wait(1);
    EXPECT_THAT(picturesNamed("mini_result_gameover"), SizeIs(1));
    // One payout for 20 points, not two.
    EXPECT_EQ(game().ruby, 1);
}

TEST_F(MiniGameTest, AStruckBombEndsTheRunAndOneThatPassesDoesNot) {
    openMiniGame();
    const auto holdStonesUntilABombIsAt = [this](float x) {
        return driver.waitUntil(
            [x] {
                // Only the stones are held back, so none is missed, while the bombs travel on.
                for (const ScreenNode& stone : picturesNamed("mini_stone0"))
                    stone.node->setX(700);
                const auto bombs = picturesNamed("mini_stone_bomb");
                return !bombs.empty() && std::abs(bombs.front().rect.centre().x - x) < 3;
            },
            120);
    };
    // The first bomb is followed until it has passed the hammer and is leaving. That the wait for
    // the next one succeeds, with the run still on, shows that it did no harm.
    ASSERT_TRUE(holdStonesUntilABombIsAt(-26));
    ASSERT_TRUE(holdStonesUntilABombIsAt(kHammerX));
    EXPECT_FALSE(isOver());
    driver.tap(kHammerButton);
    driver.wait(0.2);
    EXPECT_TRUE(isOver());
}

TEST_F(MiniGameTest, TheMachineCountsDownAndIsThenReady) {
    startAtDepth(5, [](hGameControl& game) { game.miniGameDelay = 3; });
    driver.tap(kMachine);
    EXPECT_FALSE(shows(MainTag::MiniGame));
    driver.wait(1);
    EXPECT_TRUE(showsText("00m0"));
    // Together with the second before it this makes 4.1, past the 3 of the timer.
    driver.wait(3.1);
    EXPECT_FALSE(showsText("00m0"));
    driver.tap(kMachine);
    EXPECT_TRUE(shows(MainTag::MiniGame));
}

TEST(MiniGameRules, PayoutsAndMineralsAtTheEdgesOfTheirRanges) {
    for (const auto& [score, rubies] : {std::pair{10, 0}, {20, 1}, {90, 1}, {200, 6}, {390, 10}, {490, 15}, {900, 25}})
        EXPECT_EQ(minigame::payout(score), rubies) << score;
    // Score, roll and the mineral expected. The rows sit at the edges of the ranges: at 90 points
    // a roll of 19 still gives mineral 1 and 20 gives mineral 0, while at 100 even 39 gives
    // mineral 1.
    const int minerals[][3] = {{10, 1, 4},   {90, 2, 3},   {90, 19, 1},  {90, 20, 0}, {100, 39, 1},
                               {200, 34, 2}, {300, 24, 3}, {400, 29, 3}, {900, 0, 8}, {900, 50, 0}};
    for (const auto& [score, roll, mineral] : minerals)
        EXPECT_EQ(minigame::mineralOf(score, roll), mineral) << score << ' ' << roll;
}

TEST_F(MiniGameTest, LeavingItGivesBackTheMusicOfTheDisturbanceOnScreen) {
    startAtDepth(5, [](hGameControl& game) {
        game.miniGameDelay = kNoTimer;
        // The vein is there from the start, so its music is playing before the mini game opens
        // over it.
        hEventManager::getInstance()->veinInfo[kStartPlanet] = {.veinKind = VeinKind::Coin, .coinReward = 10};
    });
    ASSERT_TRUE(shows(MainTag::VeinPanel));
    driver.tap(kMachine);
    ASSERT_TRUE(shows(MainTag::MiniGame));
    ASSERT_TRUE(driver.waitUntil(isOver));
    ASSERT_TRUE(driver.tapButton("btn_exit"));
    // Leaving must go by what is on screen; the main theme would be wrong while the vein lasts.
    EXPECT_EQ(driver.audio().music, soundFile(Sound::VeinMusic));
}

} // namespace
