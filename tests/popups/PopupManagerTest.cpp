// The stack of popups, their frames, tabs and tables.
#include "mine/GravensoleGame.h"
#include "popups/PopupFamily.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hMissionManager.h"
#include "tests/support/GameTest.h"

#include "engine/platform/Files.h"

namespace {

using Kind = _popupKind;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupManagerTest : public GameTest {
protected:
    static hPopupManager& popups() { return *hPopupManager::getInstance(); }
    static void open(Kind kind) { popups().setPopupLayer(kind, true); }
    static bool mineTakesTouches() { return GravensoleGame::getInstance()->floorTable->isTouchEnabled(); }
    bool tapClose() { return driver.tapButton({PopupButton::Close, "closesmall"}); }
};

// The loop relies on every number from Mission to Purification being a popup kind. All of them
// share one game, so whatever one kind leaves behind shows up in the checks of the next.
TEST_F(PopupManagerTest, EveryPopupOpensCompleteAndClosesByItsButton) {
    startGame();
    for (int number = toInt(Kind::Mission); number <= toInt(Kind::Purification); ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<Kind>(number);
        open(kind);
        driver.wait(0.1);
        EXPECT_THAT(popups().popupStack, ElementsAre(kind));
        EXPECT_FALSE(mineTakesTouches());
        EXPECT_EQ(GravensoleGame::getInstance()->bottomPanel->opacity(), 0);
        // These two kinds have no list. getTable gives null for them, as the next test asserts, so
        // the table checks must not run.
        if (kind != Kind::Option && kind != Kind::ShopPackage) {
            ASSERT_TRUE(popups().getTable(kind)->isShown());
            EXPECT_THAT(popups().getTable(kind)->shownCells(), testing::Not(IsEmpty()));
        }

        ASSERT_TRUE(tapClose());
        EXPECT_THAT(popups().popupStack, IsEmpty());
        EXPECT_THAT(findButtons("closesmall"), IsEmpty());
        EXPECT_TRUE(mineTakesTouches());
        EXPECT_EQ(GravensoleGame::getInstance()->bottomPanel->opacity(), engine::kOpaque);
    }
    // Checked once for all kinds, after the trace has ended with the loop, so a failure here names
    // the picture but not the popup number.
    EXPECT_THAT(engine::files().missingAssets(), IsEmpty());
}

// Each kind finds its own table and tab button where its family keeps them, and a kind without either is shown safely.
TEST_F(PopupManagerTest, EveryKindHasATableAndATabOfItsOwnOrNone) {
    startGame();
    for (int number = toInt(Kind::Mission); number <= toInt(Kind::Purification); ++number)
        open(static_cast<Kind>(number));
    // Tables and tab buttons go into the same set. insert().second is false for a pointer that is
    // already there, so any node handed out twice fails.
    std::set<const engine::Node*> seen;
    // This loop covers every kind number. One without a family must give null for both its table
    // and its tab.
    for (int number = 0; number < kPopupKindCount; ++number) {
        const auto kind = static_cast<Kind>(number);
        SCOPED_TRACE(number);
        // Nothing checks the outcome of this call. It is here so that kinds without a table pass
        // through it too.
        popups().setViewTable(kind);
        const PopupFamily* family = familyOf(kind);
        const bool listed = family && kind != Kind::Option && kind != Kind::ShopPackage;
        ASSERT_EQ(popups().getTable(kind) != nullptr, listed);
        if (listed) {
            EXPECT_EQ(popups().getTable(kind)->userData<Kind>(), kind);
            // family->frame is a pointer to a member of the manager. The arrow binds tighter than
            // the .* operator, so this picks the manager's own frame for that family.
            EXPECT_EQ(popups().getTable(kind)->parent(), (popups().*family->frame).get());
            EXPECT_TRUE(seen.insert(popups().getTable(kind)).second) << "a table shared with another kind";
        }
        const bool tabbed = family && family->tabBar;
        ASSERT_EQ(popups().getTab(kind) != nullptr, tabbed);
        if (tabbed) {
            EXPECT_TRUE(seen.insert(popups().getTab(kind)).second) << "a tab shared with another kind";
        }
    }
}

// lastOpenViewTable takes any kind of a frame and opens the tab that was last shown there. After
// the tail tab was tapped, for example, asking for DrillHead brings up DrillTail.
TEST_F(PopupManagerTest, TabsSwapTheTableAndAreRemembered) {
    struct Case {
        Kind first;
        PopupButton tab;
        Kind shown;
    };
    constexpr Case kCases[] = {
        {Kind::DrillHead, PopupButton::DrillTailTab, Kind::DrillTail},
        {Kind::Unit, PopupButton::EquipTab, Kind::Equip},
        {Kind::ShopGold, PopupButton::PackageTab, Kind::ShopPackage},
        {Kind::ResourceSell, PopupButton::CarTab, Kind::Car},
        {Kind::BonusBox, PopupButton::BonusCardTab, Kind::BonusCard},
    };
    startGame();
    for (const Case& c : kCases) {
        SCOPED_TRACE(toInt(c.first));
        popups().lastOpenViewTable(c.first, true);
        ASSERT_TRUE(driver.tapButton({c.tab, "ta"}));
        // A tab replaces the entry of its frame instead of adding one, so the stack still holds a
        // single kind.
        EXPECT_THAT(popups().popupStack, ElementsAre(c.shown));
        EXPECT_FALSE(popups().getTable(c.first)->isShown());
        // The tab of the table on show is disabled, and the one left behind can be tapped to go
        // back.
        EXPECT_FALSE(popups().getTab(c.shown)->isEnabled());
        EXPECT_TRUE(popups().getTab(c.first)->isReachable());

        driver.back();
        popups().lastOpenViewTable(c.first, true);
        EXPECT_THAT(popups().popupStack, ElementsAre(c.shown));
        // Without this the entry would stay in the stack, and the next case expects to find its
        // own kind alone there.
        driver.back();
    }
}

TEST_F(PopupManagerTest, TheShopOpensOverAPopupAndHidesItsButtons) {
    startGame();
    open(Kind::DrillHead);
    open(Kind::ShopGold);
    // Only the top entry changes: DrillHead, ShopGold becomes DrillHead, ShopRuby.
    ASSERT_TRUE(driver.tapButton({PopupButton::RubyTab, "shop_btn"}));
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::DrillHead, Kind::ShopRuby));
    EXPECT_FALSE(popups().getTab(Kind::DrillBody)->isReachable());

    // A weak reference turns null when its node is destroyed. Finding it empty at the end proves
    // that the row was built anew and not merely uncovered.
    const engine::Weak<engine::Node> oldRow = popups().getTable(Kind::DrillHead)->cellAtIndex(0);
    ASSERT_TRUE(tapClose());
    driver.wait(0.1);
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::DrillHead));
    EXPECT_TRUE(popups().getTab(Kind::DrillBody)->isReachable());
    EXPECT_FALSE(oldRow) << "the prices under the shop are shown afresh";
}

