/*
 * Shows what a cost needs against what is stored and sells each shortfall for rubies. The
 * constructor lays out a column for each resource in the cost; a short one also gets an entry in
 * deficientRows and a buy button tagged by its column. A purchase takes the rubies, adds the units
 * and fades the button out, and once no buy button is left the popup closes through the manager.
 * The manager's functions at the end put the node on the current frame, raise the popups while it
 * is open and lower them afterwards.
 */
#include "popups/frames/DeficientPopup.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/GameUI.h"
#include "popups/Price.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

constexpr int kDimming = 220;
constexpr float kRubyIconX = 0.2f;
constexpr float kPriceY = 0.25f;

Place inColumn(int column, float y) {
    return at(0.169f + 0.33f * static_cast<float>(column), y);
}

// Buy buttons are recognised by these consecutive tags, so the values from FirstMissingButton up
// to the last column must not be used for anything else on the panel.
int buyButtonTag(int column) {
    return toInt(PopupTag::FirstMissingButton) + column;
}

MenuItem* makeLockToggle(_resourceKind resource) {
    MenuItem* area = makeTapArea({206, 180}, kLockedButton);
    Sprite* lock = addPicture(area, lockPicture(hGameControl::getInstance()->sellLock[resource]), at(0.12f, 0.88f));
    // The lock picture is a child of the tap area that owns this callback, so the plain pointer is
    // valid whenever the callback runs.
    area->setCallback([lock, resource](MenuItem*) {
        hGameControl* game = hGameControl::getInstance();
        game->sellLock[resource] = !game->sellLock[resource];
        game->gameData_Save(_saveGameDataKind::SellLock, resource);
        lock->setPicture(lockPicture(game->sellLock[resource]));
    });
    return area;
}

// The added 1 keeps even the smallest shortfall from being free. At 100 units per ruby, 250 units
// come to 3.5 before the conversion to a whole number, and exactly 200 come to 3, not 2.
int64_t rubyPriceOf(_resourceKind resource, int64_t units) {
    const double unitsPerRuby = hGameData::getInstance()->getRubyPerResource(resource);
    return saturate<int64_t>(static_cast<double>(units) / unitsPerRuby + 1);
}

} // namespace

DeficientPopup::DeficientPopup(const _costRelevant& cost) {
    addDimmer(this, kDimming);
    deficientPanel = addPicture(this, "game/popup/popup_img_resourcebuy.webp", kScreen.centre());
    addButton(deficientPanel, kCloseButtonPicture, PopupButton::CloseDeficient, at(0.945f, 0.91f));
    deficientRubyLabel = addDigits(deficientPanel, Digits::Small, "", at(0.63f, 0.9f), {.anchor = kAnchorRight});
    addButton(deficientPanel, kAddMoneyButtonPicture, PopupButton::AddRubies, at(0.685f, 0.9f));
    showRubies();
    // A slot without a resource is skipped but keeps its place: with slots 0 and 2 filled, the
    // middle column stays empty. Slot, column, row and button tag thus share one index.
    for (int column = 0; column < kCostResourceCount; ++column)
        if (isResource(cost.resourceKind[column]))
            addColumn(column, cost.resourceKind[column], cost.resourceAmount[column]);
}

void DeficientPopup::showRubies() {
    const int64_t rubies = hGameControl::getInstance()->ruby;
    deficientRubyLabel->setString(rubyCounterText(rubies, rubies));
}

void DeficientPopup::addColumn(int column, _resourceKind resource, int64_t needed) {
    constexpr float kFromSlash = 55;
    const Place picture = inColumn(column, 0.65f);
    addPicture(deficientPanel, mineralPicture(resource), picture);
    addButton(deficientPanel, makeLockToggle(resource), picture.plus(0, -30));

    const Place slash = inColumn(column, 0.405f);
    const int64_t owned = storedUnits(resource);
    MYLabelPerChar* ownedLabel =
        addDigits(deficientPanel, Digits::Small, getReduceWord(owned), slash.plus(-kFromSlash, 0));
    addPicture(deficientPanel, "num/snum_slash.webp", slash);
    addDigits(deficientPanel, Digits::Small, getReduceWord(needed), slash.plus(kFromSlash, 0));
    // A resource in good supply ends here with no row and no button, so removeNeedRSSAllCheck
    // counts it as settled.
    if (owned >= needed)
        return;

    ownedLabel->setLabelColor(kRed);
    // Must be filled before addBuyButton, which reads the row for its labels. With 500 needed and
    // 120 stored, missing is 380.
    deficientRows[column] = {resource, needed - owned, rubyPriceOf(resource, needed - owned), ownedLabel};
    addBuyButton(column);
}

