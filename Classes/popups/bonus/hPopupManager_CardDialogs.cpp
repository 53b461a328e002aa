// The dialogs over the card list: a card's next level, its spare copies for rubies, and cards for bonus points.
// Each is built whole and replaced, never updated. They share their frame's z-order, so the shop opens above them.
#include "popups/hPopupManager.h"

#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "popups/DialogParts.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/bonus/CardPictures.h"
#include "popups/bonus/bonusCardImg.h"
#include "state/CardDeals.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kDimming = 200;
constexpr int kLeastRubyPictures = 5;

// Takes its z-order from bonusFrame without a check, so the bonus frame must exist before a dialog
// opens. The level-up and exchange dialogs both pass through here and share the CardDialog tag,
// which is how reopenLevelUp finds the one to remove.
Sprite* openCardDialog(hPopupManager& popups, const std::string& picture) {
    const ModalPanel dialog =
        addModalPanel(&popups, picture, kDimming, popups.bonusFrame->zOrder(), PopupTag::CardDialog);
    dialog.addCloseButton(at(0.93f, 0.93f));
    return dialog.panel;
}

MenuItem* addConfirmButton(Node* panel) {
    return addButton(panel, kOneLineButtonPicture, kLockedButton, at(0.5f, 0.135f));
}

// Three arrows that light up one after another, around the given fractions of the panel.
void addRunningArrows(Node* panel, float x, float y) {
    // Each step sets both place and delay. With x at 0.5 the arrows stand at 0.45, 0.5 and 0.55
    // and start after 0, 0.2 and 0.4 seconds. They begin at opacity 0, so an arrow stays hidden
    // until its turn comes.
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        Sprite* arrow = addPicture(panel, kBonusPictures.arrow, at(x + 0.05f * (step - 1), y));
        arrow->setOpacity(0);
        arrow->runAfter(0.2 * step, [arrow] {
            arrow->runAction(act::forever(act::sequence(act::fadeIn(0.4), act::fadeOut(0.4))));
        });
    }
}

// Runs on a tap of the buy button and does nothing at the top level or without enough copies. The
// list card is weak because it belongs to the list and may be gone by then, while nextCard sits in
// the same panel as the button.
void buyLevel(MenuItem* button, const Weak<bonusCardImg>& listCard, bonusCardImg* nextCard, BonusCard card) {
    if (isAtTopLevel(card) || !hasCopiesToSpend(card))
        return;
    // Goes before the purchase, so a second tap while the effect plays cannot buy another level.
    // The button is not switched on again here; reopenLevelUp builds a new dialog with a new
    // button.
    setButtonUsable(button, false);
    // Read once, so the amount checked against the rubies is the same amount that goes to
    // addBonusLvup.
    const int price = hGameData::getBonusNeedRuby(card);
    if (!affordOrOpenShop(Price::rubies(price)))
        return;

    hGameData::getInstance()->addBonusLvup(card, price);
    port<HudPort>().resetPayPannel();
    if (listCard)
        listCard->setresetInfo();
    // The effect hangs on nextCard, which goes away with the dialog. The dialog must therefore be
    // rebuilt only when the animation has ended, or the effect would be cut short.
    Skeleton* effect = addSkeleton(nextCard, kCardLevelUpSkeleton, kOrigin, 0, PopupTag::CardLevelUpEffect);
    playOnceAndRemove(effect, "animation",
                      [listCard, card] { hPopupManager::getInstance()->reopenLevelUp(listCard, card); });
}

// Shows the rate for a single exchange, copiesEach against rubiesEach. The total for all the spare
// copies is drawn separately by setBonusCardToRubyPopup.
void addExchangeRate(Node* panel, const CardExchange& exchange) {
    constexpr float kY = 0.8f;
    addPicture(panel, kBonusPictures.slide, at(0.5f, kY))->setScale({1.15f, 0.5f});
    addPicture(panel, kBonusPictures.copies, at(0.35f, kY));
    addDigits(panel, Digits::Small, std::to_string(exchange.copiesEach), at(0.42f, kY));
    addPicture(panel, kBonusPictures.arrow, at(0.5f, kY))->setScale(0.5f);
    addPicture(panel, kSmallRubyPicture, at(0.58f, kY));
    addDigits(panel, Digits::Small, std::to_string(exchange.rubiesEach), at(0.65f, kY));
}