TEST_F(PopupManagerTest, NoEntryOutlivesWhatItShows) {
    // With this answer the option popup has its consent button. TheOptionButtonsReachTheJavaSide
    // runs without it and expects no such button.
    driver.java().answer("getConsentOn", "true");
    startGame();

    open(Kind::DrillHead);
    open(Kind::ShopRuby);
    open(Kind::Unit);
    // Three kinds were opened but two entries remain: opening Unit removed DrillHead from beneath
    // the shop, so an entry can leave from below the top.
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::ShopRuby, Kind::Unit));
    ASSERT_TRUE(driver.tapButton({PopupButton::EquipTab, "tabsmall"}));
    // The tab turns Unit into Equip and also drops the ShopRuby entry that lay under it.
    EXPECT_THAT(popups().popupStack, ElementsAre(Kind::Equip));
    // Elevator is not the kind on show, yet closing it closes Equip, because both are tabs of one
    // frame.
    popups().setPopupLayer(Kind::Elevator, false);
    EXPECT_TRUE(mineTakesTouches()) << "closing any tab closes the frame";

    open(Kind::Option);
    ASSERT_TRUE(driver.tapButton("option_btn_gdpr"));
    driver.wait(0.2);
    EXPECT_THAT(popups().popupStack, IsEmpty());
    EXPECT_TRUE(mineTakesTouches());
}