void DeficientPopup::addBuyButton(int column) {
    const deficientRow& row = deficientRows[column];
    MenuItem* buy =
        addButton(deficientPanel, kPriceButtonPicture, kLockedButton, inColumn(column, 0.18f), 0, buyButtonTag(column));
    buy->setCallback([this, column](MenuItem* button) { needRSSButtonCallback(button, column); });
    addDigits(buy, Digits::Small, "+ " + getReduceWord(row.missing), at(0.5f, 0.75f), {}, 0, PopupTag::MissingAmount);
    addPicture(buy, kSmallRubyPicture, at(kRubyIconX, kPriceY));
    addDigits(buy, Digits::Small, getCipher_asLong(row.rubyPrice), at(0.62f, kPriceY), {}, 0, PopupTag::MissingPrice);
}

void DeficientPopup::needRSSButtonCallback(MenuItem* button, int column) {
    const deficientRow& row = deficientRows[column];
    // A copy of the price, because closing the popup can destroy this node and the row with it.
    // After pressButton only the copy is used.
    const Price price = Price::rubies(row.rubyPrice);
    if (!canAfford(price)) {
        hPopupManager::getInstance()->pressButton(PopupButton::CloseDeficient);
        openShopFor(price);
        return;
    }

    playEffect(Sound::Click);
    hGameControl* game = hGameControl::getInstance();
    const hGameControl::SaveBatch batch(*game);
    takePrice(price);
    // Adds the amount recorded when the popup opened, which is the amount printed on the button,
    // even if the stock has changed since.
    game->resourceNum[row.resourceKind] += static_cast<double>(row.missing);
    game->gameData_Save(_saveGameDataKind::Resources);

    showRubies();
    row.ownedLabel->setString(getReduceWord(storedUnits(row.resourceKind)));
    row.ownedLabel->setLabelColor(kWhite);
    fadeAway(button);
}

void DeficientPopup::fadeAway(MenuItem* button) {
    constexpr double kFlashSeconds = 0.3;
    constexpr float kFadeSeconds = 0.5f;
    // The flash is placed on the panel, outside the fading menu, so the icon's position has to be
    // converted from the button's space to the panel's.
    const Vec2 ruby = deficientPanel->toLocal(button->toWorld(button->size().at(kRubyIconX, kPriceY)));
    addPicture(deficientPanel, kSmallRubyPicture, ruby)
        ->runAction(act::together(act::scaleTo(kFlashSeconds, 2), act::fadeOut(kFlashSeconds)));

    // Without this, a tap during the half second of fading would sell the same shortfall again.
    button->setEnabled(false);
    for (const PopupTag label : {PopupTag::MissingAmount, PopupTag::MissingPrice})
        button->getChildByTag<MYLabelPerChar>(label)->setFadeOut(kFadeSeconds);
    Node* menu = button->parent();
    menu->runAction(act::fadeOut(kFadeSeconds));
    // The tag sits on the menu around the button, which is the panel's direct child. It has to be
    // removed before the check, or the check would still find this button and leave the popup
    // open.
    runAfter(kFadeSeconds, [this, tag = menu->tag()] {
        deficientPanel->removeChildByTag(tag);
        removeNeedRSSAllCheck();
    });
}

void DeficientPopup::removeNeedRSSAllCheck() {
    for (int column = 0; column < kCostResourceCount; ++column)
        if (deficientPanel->hasChild(buyButtonTag(column)))
            return;
    hPopupManager::getInstance()->pressButton(PopupButton::CloseDeficient);
}

void hPopupManager::setDeficientPopup(const _costRelevant& cost) {
    constexpr int kAboveTables = 1;
    Node* host = getNowBg();
    if (!host)
        return;
    // Clears any earlier popup and also lowers the z-order, so raising it has to come last.
    // Without a host the method returns before this and leaves everything as it was.
    removeDeficientPopup();
    deficient_ = host->addChild(make<DeficientPopup>(cost), kAboveTables, PopupTag::Deficient);
    setZOrder(MainZ::PopupsRaised);
}

void hPopupManager::closeDeficientPopup() {
    reloadTable(getNowPopup(), false);
    removeDeficientPopup();
}

// Works with no popup open too; the z-order is then simply set back.
void hPopupManager::removeDeficientPopup() {
    if (deficient_)
        deficient_->removeFromParent();
    deficient_ = nullptr;
    setZOrder(MainZ::Popups);
}