// Works out the exchange again at the moment of the tap, from the card alone, instead of taking
// the figures that the dialog shows. The batch lives until the function returns, so it spans both
// the saved count and the ruby payout.
void exchangeCopies(BonusCard card) {
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    const CardExchange exchange = exchangeFor(card);
    game.bonusInfo[card].count -= exchange.copies();
    game.gameData_Save(_saveGameDataKind::BonusInfo, card);
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, kScreen.at(0.5f, 0.35f), exchange.rubies(),
                                     kLeastRubyPictures, true);
}

// A card icon and "1", or "10+1".
void addTradeCaption(MenuItem* button, DealSize size) {
    const bool single = size == DealSize::Single;
    Sprite* icon = addPicture(button, kBonusPictures.copies, at(single ? 0.42f : 0.33f, 0.48f));
    icon->setScale(1.2f);
    // The digits are children of the icon, so their x counts in icon widths: 1.8 lies to the right
    // of the icon, not inside it. The free part, \"+1\", is smaller and tinted.
    const auto addDigit = [icon](const char* name, float iconWidths, bool free) {
        Sprite* digit = addPicture(icon, name, at(iconWidths, 0.5f));
        digit->setScale(free ? 0.9f : 1.2f);
        digit->setColor(free ? Color{255, 195, 100} : kWhite);
    };
    addDigit(kBonusPictures.digitOne, single ? 1.8f : 1.7f, false);
    if (single)
        return;
    addDigit(kBonusPictures.digitZero, 2.5f, false);
    addDigit(kBonusPictures.digitPlus, 3.4f, true);
    addDigit(kBonusPictures.digitOne, 4, true);
}

// Whether the points suffice is decided once, when the button is made. After the points change the
// button has to be made anew, which setBPChange does by rebuilding the dialog. The callback itself
// takes no points; it only starts the full-screen action for the class.
MenuItem* makeTradeButton(int cardClass, DealSize size) {
    const bool affordable = hGameControl::getInstance()->bonusPoint >= tradePrice(cardClass, size);
    MenuItem* button =
        makeButton(affordable ? kBonusPictures.tradeButton : kBonusPictures.tradeButtonOff, kLockedButton);
    button->setEnabled(affordable);
    button->setCallback([cardClass, size](MenuItem*) {
        GravensoleGame::getInstance()->setFullScreenAction(
            size == DealSize::Single ? _actionKind::TradedCard : _actionKind::TradedCards, cardClass);
    });
    addTradeCaption(button, size);
    return button;
}

// The rarest class stands at the top left, the commonest at the bottom right.
void addTradeOffer(Node* panel, int cardClass) {
    constexpr int kColumns = 3;
    // Classes fill a row from right to left, and rows go upwards. Class 0 lands at 0.815, 0.24;
    // class 5 is in column 2 of row 1 and lands at 0.185, 0.67.
    const int row = cardClass / kColumns;
    const Place place =
        at(0.815f - 0.315f * static_cast<float>(cardClass % kColumns), 0.24f + 0.43f * static_cast<float>(row));
    Sprite* offer = addPicture(panel, numberedPicture(kTradeOfferStem, cardClass), place);
    // The lookup is bounds-checked, so every class that is offered needs an entry in the price
    // table.
    addDigits(offer, Digits::Small, std::to_string(cardChangeNeedBP.at(static_cast<std::size_t>(cardClass))),
              at(0.55f, 0.645f), {.scale = 1.2f});
    addButtonColumn(offer,
                    {makeTradeButton(cardClass, DealSize::Single), makeTradeButton(cardClass, DealSize::Multiple)}, 7,
                    at(0.5f, 0.28f));
}

} // namespace

