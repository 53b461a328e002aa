// The one dispatcher of the main screen's buttons, and the back key.
#include "mainscreen/GameUI.h"

#include "engine/scene/Director.h"
#include "popups/NoticeLayer.h"
#include "popups/Price.h"
#include "popups/hPopupManager.h"
#include "services/MoreManager.h"
#include "services/MoreScene.h"
#include "shell/GameExitLayer.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

// What the back key simply takes away, topmost first.
constexpr std::array kDismissedByBackKey = {MainTag::QuitDialog, MainTag::ReviewPrompt, MainTag::HelpNotice,
                                            MainTag::ResourceInfo, MainTag::BadNewsNotice};

// A button that opens a popup is silent: the popup has a sound of its own.
std::optional<Sound> pressSound(HudButton code) {
    using enum HudButton;
    switch (code) {
    case Options:
        return Sound::OptionsOpen;
    case QuestReward:
        return Sound::Reward;
    case ScrollToSurface:
    case ScrollToDrill:
    case MoreGames:
    case PlanetList:
    case News:
    case MainQuest:
    case RemoveBadNews:
    case SpeedVideo:
    case RubyVideo:
    case VeinVideo:
    case VeinPanel:
    case VeinPay:
    case TutorialFocus:
    case TutorialOverlay:
    case CloseBox:
    case BuyNormalBox:
    case BuyNormalBoxes:
    case BuyRoyalBox:
    case BuyRoyalBoxes:
        return Sound::Click;
    // The codes left over are the ones whose action opens a popup, and the planet codes;
    // ButtonCallback plays nothing for them.
    default:
        return std::nullopt;
    }
}

// Closes the popup when one of its tabs is on top, and otherwise opens it at the tab that it showed last. Any shop
// is put away first, the package tab too: left under the new popup, it would keep its key counter standing over it.
void toggleBottomPopup(_popupKind family) {
    hPopupManager& popups = *hPopupManager::getInstance();
    if (popups.isPopupLayer(_popupKind::ShopGold) || popups.isPopupLayer(_popupKind::ShopRuby) ||
        popups.isPopupLayer(_popupKind::ShopPackage))
        popups.closeAllPopup();
    // Read after the shops have been put away, so that a shop closed above is not mistaken for the
    // popup on top.
    const _popupKind top = popups.getNowPopup();
    // The comparison is by family, while the close below names the tab that is really on top,
    // which need not be the one the button stands for.
    if (hPopupManager::isSamePopup(top, family))
        popups.setPopupLayer(top, false);
    else
        popups.lastOpenViewTable(family, true);
}

// The Java side's own list stands in for a screen that cannot be made, so that the button always answers.
void openMoreGames() {
    // The scene is made only once isMoreViewOk agrees; a refusal and a null scene both end in the
    // same fallback.
    if (Scene* scene = MoreManager::getInstance()->isMoreViewOk() ? MoreScene::scene(false) : nullptr)
        director().pushScene(scene);
    else
        hNetworkMessage::getInstance()->JniMessage(JavaRequest::ShowMoreGames);
}

} // namespace

// Every button that reports here must carry its HudButton in its user data, because that value
// alone picks both the sound and the action. A new button therefore needs a case below, and a case
// in pressSound too if its action makes no sound itself.
void GameUI::ButtonCallback(Node* sender) {
    const auto code = sender->userData<HudButton>();
    if (const std::optional<Sound> sound = pressSound(code))
        playEffect(*sound);

    using enum HudButton;
    // clang-format off
    switch (code) {
    case Options:         return hPopupManager::getInstance()->setPopupLayer(_popupKind::Option, true);
    case MoreGames:       return openMoreGames();
    case AddCoin:         return openShop(_popupKind::ShopGold);
    case AddRuby:         return openShop(_popupKind::ShopRuby);
    case PackageShop:     return openShop(_popupKind::ShopPackage);
    case ScrollToSurface: return setScrollFirst();
    // The vein's panel works as a second way down to the drill.
    case ScrollToDrill:
    case VeinPanel:       return setScrollLast();
    case PlanetList:      return togglePlanetPannel();
    case News:            return toggleNewsPannel();
    case RemoveBadNews:   return openBadNewsNotice();
    case MainQuest:       return toggleQuestPannel();
    case QuestReward:     return takeQuestReward();
    case SpeedVideo:      return requestSpeedVideo();
    case RubyVideo:       return requestRubyVideo();
    case VeinVideo:       return requestVeinVideo();
    case VeinPay:         return payVeinAway();
    case Build:           return toggleBottomPopup(_popupKind::SpaceBuild);
    case Manager:         return toggleBottomPopup(_popupKind::Manager);
    case Car:             return toggleBottomPopup(_popupKind::ResourceSell);
    case Unit:            return toggleBottomPopup(_popupKind::Unit);
    case Drill:           return toggleBottomPopup(_popupKind::DrillHead);
    case Mission:         return toggleBottomPopup(_popupKind::Mission);
    case TutorialFocus:   return onTutorialFocusTapped();
    case TutorialOverlay: return onTutorialOverlayTapped();
    case CloseBox:        return closeBox();
    case BuyNormalBox:
    case BuyNormalBoxes:
    case BuyRoyalBox:
    // The row that is found is used at once, so kBoxOffers must hold one for each of these four
    // codes.
    case BuyRoyalBoxes:   return buyBox(*std::ranges::find(kBoxOffers, code, &BoxOffer::button));
    // What is left may be a planet of the sliding list. Those codes run on from FirstPlanet, so
    // the code two above it becomes planet 2, and isPlanet turns away anything outside the range.
    default:              break;
    }
    // clang-format on
    if (const _planetKind planet = toInt(code) - toInt(FirstPlanet); isPlanet(planet))
        fadeToPlanet(planet);
}