TEST_F(PopupManagerTest, AnItemListOpensAtTheCurrentItemAndKeepsADraggedView) {
    startGame();
    for (const Kind kind : {Kind::DrillBody, Kind::Equip, Kind::Car}) {
        // The first, a middle and the last item. cellAtIndex gives null for a row out of view, so
        // a list that opened at the wrong place fails.
        for (const int item : {0, 9, kLastItem}) {
            SCOPED_TRACE(testing::Message() << toInt(kind) << " item " << item);
            game().getPropertyKindInfo(kind)->item = item;
            open(kind);
            EXPECT_TRUE(popups().getTable(kind)->cellAtIndex(item));
            // The following row must be in view as well. At kLastItem there is none, so min falls
            // back to the item's own row.
            EXPECT_TRUE(popups().getTable(kind)->cellAtIndex(std::min(item + 1, kLastItem)));
        }
    }

    engine::TableView* table = popups().getTable(Kind::Car);
    driver.drag({300, 650}, {300, 200}, 0.5);
    // The list must come to rest first, because its offset is compared exactly after the reload.
    driver.wait(3);
    const double dragged = table->contentOffset();
    // The finger travels 450 units, so the limit of 400 leaves 50 for the start of the drag and
    // still proves that the list has moved far.
    ASSERT_LT(dragged, -400);
    popups().reloadTable(Kind::Car, false);
    EXPECT_EQ(table->contentOffset(), dragged);
    // With true the list returns to the current item. The loop ended on kLastItem, whose place is
    // offset 0.
    popups().reloadTable(Kind::Car, true);
    driver.wait(0.5);
    EXPECT_EQ(table->contentOffset(), 0);
}

TEST_F(PopupManagerTest, AMoveToAnotherPlanetChangesTitleAndPicture) {
    startGame([](hGameControl& game) {
        setDepth(kPlanetVenus, 1);
        game.drillHeadInfo[kPlanetVenus].item = 7;
    });
    // The expected title is put together from localized texts, so the test does not depend on the
    // language in use.
    const auto titleOn = [](_planetKind planet) {
        return "[" + localized(planetName(planetSlot(planet))) + "] " + localized(Text::DrillTitle);
    };
    open(Kind::DrillBody);
    EXPECT_TRUE(showsText(titleOn(kStartPlanet)));
    popups().closeAllPopup();

    GravensoleGame::getInstance()->planetMoveMent(kPlanetVenus);
    driver.wait(2);
    open(Kind::DrillBody);
    EXPECT_TRUE(showsText(titleOn(kPlanetVenus)));
    // The 7 is the Venus item set at the start. The dot after it rules out longer numbers such as
    // 70.
    EXPECT_TRUE(showsPicture("ingame_popup_drill_head7."));
}

TEST_F(PopupManagerTest, TheTooltipBreaksTheTotalDownUntilItIsTappedAgainOrTimesOut) {
    startGame([](hGameControl& game) { game.managerInfo[ManagerKind::Drill].timeLeft = 600; });
    open(Kind::DrillHead);
    // The same button opens and closes the tooltip, so each tap flips it.
    const ButtonQuery spec{PopupButton::DrillSpec, "info"};
    ASSERT_TRUE(driver.tapButton(spec));
    driver.wait(0.5);
    EXPECT_TRUE(showsText("100%"));
    ASSERT_TRUE(driver.tapButton(spec));
    driver.wait(0.2);
    EXPECT_FALSE(showsPicture("specpopup"));

    ASSERT_TRUE(driver.tapButton(spec));
    driver.wait(10);
    // Together with the check 0.3 seconds later this pins down the timeout: still there after 10
    // seconds, gone soon after.
    EXPECT_TRUE(showsPicture("specpopup"));
    driver.wait(0.3);
    EXPECT_FALSE(showsPicture("specpopup"));
}

