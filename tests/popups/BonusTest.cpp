// Boxes, card levels and trades, played by touch.
#include "mine/GravensoleGame.h"
#include "popups/bonus/bonusCardImg.h"
#include "popups/hPopupManager.h"
#include "state/ShortWords.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <cmath>

using testing::ElementsAre;

namespace {

// Buttons are found by the name of their picture; this one confirms in the card dialog.
constexpr const char* kConfirmButton = "popup_btn_buy1";
constexpr const char* kAffordableTrade = "btb_bonuspointtrade";
// Time for a deal to finish; before that the buttons of the box presentation do not answer.
constexpr double kDealSeconds = 1;
constexpr double kLevelUpSeconds = 2;

// Opens boxes and cards mostly as a player would and reads the result from the pictures on the
// screen, from the game state or from the save. The first popup is opened through the popup
// manager; from there on the tests tap tabs and buttons.
class BonusTest : public GameTest {
protected:
    static hPopupManager& popups() { return *hPopupManager::getInstance(); }

    void openBoxes() { popups().setPopupLayer(_popupKind::BonusBox, true); }
    // The card tab is reached through the box popup. A failed assertion in a helper leaves that
    // helper and not the test, so the test goes on and fails at its next step.
    void openCards() {
        openBoxes();
        ASSERT_TRUE(driver.tapButton(PopupButton::BonusCardTab));
    }
    void tapCard(BonusCard card) {
        // Picture numbers have two digits: card 7 is looked up as bonusinfo_07 and card 12 as
        // bonusinfo_12. The card has to be on the screen, so the later ones need scrollToLastCards
        // first.
        const auto pictures =
            named("bonusinfo_" + std::string(toInt(card) < 10 ? "0" : "") + std::to_string(toInt(card)));
        ASSERT_FALSE(pictures.empty());
        driver.tap(pictures.front().rect.centre());
    }
    void scrollToLastCards() {
        driver.drag({360, 300}, {360, 1200}, 0.3);
        // Lets the list come to rest, because tapCard takes its point from where the picture is
        // now.
        driver.wait(1);
    }

    static std::vector<ScreenNode> named(const std::string& picturePart) {
        auto nodes = screenNodes();
        // Keeps the sprites whose picture name contains the part, and drops labels, buttons and
        // all other nodes.
        std::erase_if(nodes, [&](const ScreenNode& node) {
            return node.type != ScreenNode::Type::Sprite || node.picture.find(picturePart) == std::string::npos;
        });
        return nodes;
    }
    // The cards that a box has turned face up, in the order of the deal.
    static std::vector<int> dealtCards() {
        std::vector<int> cards;
        // The presentation must be open, as its node is used without a test.
        GravensoleGame::getInstance()->getChildByTag(MainTag::BoxPresentation)->forEachVisible([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->picture().find("bonusinfo_") != std::string::npos)
                cards.push_back(std::stoi(sprite->picture().substr(sprite->picture().rfind('_') + 1)));
        });
        return cards;
    }
    // The first card of a kind raises its level to 1 and each further one its count, so three of a
    // kind give 1 + 2 = 3. The sum holds only until a level is bought, since that uses up copies.
    static int cardsOwned() {
        int cards = 0;
        for (const _bonusInfo& info : game().bonusInfo)
            cards += info.level + info.count;
        return cards;
    }
    // What a game that is killed now would find.
    static void reloadFromDisk() { game().gameData_Load(); }
};

// The cases stand on both sides of each limit: one key for a normal box and ten for the larger
// purchase, 200 and 2000 rubies for the royal ones.
TEST_F(BonusTest, BoxButtonsFollowTheKeysAndTheRubies) {
    struct Case {
        int keys, rubies;
        std::array<bool, 4> usable;
    };
    constexpr std::array kButtons = {PopupButton::BuyNormalBox, PopupButton::BuyNormalBoxes, PopupButton::BuyRoyalBox,
                                     PopupButton::BuyRoyalBoxes};
    startGame();
    for (const Case& each : {Case{0, 199, {false, false, false, false}}, Case{1, 200, {true, false, true, false}},
                             Case{9, 1999, {true, false, true, false}}, Case{10, 2000, {true, true, true, true}}}) {
        game().bonusKey = each.keys;
        game().ruby = each.rubies;
        openBoxes();
        for (std::size_t i = 0; i < kButtons.size(); ++i)
            EXPECT_EQ(reachableButton(kButtons[i]).has_value(), each.usable[i]) << each.keys << " keys, button " << i;
        // Closes the popup, so that the next case opens it anew with its own keys and rubies.
        driver.back();
    }
}