// Does nothing while the drill exchange is up. The top bar's buttons come through here, and so
// does buyBox when the rubies run short.
void GameUI::openShop(_popupKind tab) {
    if (!hasChild(MainTag::DrillExchange))
        hPopupManager::getInstance()->setPopupLayer(tab, true);
}

// Checks both parts of the price before taking either, so a purchase that fails on the keys has
// not cost any rubies.
void GameUI::buyBox(const BoxOffer& offer) {
    // The last box's presentation goes first, whatever becomes of this purchase, so it does not
    // stay up over the ruby shop.
    removeChildByTag(MainTag::BoxPresentation);
    // Missing rubies lead to the shop that sells them; missing keys just end the purchase quietly.
    if (!canAfford(Price::rubies(offer.rubies))) {
        openShop(_popupKind::ShopRuby);
        return;
    }
    if (!canAfford(Price::keys(offer.keys)))
        return;

    // The batch lives to the end of the function, so both payments and the start of the box's
    // action fall inside it. Keep it ahead of the first takePrice.
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    takePrice(Price::keys(offer.keys));
    takePrice(Price::rubies(offer.rubies));
    setFullScreenAction(offer.action);
}

void GameUI::closeBox() {
    hPopupManager& popups = *hPopupManager::getInstance();
    // The removal is the first half of the condition, so it happens whichever popup is on top. The
    // card popup is reloaded only if a presentation was really there; otherwise a stray tap would
    // rebuild it for nothing.
    if (removeChildByTag(MainTag::BoxPresentation) && popups.getNowPopup() == _popupKind::BonusCard)
        popups.reloadInPlace(_popupKind::BonusCard);
}

// Each press undoes one thing at most, working from the small dialogs down to the popups, and
// offers to quit when nothing is left to close.
void GameUI::onKeyReleased(Key key) {
    if (key != Key::Back && key != Key::AlternateBack)
        return;
    // The exchange, a box being presented and a running lesson must be finished in their own way,
    // so the key is swallowed here without even a click.
    if (hasChild(MainTag::DrillExchange) || hasChild(MainTag::BoxPresentation) ||
        hGameControl::getInstance()->nowTutorialKind != _tutorialKind::None)
        return;
    // From this point every path has a visible result, so the sound can be played before the right
    // one is known.
    playEffect(Sound::Click);

    // The array's order decides which goes first. With the quit dialog open, a second press
    // removes that dialog and returns before any popup is touched.
    for (const MainTag tag : kDismissedByBackKey)
        if (removeChildByTag(tag))
            return;
    hPopupManager& popups = *hPopupManager::getInstance();
    // The gift notice is answered as if its confirm button had been pressed. Simply removing it,
    // as with the tags above, would skip whatever that button does.
    if (auto* notice = getChildByTag<NoticeLayer>(MainTag::GiftNotice))
        notice->pressButton(NoticeButton::Confirm);
    else if (!popups.popupStack.empty())
        popups.setPopupLayer(popups.getNowPopup(), false, CloseMode::BackKey);
    else
        addChild(makeAndInit<GameExitLayer>(), MainZ::QuitDialog, MainTag::QuitDialog);
}
