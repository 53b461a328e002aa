// The missing-resource popup: what an item needs against what is stored, with the difference for sale in rubies.
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/GameUI.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

constexpr int kDimming = 220;
constexpr float kRubyIconX = 0.2f;
constexpr float kPriceY = 0.25f;

// The three column centres are at 0.169, 0.499 and 0.829 of the panel's width.
Place inColumn(int column, float y) {
    return at(0.169f + 0.33f * static_cast<float>(column), y);
}

// Gives each column's button a tag of its own, counted up from FirstMissingButton.
// removeNeedRSSAllCheck goes through the same tags to see what is still for sale.
int buyButtonTag(int column) {
    return toInt(PopupTag::FirstMissingButton) + column;
}

MenuItem* makeLockToggle(_resourceKind resource) {
    MenuItem* area = makeTapArea({206, 180}, kLockedButton);
    Sprite* lock = addPicture(area, lockPicture(hGameControl::getInstance()->sellLock[resource]), at(0.12f, 0.88f));
    // Reads the lock state anew on each tap, flips it, saves it for this one resource and then
    // redraws the lock from the stored value.
    area->setCallback([lock, resource](MenuItem*) {
        hGameControl* game = hGameControl::getInstance();
        game->sellLock[resource] = !game->sellLock[resource];
        game->gameData_Save(_saveGameDataKind::SellLock, resource);
        lock->setPicture(lockPicture(game->sellLock[resource]));
    });
    return area;
}

// Adding 1 before the conversion means that a shortfall costs something however small it is: at 50
// units per ruby, 1 unit gives 1.02, and 100 units give 3.
int64_t rubyPriceOf(_resourceKind resource, int64_t units) {
    const double unitsPerRuby = hGameData::getInstance()->getRubyPerResource(resource);
    return saturate<int64_t>(static_cast<double>(units) / unitsPerRuby + 1);
}

} // namespace

// It covers the frame that hosts it. Its close and add-rubies buttons go to the dispatcher.
void hPopupManager::setDeficientPopup(const _costRelevant& cost) {
    constexpr int kAboveTables = 1;
    Node* host = getNowBg();
    if (!host)
        return;
    // Takes down an earlier popup first. It also sets the z-order back to Popups, which is why the
    // raise to PopupsRaised stands at the end.
    removeDeficientPopup();
    Node* popup = host->addChild(make<Node>(), kAboveTables, PopupTag::Deficient);
    addDimmer(popup, kDimming);
    deficientPanel = addPicture(popup, kDeficientPictures.panel, kScreen.centre());
    addButton(deficientPanel, kDeficientPictures.close, PopupButton::CloseDeficient, at(0.945f, 0.91f));
    deficientRubyLabel = addDigits(deficientPanel, Digits::Small, "", at(0.63f, 0.9f), {.anchor = kAnchorRight});
    addButton(deficientPanel, kDeficientPictures.addRubies, PopupButton::AddRubies, at(0.685f, 0.9f));
    showDeficientRubies();
    // The rows belong to the manager and outlast a popup. Without the reset, a column that is not
    // short this time would keep the previous popup's row.
    deficientRows = {};
    // Unused slots are passed over without closing the gap, so a column's number is also its index
    // in the cost and in deficientRows.
    for (int column = 0; column < kCostResourceCount; ++column)
        if (isResource(cost.resourceKind[column]))
            addDeficientColumn(column, cost.resourceKind[column], cost.resourceAmount[column]);
    setZOrder(MainZ::PopupsRaised);
}

// The label is null while no popup is open, so this may be called at any time.
void hPopupManager::showDeficientRubies() {
    if (!deficientRubyLabel)
        return;
    const int64_t rubies = hGameControl::getInstance()->ruby;
    deficientRubyLabel->setString(rubyCounterText(rubies, rubies));
}

void hPopupManager::addDeficientColumn(int column, _resourceKind resource, int64_t needed) {
    constexpr float kFromSlash = 55;
    const Place picture = inColumn(column, 0.65f);
    addPicture(deficientPanel, mineralPicture(resource), picture);
    addButton(deficientPanel, makeLockToggle(resource), picture.plus(0, -30));

    const Place slash = inColumn(column, 0.405f);
    // Read once, so the label, the comparison and the shortfall all rest on the same figure.
    const int64_t owned = storedUnits(resource);
    MYLabelPerChar* ownedLabel =
        addDigits(deficientPanel, Digits::Small, getReduceWord(owned), slash.plus(-kFromSlash, 0));
    addPicture(deficientPanel, kDeficientPictures.slash, slash);
    addDigits(deficientPanel, Digits::Small, getReduceWord(needed), slash.plus(kFromSlash, 0));
    if (owned >= needed)
        return;

    ownedLabel->setLabelColor(kRed);
    // The button reads this row, so it is filled first. With 900 needed and 650 stored, missing is
    // 250. The empty last field is the button, which addDeficientBuyButton sets.
    deficientRows[column] = {resource, owned, needed - owned, rubyPriceOf(resource, needed - owned), ownedLabel, {}};
    addDeficientBuyButton(column);
}