TEST_F(BonusTest, ABoxShowsExactlyTheCardsThatItCredits) {
    startGame([](hGameControl& game) {
        // The large royal purchase takes 2000 of these, and the 200 left are too few for another.
        game.ruby = 2200;
        // Makes opening boxes the current quest, so that its progress can be tested below.
        game.mainQuestIdx = toInt(_questKind::OpenBoxes);
    });
    openBoxes();
    ASSERT_TRUE(driver.tapButton(PopupButton::BuyRoyalBoxes));
    EXPECT_FALSE(driver.tapButton(HudButton::CloseBox)) << "the buttons come later";
    EXPECT_FALSE(driver.tapButton(PopupButton::BuyRoyalBox)) << "the popup is covered";
    driver.wait(kDealSeconds);

    const std::vector<int> cards = dealtCards();
    ASSERT_EQ(cards.size(), 11u);
    const auto classOf = [](int card) { return hGameData::getCardClass(static_cast<BonusCard>(card)); };
    // The deal goes by rising class; cards of the same class may come in any order.
    EXPECT_TRUE(std::ranges::is_sorted(cards, {}, classOf));
    int points = 0;
    for (const int card : cards) {
        const _bonusInfo& info = game().bonusInfo[card];
        EXPECT_EQ(info.level, 1);
        // The game starts without cards, so the first of a kind becomes the level and the others
        // its copies: a card dealt three times has level 1 and count 2.
        EXPECT_EQ(info.count, std::ranges::count(cards, card) - 1);
        EXPECT_NE(info.effect, 0) << "a new card works at once";
        // Every card dealt brings the points of its class, a duplicate as much as a new one.
        points += hGameData::getBonusPoint(classOf(card));
    }
    EXPECT_EQ(game().bonusPoint, points);
    // The quest counts the ten boxes paid for and not the eleven cards, and stops at its target.
    EXPECT_EQ(game().mainQuestProgress, std::min(10, game().mainQuestTarget));
    EXPECT_FALSE(driver.tapButton(HudButton::BuyRoyalBoxes)) << "200 rubies are left";
    ASSERT_TRUE(driver.tapButton(HudButton::CloseBox));
    EXPECT_FALSE(shows(MainTag::BoxPresentation));
}

TEST_F(BonusTest, APaidBoxIsOnDiskBeforeItHasOpened) {
    startGame([](hGameControl& game) {
        game.bonusKey = 10;
        game.ruby = 100;
    });
    openBoxes();
    ASSERT_TRUE(driver.tapButton(PopupButton::BuyNormalBoxes));
    // Wipes the cards in memory, so that those found after the load can only have come from the
    // save.
    game().bonusInfo = {};
    reloadFromDisk();
    EXPECT_EQ(cardsOwned(), 11);
    // Ten normal boxes cost ten keys and 100 rubies. Neither amount can make up for the other
    // here, as both must reach 0.
    EXPECT_EQ(game().bonusKey + game().ruby, 0);

    driver.leaveFor(100);
    waitForMainScene();
    EXPECT_EQ(cardsOwned(), 11) << "the rebuilt scene neither takes nor deals them again";
}

// A normal box costs one key and 10 rubies. Two boxes take 3 keys and 25 rubies down to 1 and 5,
// and the third purchase fails for want of rubies although a key is left.
TEST_F(BonusTest, BuyingAgainGoesOnUntilTheRubiesAreGone) {
    startGame([](hGameControl& game) {
        game.bonusKey = 3;
        game.ruby = 25;
    });
    openBoxes();
    ASSERT_TRUE(driver.tapButton(PopupButton::BuyNormalBox));
    for (int press = 0; press < 2; ++press) {
        driver.wait(kDealSeconds);
        EXPECT_EQ(dealtCards().size(), 1u);
        // The first press buys the second box. The second press is refused, which closes the
        // presentation and puts the ruby shop above the box popup.
        ASSERT_TRUE(driver.tapButton({HudButton::BuyNormalBox, "bonusbox_buy"}));
    }
    EXPECT_FALSE(shows(MainTag::BoxPresentation));
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::BonusBox, _popupKind::ShopRuby));
    EXPECT_EQ(cardsOwned(), 2);
    EXPECT_EQ(game().bonusKey, 1);
    EXPECT_EQ(game().ruby, 5);
}

