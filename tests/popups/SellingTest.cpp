// Prices, selling everything at once, and buying the resources that an item lacks.
#include "popups/Price.h"
#include "popups/hPopupManager.h"
#include "state/MainTags.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

namespace {

using Kind = _popupKind;
using testing::ElementsAre;
using testing::IsEmpty;

// The start planet's first floors yield none of these, so their amounts stand still.
constexpr _resourceKind kPlenty = 5;
constexpr _resourceKind kScarce = 6;
constexpr _resourceKind kAbsent = 7;

// Tests for paying, selling and filling up a shortage, on a stock in which each resource has its
// own role: kPlenty is unlocked and holds a fraction, kScarce is locked and too low, and kAbsent
// is not set at all. Most tests end in killAndRelaunch, so that they compare saved values and not
// those in memory.
class SellingTest : public GameTest {
protected:
    static hPopupManager& popups() { return *hPopupManager::getInstance(); }

    void startWithStock(Kind popup) {
        startGame([](hGameControl& game) {
            game.coin = 0;
            game.resourceNum[kPlenty] = 10.5;
            game.resourceNum[kScarce] = 3;
            game.sellLock[kScarce] = true;
            // Locked so that selling everything leaves it out and the coins earned come from
            // kPlenty alone.
            game.sellLock[kFirstResource] = true;
        });
        popups().setPopupLayer(popup, true);
    }

    // Only the 10 whole units of the 10.5 are paid for, and the product is cut to whole coins. At
    // a price of 2.55 that gives 25.
    static int64_t worthOfPlenty() {
        return static_cast<int64_t>(10 * hGameData::getInstance()->getResourceCost(kPlenty));
    }

    // Two of the three resources are short, by 5 and by 2.
    static bool payForItem() {
        return payResources({.resourceKind = {kPlenty, kScarce, kAbsent}, .resourceAmount = {10, 8, 2}});
    }

    // The quotient is cut and one ruby is added, even when it divides evenly. At 2 units per ruby,
    // 5 units cost 3 rubies and 4 units also cost 3.
    static int64_t rubiesFor(_resourceKind resource, int units) {
        return static_cast<int64_t>(units /
                                    static_cast<double>(hGameData::getInstance()->getRubyPerResource(resource))) +
               1;
    }