void hPopupManager::addDeficientBuyButton(int column) {
    deficientRow& row = deficientRows[column];
    MenuItem* buy = addButton(deficientPanel, kDeficientPictures.buyButton, kLockedButton, inColumn(column, 0.18f), 0,
                              buyButtonTag(column));
    row.buyButton = buy;
    buy->setCallback([this, column](MenuItem* button) { needRSSButtonCallback(button, column); });
    addDigits(buy, Digits::Small, "+ " + getReduceWord(row.missing), at(0.5f, 0.75f), {}, 0, PopupTag::MissingAmount);
    addPicture(buy, kDeficientPictures.ruby, at(kRubyIconX, kPriceY));
    addDigits(buy, Digits::Small, getCipher_asLong(row.rubyPrice), at(0.62f, kPriceY), {}, 0, PopupTag::MissingPrice);
}

// Brings the prices up to date while the popup is open and does nothing otherwise. Only the price
// is worked out again; the missing amount stays as it was when the popup opened.
void hPopupManager::refreshDeficientPrices() {
    if (!deficientPanel)
        return;
    for (int column = 0; column < kCostResourceCount; ++column) {
        deficientRow& row = deficientRows[column];
        // A button that has been pressed is fading away with the price that it took.
        if (!row.buyButton || !row.buyButton->isEnabled())
            continue;
        row.rubyPrice = rubyPriceOf(row.resourceKind, row.missing);
        row.buyButton->getChildByTag<MYLabelPerChar>(PopupTag::MissingPrice)
            ->setString(getCipher_asLong(row.rubyPrice));
    }
}

// A tap has three outcomes: the price has changed and is only shown, the rubies fall short and the
// shop opens in place of this popup, or the purchase goes through and the button fades.
void hPopupManager::needRSSButtonCallback(MenuItem* button, int column) {
    const deficientRow& row = deficientRows[column];
    // A price that changed unseen is shown before it is charged.
    if (row.rubyPrice != rubyPriceOf(row.resourceKind, row.missing)) {
        // Nothing is charged on this tap. Every button still for sale gets its current price, and
        // another tap buys at that price.
        refreshDeficientPrices();
        return;
    }
    const Price price = Price::rubies(row.rubyPrice);
    if (!canAfford(price)) {
        pressButton(PopupButton::CloseDeficient);
        openShopFor(price);
        return;
    }

    playEffect(Sound::Click);
    hGameControl* game = hGameControl::getInstance();
    // Stands before the payment, so that the batch covers both the rubies taken and the resources
    // added until the method returns.
    const hGameControl::SaveBatch batch(*game);
    takePrice(price);
    game->resourceNum[row.resourceKind] += static_cast<double>(row.missing);
    game->gameData_Save(_saveGameDataKind::Resources);

    showDeficientRubies();
    // Shows the stock read again after the purchase. The label turns white because the shortfall
    // has been covered.
    row.ownedLabel->setString(getReduceWord(storedUnits(row.resourceKind)));
    row.ownedLabel->setLabelColor(kWhite);
    fadeAwayDeficientButton(button);
}

void hPopupManager::fadeAwayDeficientButton(MenuItem* button) {
    constexpr double kFlashSeconds = 0.3;
    constexpr float kFadeSeconds = 0.5f;
    // The flashing ruby is added to the panel so that it does not fade with the menu. Its position
    // is therefore carried over from the button's space into the panel's.
    const Vec2 ruby = deficientPanel->toLocal(button->toWorld(button->size().at(kRubyIconX, kPriceY)));
    addPicture(deficientPanel, kDeficientPictures.ruby, ruby)
        ->runAction(act::together(act::scaleTo(kFlashSeconds, 2), act::fadeOut(kFlashSeconds)));

    // Blocks a second purchase during the fade, and also tells refreshDeficientPrices to leave
    // this button's price alone.
    button->setEnabled(false);
    for (const PopupTag label : {PopupTag::MissingAmount, PopupTag::MissingPrice})
        button->getChildByTag<MYLabelPerChar>(label)->setFadeOut(kFadeSeconds);
    // The column's tag is on this menu, the panel's direct child, and not on the button. Fading
    // and removal therefore both work on the menu.
    Node* menu = button->parent();
    menu->runAction(act::fadeOut(kFadeSeconds));
    // On the panel, so that it ends with the popup.
    deficientPanel->runAfter(kFadeSeconds, [this, tag = menu->tag()] {
        // Removal comes before the check, which would otherwise count the button that was just
        // sold.
        deficientPanel->removeChildByTag(tag);
        removeNeedRSSAllCheck();
    });
}

// Closes the popup once no buy button is left. When several were pressed shortly after one
// another, only the last to finish fading gets past the loop.
void hPopupManager::removeNeedRSSAllCheck() {
    for (int column = 0; column < kCostResourceCount; ++column)
        if (deficientPanel->hasChild(buyButtonTag(column)))
            return;
    pressButton(PopupButton::CloseDeficient);
}

// Reloads the table of the current popup before the removal. setDeficientPopup calls
// removeDeficientPopup directly, so replacing one popup with another does not reload it.
void hPopupManager::closeDeficientPopup() {
    reloadTable(getNowPopup(), false);
    removeDeficientPopup();
}

void hPopupManager::removeDeficientPopup() {
    // The panel's parent is the popup node, which also holds the dimmer. Removing only the panel
    // would leave the screen dimmed.
    if (deficientPanel)
        deficientPanel->parent()->removeFromParent();
    // The other methods take a null panel or label to mean that no popup is open, so both are
    // cleared here.
    deficientPanel = nullptr;
    deficientRubyLabel = nullptr;
    setZOrder(MainZ::Popups);
}