// Two levels are bought: 5 copies and 100 rubies become 3 and 50, then 1 and 0.
TEST_F(BonusTest, ACardIsLevelledWhileItsCopiesLast) {
    constexpr BonusCard kCard = BonusCard::Storage; // two copies and 50 rubies a level
    startGame([](hGameControl& game) {
        game.bonusInfo[kCard] = {.level = 1, .count = 5};
        game.ruby = 100;
    });
    openCards();
    tapCard(BonusCard::SellPrice);
    EXPECT_FALSE(popups().hasChild(PopupTag::CardDialog)) << "its gauge is empty";
    tapCard(kCard);
    driver.tap({20, 1000});
    ASSERT_TRUE(driver.tapButton(kConfirmButton)) << "a tap beside the dialog leaves it open";
    // The button must not answer again while the level-up plays, or one impatient tap more would
    // pay for a second level.
    EXPECT_FALSE(driver.tapButton(kConfirmButton));
    driver.wait(kLevelUpSeconds);
    ASSERT_TRUE(driver.tapButton(kConfirmButton));
    driver.wait(kLevelUpSeconds);
    // One copy is left of the two that the next level needs, so the dialog does not stay as it did
    // after the first level.
    EXPECT_FALSE(popups().hasChild(PopupTag::CardDialog));
    EXPECT_TRUE(showsText("1 / 2"));
    EXPECT_EQ(GravensoleGame::getInstance()->shownRuby, 0);

    // Levels, copies and rubies must come back from the save and not merely be right in memory.
    restartGame();
    EXPECT_EQ(game().bonusInfo[kCard].level, 3);
    EXPECT_EQ(game().bonusInfo[kCard].count, 1);
    EXPECT_EQ(game().ruby, 0);
}

TEST_F(BonusTest, ALevelIsTestedWhenItIsTaken) {
    constexpr BonusCard kCard = BonusCard::MiningSpeed;
    startGame([](hGameControl& game) {
        game.bonusInfo[kCard] = {.level = 1, .count = 1};
        game.ruby = 100;
    });
    openCards();
    tapCard(kCard);
    // Takes the copy away behind the open dialog. The button still looks usable and accepts the
    // tap, but nothing is charged.
    game().bonusInfo[kCard].count = 0;
    ASSERT_TRUE(driver.tapButton(kConfirmButton));
    EXPECT_EQ(game().ruby, 100);

    game().bonusInfo[kCard].count = 1;
    // Now the copy is there and the rubies fall short, which leads to the shop instead.
    game().ruby = 99;
    ASSERT_TRUE(driver.tapButton(kConfirmButton));
    EXPECT_EQ(game().bonusInfo[kCard].level, 1);
    EXPECT_TRUE(reachableButton(PopupButton::GoldTab)) << "the shop lies above the dialog";

    driver.back();
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::BonusCard));
    ASSERT_TRUE(popups().hasChild(PopupTag::CardDialog)) << "the dialog outlives the shop";
    // findButtons also returns disabled buttons, which is needed here: the button has to be there
    // and be switched off.
    const auto confirm = findButtons(kConfirmButton);
    ASSERT_EQ(confirm.size(), 1);
    EXPECT_FALSE(confirm[0].enabled);
}

// Spare copies go in lots of 32. Of the 40 present at the tap one lot is taken and 8 stay; the 70
// present when the dialog opened would have held two lots.
TEST_F(BonusTest, SpareCopiesOfATopLevelCardBecomeRubies) {
    constexpr BonusCard kCard = BonusCard::BuildTime;
    startGame([](hGameControl& game) { game.bonusInfo[kCard] = {.level = 150, .count = 70}; });
    openCards();
    scrollToLastCards();
    tapCard(kCard);
    game().bonusInfo[kCard].count = 40; // the copies are counted when they are taken
    ASSERT_TRUE(driver.tapButton(kConfirmButton));
    EXPECT_FALSE(driver.tapButton(kConfirmButton));
    // Closes the dialog alone; the card list below it stays open.
    driver.back();
    EXPECT_TRUE(showsText("8 / 32"));
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::BonusCard));

    reloadFromDisk();
    EXPECT_EQ(game().bonusInfo[kCard].count, 8);
    EXPECT_EQ(game().ruby, 5);
}