    static bool offersMissing() { return showsPicture("popup_img_resourcebuy"); }
    // The rightmost that is left.
    bool buyMissing() { return driver.tapButton({kLockedButton, "popup_btn_buy0"}); }
};

TEST_F(SellingTest, APriceIsTakenWholeOrOpensItsShop) {
    startGame([](hGameControl& game) { game.coin = game.ruby = game.bonusKey = 100; });
    // Keys have no shop, so a refused key price must leave no popup open.
    for (const auto& [currency, shop] : {std::pair{_moneyOrderKind::Coin, Kind::ShopGold},
                                         {_moneyOrderKind::Ruby, Kind::ShopRuby},
                                         {_moneyOrderKind::Key, Kind::None}}) {
        EXPECT_FALSE(pay({currency, 101}));
        EXPECT_EQ(game().getMoney(currency), 100);
        EXPECT_EQ(popups().getNowPopup(), shop);
        popups().closeAllPopup();

        EXPECT_TRUE(pay({currency, 100}));
        EXPECT_THAT(popups().popupStack, IsEmpty());
        // The balance is already 0 here. It must stay there and not drop to -1, in the save as
        // well.
        takePrice({currency, 1});
        killAndRelaunch();
        EXPECT_EQ(game().getMoney(currency), 0);
    }
}

TEST_F(SellingTest, SellAllSparesLockedResourcesAndIsSavedAtOnce) {
    startWithStock(Kind::ResourceSell);
    ASSERT_TRUE(driver.tapButton({PopupButton::SellAll, "allsell"}));
    // No frame is waited for after the tap, so the sale has to be saved by the tap itself.
    killAndRelaunch();
    EXPECT_EQ(game().coin, worthOfPlenty());
    EXPECT_EQ(game().resourceNum[kPlenty], 0);
    EXPECT_EQ(game().resourceNum[kScarce], 3);
}

TEST_F(SellingTest, TheVideoSellsForDoubleOnlyOnceItIsWatched) {
    startWithStock(Kind::ResourceSell);
    EXPECT_FALSE(driver.tapButton("allsellx2"));
    driver.sendBytes(JavaMessage::VideoReady);
    driver.wait(0.2);
    ASSERT_TRUE(driver.tapButton("allsellx2"));
    EXPECT_THAT(driver.requests(), testing::Contains(JavaRequest::ShowRewardedVideo));
    EXPECT_FALSE(reachableButton("allsellx2"));
    // The tap only asks for the video. The stock stays whole until VideoWatched arrives.
    EXPECT_EQ(game().resourceNum[kPlenty], 10.5);

    driver.sendBytes(JavaMessage::VideoWatched);
    driver.wait(0.2);
    killAndRelaunch();
    // The worth is cut to whole coins before it is doubled: 25.5 would give 50, not 51.
    EXPECT_EQ(game().coin, 2 * worthOfPlenty());
    EXPECT_EQ(game().resourceNum[kPlenty], 0);
    EXPECT_EQ(game().resourceNum[kScarce], 3);
}

TEST_F(SellingTest, AVehicleBuiltWhileThePopupIsClosedShowsAtTheNextOpening) {
    startWithStock(Kind::ResourceSell);
    popups().closeAllPopup();
    game().carInfo.state = BuildState::Building;
    game().carInfo.timeLeft = 1;
    // The building time runs out while no popup is there to be refreshed, so the next opening has
    // to pick up the new vehicle.
    ASSERT_TRUE(driver.waitUntil([] { return game().carInfo.item == 1; }));
    popups().setPopupLayer(Kind::ResourceSell, true);
    EXPECT_TRUE(showsText(localized(vehicleName(1))));
}

TEST_F(SellingTest, ExactlyWhatIsMissingIsBoughtAndThenThePopupCloses) {
    startWithStock(Kind::DrillHead);
    // Exactly the price of both shortages, so a single ruby charged too much would make the second
    // purchase fail.
    game().ruby = rubiesFor(kScarce, 5) + rubiesFor(kAbsent, 2);
    ASSERT_FALSE(payForItem());
    EXPECT_EQ(popups().zOrder(), toInt(MainZ::PopupsRaised));
    EXPECT_FALSE(popups().getTab(Kind::DrillBody)->isReachable());

    ASSERT_TRUE(buyMissing());
    driver.wait(1);
    EXPECT_TRUE(offersMissing());
    ASSERT_TRUE(buyMissing());
    // Both columns are bought by now, so no button may be left to tap while the popup is still
    // closing.
    EXPECT_FALSE(buyMissing());
    driver.wait(0.6);
    EXPECT_FALSE(offersMissing());
    EXPECT_EQ(popups().zOrder(), toInt(MainZ::Popups));

    killAndRelaunch();
    EXPECT_EQ(game().ruby, 0);
    EXPECT_TRUE(payForItem());
    // The purchases add only the shortage: 10.5 less 10 leaves 0.5, 3 plus 5 less 8 leaves 0, and
    // 0 plus 2 less 2 leaves 0.
    EXPECT_EQ(game().resourceNum[kPlenty], 0.5);
    EXPECT_EQ(game().resourceNum[kScarce], 0);
    EXPECT_EQ(game().resourceNum[kAbsent], 0);
}

TEST_F(SellingTest, OneRubyShortOpensTheShopAndChargesNothing) {
    startWithStock(Kind::DrillHead);
    // buyMissing takes the rightmost column, which is kAbsent, so that is the price to fall short
    // of by one.
    const int64_t rubies = game().ruby = rubiesFor(kAbsent, 2) - 1;
    ASSERT_FALSE(payForItem());
    ASSERT_TRUE(buyMissing());
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::DrillHead, Kind::ShopRuby));
    EXPECT_FALSE(offersMissing());
    EXPECT_EQ(game().ruby, rubies);
    EXPECT_EQ(game().resourceNum[kAbsent], 0);
}

TEST_F(SellingTest, AColumnOfTheMissingResourcePopupLocksItsResource) {
    startWithStock(Kind::DrillHead);
    ASSERT_FALSE(payForItem());
    // A tap flips the lock of its column. kPlenty started unlocked and ends locked, and kScarce
    // goes the other way.
    driver.tap({140, 680});
    driver.tap({360, 680});
    restartGame();
    EXPECT_TRUE(game().sellLock[kPlenty]);
    EXPECT_FALSE(game().sellLock[kScarce]);
}

TEST_F(SellingTest, TheMissingResourcePopupIsNeverLeftBehind) {
    startWithStock(Kind::DrillHead);
    ASSERT_FALSE(payForItem());
    driver.back();
    EXPECT_FALSE(offersMissing());
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::DrillHead));

    ASSERT_FALSE(payForItem());
    ASSERT_TRUE(driver.tapButton({PopupButton::AddRubies, "addcoin"}));
    // The shop was opened from the missing-resource popup. Closing everything must also lower the
    // popup layer again, or it would stay at its raised order.
    popups().closeAllPopup();
    EXPECT_EQ(popups().zOrder(), toInt(MainZ::Popups));
    popups().setPopupLayer(Kind::DrillHead, true);
    EXPECT_FALSE(offersMissing());
}

} // namespace