// Shows the card twice, as it is and as it would be one level up, with the price on the button
// between the two states. At the top level the dialog still opens but its button is unusable; a
// lack of copies is caught in buyLevel instead.
void hPopupManager::setUpgreadPopup(bonusCardImg* listCard, BonusCard card) {
    constexpr float kCardsY = 0.56f;
    Sprite* panel = openCardDialog(*this, kBonusPictures.levelUpPanel);
    addAt(panel, bonusCardImg::createBonusCardImg(card, false, false), at(0.23f, kCardsY));
    addRunningArrows(panel, 0.5f, kCardsY);
    bonusCardImg* nextCard = addAt(panel, bonusCardImg::createBonusCardImg(card, false, true), at(0.77f, kCardsY));

    MenuItem* buy = addConfirmButton(panel);
    addPicture(buy, kRubyPicture, at(0.3f, 0.5f))->setScale(1.2f);
    addDigits(buy, Digits::Large, std::to_string(hGameData::getBonusNeedRuby(card)), at(0.65f, 0.5f).plus(0, -3));
    setButtonUsable(buy, !isAtTopLevel(card));
    buy->setCallback(
        [listCard = Weak(listCard), nextCard, card](MenuItem* button) { buyLevel(button, listCard, nextCard, card); });
}

// Lets the player go on buying: the dialog comes back with the new level as long as copies remain,
// and otherwise stays closed. listCard may be null, since it arrives from a weak pointer and is
// only wrapped in one again.
void hPopupManager::reopenLevelUp(bonusCardImg* listCard, BonusCard card) {
    removeChildByTag(PopupTag::CardDialog);
    if (hasCopiesToSpend(card))
        setUpgreadPopup(listCard, card);
}

// Everything shown comes from one exchangeFor result. After a confirmed exchange the dialog calls
// this method again, so the new count, total and button state are all derived afresh.
void hPopupManager::setBonusCardToRubyPopup(bonusCardImg* listCard, BonusCard card) {
    constexpr float kCardY = 0.52f;
    const CardExchange exchange = exchangeFor(card);
    Sprite* panel = openCardDialog(*this, kBonusPictures.exchangePanel);
    addExchangeRate(panel, exchange);
    addAt(panel, bonusCardImg::createBonusCardImg_Exchange(card), at(0.23f, kCardY));
    addRunningArrows(panel, 0.53f, kCardY);
    addPicture(panel, kSmallRubyPicture, at(0.77f, 0.5f))->setScale(2);
    addDigits(panel, Digits::Small, std::to_string(exchange.rubies()), at(0.77f, 0.6f), {.scale = 1.5f});

    MenuItem* confirm = addConfirmButton(panel);
    addLabel(confirm, Text::Trade, kCentre, {.size = 34, .fitWidth = 0.9f * confirm->width()});
    // With no full exchange left, times is 0 and the button is dead. This is also the state after
    // an exchange that used up the spare copies.
    setButtonUsable(confirm, exchange.times > 0);
    confirm->setCallback([this, listCard = Weak(listCard), card](MenuItem*) {
        exchangeCopies(card);
        if (listCard)
            listCard->setresetInfo();
        setBonusCardToRubyPopup(listCard, card);
    });
}

// Button states and the points label are fixed while building, so any change of bonus points calls
// for another run of this method. The label is also kept in tradePointLabel.
void hPopupManager::setCardChangePopup() {
    const ModalPanel dialog =
        addModalPanel(this, kBonusPictures.tradeDialog, kDimming, bonusFrame->zOrder(), PopupTag::TradeDialog);
    dialog.closeOnTapOutside();
    tradePointLabel = addDigits(dialog.panel, Digits::Small, std::to_string(hGameControl::getInstance()->bonusPoint),
                                at(0.78f, 0.94f), {.scale = 1.2f}, 0, PopupTag::BonusPoints);
    dialog.addCloseButton(at(0.948f, 0.945f));
    for (int cardClass = 0; cardClass < kCardClassCount; ++cardClass)
        addTradeOffer(dialog.panel, cardClass);
}

// Without an open trade dialog this does nothing, not even to the bonus panels. With one, it
// rebuilds the dialog first and then shows the last bonus tab again.
void hPopupManager::setBPChange() {
    if (!hasChild(PopupTag::TradeDialog))
        return;
    setCardChangePopup();
    showBonusPanels(lastBonusTab);
}