TEST_F(PopupManagerTest, TheSoundSwitchesActAtOnceAndAreSaved) {
    startGame();
    open(Kind::Option);
    // The picture names the present state, so tapping bgmon switches the music off. After the
    // restart bgmoff must be on screen, or the tap fails, and that is how saving is checked.
    ASSERT_TRUE(driver.tapButton("bgmon"));
    EXPECT_FALSE(driver.audio().isMusicPlaying());
    ASSERT_TRUE(driver.tapButton("effecton"));

    restartGame();
    open(Kind::Option);
    ASSERT_TRUE(driver.tapButton("bgmoff"));
    EXPECT_TRUE(driver.audio().isMusicPlaying());
    ASSERT_TRUE(driver.tapButton("effectoff"));
    EXPECT_TRUE(hSound::getInstance()->effectsOn);
    EXPECT_TRUE(reachableButton({PopupButton::MusicIsOn, "bgmon"}));
}

TEST_F(PopupManagerTest, TheOptionButtonsReachTheJavaSide) {
    startGame();
    open(Kind::Option);
    EXPECT_THAT(findButtons("option_btn_gdpr"), IsEmpty());
    for (const char* picture :
         {"btn_save", "btn_review", "btn_help", "btn_share", "btn_achieve", "btn_leader", "signin"})
        ASSERT_TRUE(driver.tapButton(picture)) << picture;
    EXPECT_THAT(driver.requests(),
                ElementsAre(JavaRequest::SaveToCloud, JavaRequest::RateGame, JavaRequest::ShowHelp, JavaRequest::Share,
                            JavaRequest::ShowAchievements, JavaRequest::ShowLeaderboards, JavaRequest::SignIn));

    ASSERT_TRUE(driver.tapButton("btn_reward"));
    // Reading the requests above has emptied the record, so exactly one call, the one for the
    // gift, is left.
    const auto calls = driver.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (engine::JavaArguments{toInt(JavaRequest::RequestGift), game().userId}));

    driver.sendBytes(JavaMessage::SignInChanged, 1);
    driver.wait(0.2);
    // Throws away what was recorded so far, so that the next check sees the sign-out alone.
    driver.calls();
    ASSERT_TRUE(driver.tapButton("signout"));
    EXPECT_THAT(driver.requests(), ElementsAre(JavaRequest::SignOut));

    ASSERT_TRUE(driver.tapButton("btn_guide"));
    EXPECT_TRUE(shows(MainTag::HelpNotice));
    popups().closeAllPopup();
    EXPECT_FALSE(shows(MainTag::HelpNotice));
}

TEST_F(PopupManagerTest, ThePackageTabMovesFromOfferToOffer) {
    startGame();
    // The fields are split by bars. Ten fillers come first, so the first offer's price is at index
    // 10 and the second's at index 11.
    hNetworkMessage::getInstance()->RiceiveInappList("0|1|2|3|4|5|6|7|8|9|$1.99|$4.99");
    ASSERT_TRUE(driver.tapButton({HudButton::PackageShop, "pakage"}));
    for (const auto& [product, price] : {std::pair{kProductFirstOffer, "$1.99"}, {kProductSecondOffer, "$4.99"}}) {
        EXPECT_TRUE(showsText(price));
        // Exactly one buy button means that the previous offer is gone before the next one is
        // shown.
        EXPECT_EQ(findButtons("popup_btn_buy1").size(), 1u);
        driver.calls();
        ASSERT_TRUE(driver.tapButton("popup_btn_buy1"));
        EXPECT_EQ(driver.calls().at(0).args, (engine::JavaArguments{toInt(JavaRequest::BuyProduct), product, 0}));
        driver.sendInt(JavaMessage::Purchased, product);
        driver.wait(3);
    }
    EXPECT_TRUE(showsText(localized(Text::PackageComplete)));
    EXPECT_FALSE(shows(MainTag::PackageIcon));
    EXPECT_EQ(popups().keyPanel->getChildByTag<MYLabelPerChar>(PopupTag::KeyCount)->getString(), "600");
}

