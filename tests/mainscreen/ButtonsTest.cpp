/*
 * Presses the buttons of the main screen and checks the popup stack, the balances and what was
 * saved. Most tests tap through the driver as a player would; some call the screen directly where
 * reaching the button is not the point. The video tests offer a video, tap, and then let it
 * finish, reading the requests sent to Java in between. killAndRelaunch() is used where only what
 * is already on disk may count.
 */
#include "tests/mainscreen/HudTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using ButtonsTest = HudTest;

TEST_F(ButtonsTest, EachBottomButtonOpensAndClosesItsPopup) {
    startGame();
    // In the order of kBottomButtons, as the loop pairs the two by index.
    constexpr std::array kPopups = {_popupKind::SpaceBuild, _popupKind::Manager,   _popupKind::ResourceSell,
                                    _popupKind::Unit,       _popupKind::DrillHead, _popupKind::Mission};
    for (std::size_t i = 0; i < kBottomButtons.size(); ++i) {
        ASSERT_TRUE(driver.tapButton(kBottomButtons[i].picture));
        EXPECT_THAT(popups().popupStack, ElementsAre(kPopups[i]));
        ASSERT_TRUE(driver.tapButton(kBottomButtons[i].picture));
        EXPECT_THAT(popups().popupStack, IsEmpty());
    }
}

// The package tab too: left open under the new popup, it would leave the key counter standing over it.
TEST_F(ButtonsTest, ABottomButtonPutsTheShopAwayFirst) {
    startGame();
    for (const bool packages : {false, true}) {
        SCOPED_TRACE(packages);
        popups().closeAllPopup();
        ASSERT_TRUE(driver.tapButton("game_btn_drillequip"));
        ASSERT_TRUE(driver.tapButton({HudButton::AddRuby, "addcoin"}));
        if (packages) {
            ASSERT_TRUE(driver.tapButton({PopupButton::PackageTab, "ta"}));
        }
        const _popupKind shop = packages ? _popupKind::ShopPackage : _popupKind::ShopRuby;
        // The shop lies over the list it was opened from, so the next button has two popups to
        // clear.
        EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::DrillHead, shop));
        ASSERT_TRUE(driver.tapButton("game_btn_unitequip"));
        EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::Unit));
        EXPECT_FALSE(showsPicture("top_keypanel"));
    }
}

TEST_F(ButtonsTest, AButtonIsLockedUntilItsLessonIsDone) {
    startGame([](hGameControl& game) { game.tutorialDone[_tutorialKind::Managers] = false; });
    EXPECT_TRUE(hud().managerButton->hasChild(HudTag::Lock));
    EXPECT_FALSE(hud().buildButton->hasChild(HudTag::Lock));
    // Taps the bare position, so the press is made whether or not a locked button counts as one
    // that can be tapped.
    driver.tap(hud().managerButton->worldPosition());
    EXPECT_THAT(popups().popupStack, IsEmpty());
}

TEST_F(ButtonsTest, ThePackageIconIsGoneOnceBothOffersAreBought) {
    startGame();
    EXPECT_TRUE(shows(MainTag::PackageIcon));
    // The offer is completed behind the icon's back: the icon is still there to be tapped, and
    // opening the shop takes it away. Saving the state is what keeps it away after the restart.
    game().packageOfferState = PackageOffer::Complete;
    game().gameData_Save(_saveGameDataKind::PackageOffer);
    ASSERT_TRUE(driver.tapButton("game_img_pakage"));
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::ShopPackage));
    EXPECT_FALSE(shows(MainTag::PackageIcon));
    restartGame();
    EXPECT_FALSE(shows(MainTag::PackageIcon));
}

// Four presses in turn remove the mineral info, remove the list under it, bring up the quit dialog
// and dismiss that dialog.
TEST_F(ButtonsTest, TheBackKeyClosesOneThingAtATimeAndThenOffersToQuit) {
    startGame();
    ASSERT_TRUE(driver.tapButton("game_btn_carequip"));
    hud().setFullScreenAction(_actionKind::ResourceInfo);
    driver.back();
    EXPECT_FALSE(shows(MainTag::ResourceInfo));
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::ResourceSell));
    driver.back();
    EXPECT_THAT(popups().popupStack, IsEmpty());
    EXPECT_FALSE(shows(MainTag::QuitDialog));
    driver.back();
    EXPECT_TRUE(shows(MainTag::QuitDialog));
    driver.back();
    EXPECT_FALSE(shows(MainTag::QuitDialog));
}

TEST_F(ButtonsTest, OnlyTheRebuiltScreenHearsTheBackKey) {
    startGame();
    driver.leaveFor(100);
    // This press comes before the new main scene has been waited for. If two screens heard the
    // later one, the second could dismiss the dialog that the first had just opened.
    driver.back();
    driver.wait(0.5);
    waitForMainScene();
    driver.back();
    EXPECT_TRUE(shows(MainTag::QuitDialog));
}

