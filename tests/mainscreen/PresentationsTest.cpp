/*
 * Checks the scenes that take the screen over for a while: the title, the introduction, the
 * exchange of a drill part and the notice after an absence. The tests time a build or an absence,
 * then check both what is shown and that taps, the back key or play itself are held off until the
 * presentation ends.
 */
#include "tests/mainscreen/HudTest.h"

#include "popups/NoticeLayer.h"

using testing::IsEmpty;

namespace {

class PresentationsTest : public HudTest {
protected:
    // A part at the top level of its item changes its picture with the next level, which is what
    // lets a test tell the old part from the new one.
    static void startBuild(_propertyInfo& part, int seconds) {
        part.nowLv = kMaxItemLevel;
        part.state = BuildState::Building;
        part.timeLeft = seconds;
    }

    // Matches part of a picture's name among the visible sprites of the exchange. The exchange
    // must be on screen, as its node is used without a check.
    static bool exchangeShows(std::string_view picture) {
        bool found = false;
        hud().getChildByTag(MainTag::DrillExchange)->forEachVisible([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            found |= sprite && sprite->picture().find(picture) != std::string::npos;
        });
        return found;
    }
};

TEST_F(PresentationsTest, TheTitleSwallowsTapsAndThenStartsPlay) {
    startGame();
    // A bare restart stops at the title, which waitForMainScene() further down gets past.
    driver.restart();
    ASSERT_TRUE(driver.waitUntil([] { return shows(MainTag::Title); }));
    driver.wait(0.5);
    EXPECT_FALSE(reachableButton("game_btn_mission"));
    EXPECT_FALSE(game().isPlayGame());
    waitForMainScene();
    EXPECT_TRUE(reachableButton("game_btn_mission"));
    EXPECT_TRUE(game().isPlayGame());
}

TEST_F(PresentationsTest, ANewGameBeginsWithTheIntroduction) {
    startNewGame();
    EXPECT_EQ(game().nowTutorialKind, _tutorialKind::Intro);
    EXPECT_FALSE(game().isPlayGame());
    driver.back();
    EXPECT_FALSE(shows(MainTag::QuitDialog));
}

TEST_F(PresentationsTest, TheTongsExchangeTheOldPartForTheNew) {
    startGame([](hGameControl& game) { startBuild(game.drillHeadInfo[kStartPlanet], 2); });
    ASSERT_TRUE(driver.waitUntil([] { return shows(MainTag::DrillExchange); }));
    EXPECT_TRUE(exchangeShows("drill_head0"));
    driver.back();
    // The result of the tap is left alone on purpose: the exchange covers the button, and what
    // counts is that no popup has opened.
    driver.tapButton({HudButton::AddCoin, "addcoin"});
    EXPECT_FALSE(shows(MainTag::QuitDialog));
    EXPECT_THAT(popups().popupStack, IsEmpty());
    driver.wait(1.3);
    EXPECT_TRUE(exchangeShows("drill_head1"));
    driver.wait(1.1);
    EXPECT_FALSE(shows(MainTag::DrillExchange));
}

TEST_F(PresentationsTest, APartOfAnotherPlanetPopsUpOverItsButton) {
    startGame([](hGameControl& game) {
        // Venus is open but not the planet in view, so its finished part gets the small panel in
        // place of the exchange.
        setDepth(kPlanetVenus, 1);
        startBuild(game.drillHeadInfo[kPlanetVenus], 2);
    });
    ASSERT_TRUE(driver.waitUntil([] { return showsPicture("complete_panel"); }));
    EXPECT_FALSE(shows(MainTag::DrillExchange));
    EXPECT_EQ(countPictures("space_img_planet1"), 2); // the list's, and the corner mark
    driver.wait(2.2);
    EXPECT_FALSE(showsPicture("complete_panel"));
}

TEST_F(PresentationsTest, AReturnShowsTheRewardThenTheFinishedBuildsThenPlays) {
    startGame([](hGameControl& game) {
        setDepth(kStartPlanet, 20);
        game.coin = 50'000;
        // 600 seconds of building end well within the 7200 of absence, so the build is done on
        // return.
        startBuild(game.elevatorInfo[kStartPlanet], 600);
    });
    restartGame(7200);
    ASSERT_TRUE(shows(MainTag::ReturnNotice));
    EXPECT_FALSE(game().isPlayGame());
    // Worked out before the tap on Collect, which pays the reward into the coins.
    const int64_t expected = game().coin + hud().restRewardAmount;
    driver.wait(2);
    ASSERT_TRUE(driver.tapButton(NoticeButton::Collect));
    // The shown number runs up after the tap, while the game's own coins already hold the full
    // sum.
    ASSERT_TRUE(driver.waitUntil([] { return hud().shownCoin != 50'000; }));
    EXPECT_GT(hud().shownCoin, 50'000);
    EXPECT_EQ(game().coin, expected);

    driver.wait(1);
    EXPECT_EQ(countPictures("complete_panel_popup"), 1);
    // The notice has two pages. Play resumes only after the second one, with the finished builds,
    // is closed.
    ASSERT_TRUE(driver.tapButton(NoticeButton::BuildsSeen));
    driver.wait(0.5);
    EXPECT_FALSE(shows(MainTag::ReturnNotice));
    EXPECT_TRUE(game().isPlayGame());
}

} // namespace