TEST_F(PopupManagerTest, TheKeyCounterShowsExactlyWhileTheShopOrTheBonusPopupIsOpen) {
    startGame();
    // Keys thrown while no popup is open must not bring up the counter.
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Key, {360, 640}, 5, 5, true);
    driver.wait(3);
    EXPECT_FALSE(showsPicture("top_keypanel"));
    open(Kind::BonusBox);
    open(Kind::ShopRuby);
    // Back closes the shop only. The bonus popup beneath still needs the counter, which goes with
    // the second back.
    driver.back();
    EXPECT_TRUE(showsPicture("top_keypanel"));
    driver.back();
    EXPECT_FALSE(showsPicture("top_keypanel"));
}

TEST_F(PopupManagerTest, CaptionsFollowTheLanguageAndMayBeDestroyedMeanwhile) {
    startGame();
    // This caption is destroyed as soon as it is added, so UpdateLabel_All below must cope with
    // one that no longer exists.
    popups().addCaption(&popups(), Text::Trade, kCentre)->removeFromParent();
    engine::Label* caption = popups().addCaption(&popups(), Text::SellAll, kCentre, {.size = 30, .fitWidth = 300});
    caption->setText("a text of another language that is far too long");
    // Shrinks the font to fit the long text. The update must start again from the caption's own
    // size of 30, not from the shrunken one.
    LabelHelper::CheckFontSize(caption, 300);
    driver.wait(0.1);

    popups().UpdateLabel_All();
    EXPECT_EQ(caption->text(), localized(Text::SellAll));
    EXPECT_EQ(caption->fontSize(), 30);
}

} // namespace

// Clearing a mission saves, which the first frame of the panel that shows its figure need not wait for. A panel closed
// at once still has its mission checked.
TEST_F(PopupManagerTest, APanelClearsTheMissionThatItsFigureReachedOnceItHasShown) {
    struct Panel {
        const char* name;
        Kind kind;
        Mission mission;
        bool closedAtOnce;
    };
    const Panel panels[] = {
        {"vehicles", Kind::ResourceSell, Mission::Storage, false},
        {"drill, closed at once", Kind::DrillHead, Mission::DrillPower, true},
        {"crew", Kind::Unit, Mission::MiningSpeed, false},
    };
    // High enough for the figures of all three panels to reach their missions' goals.
    constexpr int kLargeItem = 12;
    // The games follow one another on the same saves, so each clears a mission of its own.
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        startGame([](hGameControl& game) {
            game.carInfo.item = kLargeItem;
            for (const Kind part : kPartKinds)
                game.getPropertyKindInfo(part)->item = kLargeItem;
        });
        // A reference that follows the live mission, while the next line keeps a copy to compare
        // with.
        const MissionState& state = hMissionManager::getInstance()->mission[panel.mission].state;
        const MissionState before = state;
        // A mission already cleared in the shared saves would let the last check pass without
        // proving anything.
        ASSERT_NE(before, MissionState::Cleared);
        open(panel.kind);
        driver.wait(GameDriver::kFrameSeconds);
        EXPECT_EQ(state, before);
        if (panel.closedAtOnce)
            popups().closeAllPopup();
        driver.wait(0.2);
        EXPECT_EQ(state, MissionState::Cleared);
    }
}