TEST_F(ButtonsTest, ABoxIsSoldOnlyToAPlayerWhoHasItsWholePrice) {
    startGame();
    // The balances before the press, then whether the box is sold and whether the ruby shop opens.
    // A normal box costs 1 key and 10 rubies, ten cost 10 and 100; a royal box costs 200 rubies,
    // ten cost 2000. Too few rubies lead to the shop, too few keys do not.
    struct Case {
        HudButton button;
        int64_t keys, rubies;
        bool sold, shop;
    };
    for (const Case& test : {Case{HudButton::BuyNormalBox, 1, 10, true, false},
                             {HudButton::BuyNormalBox, 0, 50, false, false},
                             {HudButton::BuyNormalBox, 1, 9, false, true},
                             {HudButton::BuyNormalBoxes, 10, 100, true, false},
                             {HudButton::BuyNormalBoxes, 9, 100, false, false},
                             {HudButton::BuyRoyalBox, 0, 200, true, false},
                             {HudButton::BuyRoyalBox, 0, 199, false, true},
                             {HudButton::BuyRoyalBoxes, 0, 2000, true, false},
                             {HudButton::BuyRoyalBoxes, 0, 1999, false, true}}) {
        SCOPED_TRACE(testing::Message() << toInt(test.button) << " with " << test.keys << ", " << test.rubies);
        popups().closeAllPopup();
        game().bonusKey = test.keys;
        game().ruby = test.rubies;
        hud().pressButton(test.button);
        EXPECT_EQ(shows(MainTag::BoxPresentation), test.sold);
        EXPECT_EQ(popups().isPopupLayer(_popupKind::ShopRuby), test.shop);
        // Zero is right only because each sold row holds the exact price; a row with change left
        // over would need its own expected balance.
        EXPECT_EQ(game().bonusKey, test.sold ? 0 : test.keys);
        EXPECT_EQ(game().ruby, test.sold ? 0 : test.rubies);
    }
}

TEST_F(ButtonsTest, ABoxsCardsAreSavedWithItsPrice) {
    startGame([](hGameControl& game) { game.ruby = 200; });
    hud().pressButton(HudButton::BuyRoyalBox);
    // Nothing is waited for after the press, so both the price and the card must have been saved
    // by the press itself.
    killAndRelaunch();
    EXPECT_EQ(game().ruby, 0);
    EXPECT_EQ(std::ranges::count(game().bonusInfo, 1, &_bonusInfo::level), 1);
}

TEST_F(ButtonsTest, AGreyedVideoButtonOpensNothingOfTheFloorBehindIt) {
    startQuietGame([](hGameControl&) { setDepth(kStartPlanet, 10); });
    offerVideo();
    ASSERT_TRUE(driver.tapButton("adsviewspeed2")); // greys both until the video is over
    // Scrolls to the last floor, so that there is a floor behind the buttons for a tap to fall
    // through to.
    GravensoleGame::getInstance()->setScrollLast();
    driver.wait(0.2);
    for (const char* picture : {"adsviewspeed2", "adsviewruby"}) {
        const std::vector<ScreenNode> buttons = findButtons(picture);
        // Checked with ASSERT because the next lines index the first button.
        ASSERT_EQ(buttons.size(), 1U);
        ASSERT_FALSE(buttons[0].enabled);
        driver.tap(buttons[0].rect.centre());
        EXPECT_THAT(popups().popupStack, IsEmpty()) << picture;
        // Keeps a popup opened by the first picture from failing the second as well.
        popups().closeAllPopup();
    }
}

TEST_F(ButtonsTest, TheSpeedVideoPaysThePlanetItWasAskedFor) {
    startGame([](hGameControl&) { setDepth(kPlanetVenus, 1); });
    EXPECT_FALSE(driver.tapButton("adsviewspeed2"));
    offerVideo();
    ASSERT_TRUE(driver.tapButton("adsviewspeed2"));
    EXPECT_THAT(driver.requests(), Contains(JavaRequest::ShowRewardedVideo));
    EXPECT_FALSE(driver.tapButton("adsviewspeed2"));

    // The planet is changed between asking and paying, so a reward given to the planet on screen
    // would land on Venus.
    hud().planetMoveMent(kPlanetVenus);
    finishVideo();
    // Ten minutes are 600 seconds; the tolerance allows for up to two that have already run off.
    // The text then starts with "09m5", whichever second it has reached.
    EXPECT_NEAR(game().speedX2Time[kPlanetEarth], 599, 1);
    EXPECT_LT(game().speedX2Time[kPlanetVenus], 1);
    EXPECT_FALSE(showsText("09m5"));
    hud().planetMoveMent(kPlanetEarth);
    EXPECT_TRUE(showsText("09m5"));
}

TEST_F(ButtonsTest, NoSpeedVideoIsOfferedAboveNinetyMinutes) {
    // Five seconds above the limit of 5400. After one second about 5404 are left and no video is
    // offered; after six more about 5398 are left and the button is back.
    startGame([](hGameControl& game) { game.speedX2Time[kStartPlanet] = 5405; });
    offerVideo();
    driver.wait(1);
    EXPECT_FALSE(reachableButton("adsviewspeed2"));
    driver.wait(6);
    EXPECT_TRUE(reachableButton("adsviewspeed2"));
}

TEST_F(ButtonsTest, TheRubyVideoPaysOncePerWait) {
    startQuietGame();
    offerVideo();
    ASSERT_TRUE(driver.tapButton("adsviewruby"));
    finishVideo();
    EXPECT_EQ(game().ruby, 10);

    killAndRelaunch();
    EXPECT_EQ(game().ruby, 10);
    driver.wait(1);
    offerVideo();
    // Reads off the requests made so far, so that the check below sees only what the next tap
    // causes.
    driver.requests();
    driver.tapButton("adsviewruby");
    EXPECT_THAT(driver.requests(), Not(Contains(JavaRequest::ShowRewardedVideo)));

    // Shortens the wait to two seconds, which the 4.1 that follow outlast.
    game().rubyDelayTime = 2;
    driver.wait(4.1);
    ASSERT_TRUE(driver.tapButton("adsviewruby"));
    EXPECT_THAT(driver.requests(), Contains(JavaRequest::ShowRewardedVideo));
}

} // namespace
