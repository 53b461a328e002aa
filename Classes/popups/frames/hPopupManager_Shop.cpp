// The shop's frame and its package offers, and the key counter that stands over the shop and the bonus popup.
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kButtonTextSize = 29;

// The tag marks the button as replaceable content, which setPackageLayer_Info clears before each
// redraw. The button starts with kLockedButton, and addBuyButton gives it a callback of its own.
MenuItem* addPackageButton(Node* panel, const char* picture) {
    MenuItem* button = addButton(panel, picture, kLockedButton, at(0.5f, 0.17f), 0, PopupTag::PackageContent);
    button->setScaleY(0.9f);
    return button;
}

void addBuyButton(Node* panel, int product) {
    MenuItem* buy = addPackageButton(panel, kOneLineButtonPicture);
    // The product is captured by value, because the tap comes long after this function has
    // returned.
    buy->setCallback([product](MenuItem*) { hNetworkMessage::getInstance()->requestPurchase(product); });
    addLabel(buy, hNetworkMessage::getInstance()->priceTexts[product], kCentre,
             {.size = kButtonTextSize, .fitWidth = buy->width() * 0.9f});
}

} // namespace

void hPopupManager::setShopLayer() {
    if (showFrame(shopFrame))
        return;
    shopFrame = setBGImg();
    addTabs(shopFrame, _popupKind::ShopGold);
}

// Needs shopFrame, so setShopLayer must have run. The panel is made once and reused: a later call
// changes its picture and rebuilds its contents.
void hPopupManager::viewPackageLayer() {
    const PackageOffer offer = hGameControl::getInstance()->packageOfferState;
    if (!packagePanel)
        packagePanel = addAt(shopFrame, make<Sprite>(), at(0.5f, 0.46f));
    packagePanel->setPicture(packagePicture(offer));
    packagePanel->setVisible(true);
    setPackageLayer_Info(packagePanel, offer);
}

// Clears the tagged contents first, so it can be repeated on the same panel. Complete greys the
// panel and shows a sign in place of the buy button. Any offer other than First counts as the
// second one, so a completed panel carries the second package's title.
void hPopupManager::setPackageLayer_Info(Sprite* panel, PackageOffer offer) {
    const bool first = offer == PackageOffer::First;
    const bool complete = offer == PackageOffer::Complete;
    panel->removeChildrenByTag(PopupTag::PackageContent);
    panel->setColor(complete ? kGrey : kWhite);
    if (complete) {
        MenuItem* done = addPackageButton(panel, kCompleteButtonPicture);
        // Below the sign, whose tick fills it.
        addCaption(done, Text::PackageComplete, at(0.5f, -0.22f),
                   {.size = kButtonTextSize, .fitWidth = done->width() * 2});
    } else {
        addBuyButton(panel, first ? kProductFirstOffer : kProductSecondOffer);
    }
    addLabel(panel, first ? Text::FirstPackageTitle : Text::SecondPackageTitle, at(0.5f, 0.91f),
             {.size = 36, .fitWidth = panel->width() * 0.65f}, 0, PopupTag::PackageContent);
    // Runs on each call, whichever offer is shown, provided that a callback has been registered.
    if (removePackageIconCallback)
        removePackageIconCallback();
}

// Holds one callback; registering another replaces it.
void hPopupManager::RegistRemovePackageIconCallback(std::function<void()> callback) {
    removePackageIconCallback = std::move(callback);
}

// Builds the counter on first use and from then on only updates its number. It is a child of the
// manager, not of a frame, so the shop and the bonus popup can share it.
void hPopupManager::resetKeyPannel() {
    const bool isNew = !keyPanel;
    if (isNew) {
        keyPanel = addPicture(this, kBonusPictures.keyPanel, {597.6f, 1245.44f}, PopupZ::KeyPanel);
        // Keys may also arrive while no popup shows them.
        keyPanel->setVisible(showsKeys());
        addDigits(keyPanel, Digits::Small, "", at(0.65f, 0.5f), {}, 0, PopupTag::KeyCount);
    }

    // Without the main scene the real amount is shown at once. With it, the label follows the
    // HUD's own rolling number, so the two counters agree. A newly built panel passes
    // kShowRealAmount in place of the HUD's step.
    int64_t shown = hGameControl::getInstance()->bonusKey;
    if (GravensoleGame::isInstance()) {
        GameUI* hud = GravensoleGame::getInstance();
        rollCounter(hud->shownKey, shown, isNew ? kShowRealAmount : hud->keyRollStep);
        shown = hud->shownKey;
    }
    keyPanel->getChildByTag<MYLabelPerChar>(PopupTag::KeyCount)->setString(getReduceWord(shown));
    resetBonusButton(true);
}