TEST_F(BonusTest, PointsAreTradedForCardsOfTheChosenClass) {
    startGame([](hGameControl& game) { game.bonusPoint = 300; });
    openCards();
    scrollToLastCards();
    ASSERT_TRUE(driver.tapButton(PopupButton::Trade));
    auto offers = findButtons(kAffordableTrade);
    // Leaves out the offers that are drawn but cannot be tapped.
    std::erase_if(offers, [](const ScreenNode& button) { return !button.reachable; });
    ASSERT_EQ(offers.size(), 4u) << "one card of the three lowest classes, and eleven of the lowest";
    // The point is kept because the offer is tapped again after the points have changed, when its
    // picture may no longer be the affordable one.
    const engine::Vec2 elevenCommonCards = offers[1].rect.centre();

    game().bonusPoint = 299;
    driver.tap(elevenCommonCards);
    EXPECT_EQ(cardsOwned(), 0) << "the points are tested when they are taken";

    game().bonusPoint = 300;
    // Builds the dialog again, so that its offers match the 300 points.
    popups().setCardChangePopup();
    driver.tap(elevenCommonCards);
    driver.wait(kDealSeconds);
    // All eleven cards must be of the lowest class, whose numbers begin at 20.
    EXPECT_THAT(dealtCards(), testing::AllOf(testing::SizeIs(11), testing::Each(testing::Ge(20))));
    EXPECT_FALSE(showsPicture("bonusbox_buy"));
    ASSERT_TRUE(driver.tapButton(HudButton::CloseBox));
    EXPECT_FALSE(reachableButton(kAffordableTrade));

    // Unlike the card dialog, the trade dialog closes on a tap beside it.
    driver.tap({10, 640});
    EXPECT_FALSE(popups().hasChild(PopupTag::TradeDialog));
    EXPECT_TRUE(showsText("+ ")) << "the list shows the new cards' bonuses";
    reloadFromDisk();
    // The trade takes all 300 points, and the eleven new cards bring one point each.
    EXPECT_EQ(game().bonusPoint, 11);
}

TEST_F(BonusTest, TheInformationPanelsCloseOnAnyTap) {
    startGame();
    openBoxes();
    ASSERT_TRUE(driver.tapButton(PopupButton::BoxOdds));
    EXPECT_TRUE(shows(MainTag::BoxPresentation));
    driver.tap({360, 640});
    EXPECT_FALSE(shows(MainTag::BoxPresentation));

    ASSERT_TRUE(driver.tapButton({HudButton::Car, "carequip"}));
    ASSERT_TRUE(driver.tapButton(PopupButton::ResourceInfo));
    EXPECT_TRUE(shows(MainTag::ResourceInfo));
    ASSERT_TRUE(driver.tapButton("closesmall"));
    EXPECT_FALSE(shows(MainTag::ResourceInfo));
    // The panel goes and the popup it was opened from remains.
    EXPECT_THAT(popups().popupStack, ElementsAre(_popupKind::ResourceSell));
}

// The longer German names do not fit at 21 points.
TEST_F(BonusTest, ACardsNameShrinksAWholePointAtATimeUntilItFits) {
    driver.options().language = toInt(Language::German);
    startGame();
    int shrunk = 0;
    for (int index = 0; index < kBonusCardCount; ++index) {
        const auto card = static_cast<BonusCard>(index);
        const std::string name = localized(hPopupManager::getUpgreadText(card));
        const engine::Ref<bonusCardImg> view = bonusCardImg::createBonusCardImg(card, false, false);
        view->forEachVisible([&](engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            // The name's label is recognised by its text, as the card may hold other labels too.
            if (!label || label->text() != name)
                return;
            const float size = label->fontSize();
            EXPECT_EQ(size, std::floor(size)) << name;
            EXPECT_LE(size, 21) << name;
            // The name has to stay below 95 percent of the width of the node that holds it.
            EXPECT_LT(label->width(), 0.95f * label->parent()->width()) << name;
            shrunk += size < 21 ? 1 : 0;
        });
    }
    // Without a shrunken name the checks above would prove nothing, for instance if no label had
    // matched.
    EXPECT_GT(shrunk, 0);
}

} // namespace
