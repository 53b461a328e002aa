// The one dispatcher of the buttons on the manager's frames.
#include "mine/GravensoleGame.h"
#include "popups/frames/OptionButtons.h"
#include "popups/hPopupManager.h"
#include "shell/hSound.h"

using namespace engine;

namespace {

// Turns a press on a frame into one call, chosen by the PopupButton code that the pressed node
// carries as user data. Popups open through setPopupLayer, while full-screen panels and box
// purchases are passed on to GravensoleGame. Codes without a case go to the option buttons first
// and then to the tabs.
void showPanel(_actionKind panel) {
    GravensoleGame::getInstance()->setFullScreenAction(panel);
}

// The main screen sells the boxes, because its presentation offers the next one too.
void buyBox(HudButton offer) {
    GravensoleGame::getInstance()->pressButton(offer);
}

} // namespace

void hPopupManager::ButtonCallback(Node* sender) {
    playEffect(Sound::Click);
    const auto code = sender->userData<PopupButton>();
    switch (code) {
    case PopupButton::Close:
        removeLayer();
        return;
    case PopupButton::Missions:
        return setPopupLayer(_popupKind::Mission, true);
    case PopupButton::Privacy:
        return setPopupLayer(_popupKind::Privacy, true);
    case PopupButton::AddRubies:
        return setPopupLayer(_popupKind::ShopRuby, true);
    case PopupButton::ResourceInfo:
        return showPanel(_actionKind::ResourceInfo);
    case PopupButton::SellAll:
        return sellAll();
    case PopupButton::SellAllDouble:
        return requestSellAllVideo();
    case PopupButton::BoxOdds:
        return showPanel(_actionKind::BoxOdds);
    case PopupButton::UnitSpec:
    case PopupButton::DrillSpec:
        // The spec popup is given the position of the button's parent, or the zero vector when the
        // button has no parent.
        return setSpecPopup(code, sender->parent() ? sender->parent()->position() : Vec2{});
    case PopupButton::BuyNormalBox:
        return buyBox(HudButton::BuyNormalBox);
    case PopupButton::BuyNormalBoxes:
        return buyBox(HudButton::BuyNormalBoxes);
    case PopupButton::BuyRoyalBox:
        return buyBox(HudButton::BuyRoyalBox);
    case PopupButton::BuyRoyalBoxes:
        return buyBox(HudButton::BuyRoyalBoxes);
    case PopupButton::Trade:
        return setCardChangePopup();
    case PopupButton::CloseDeficient:
        return closeDeficientPopup();
    default:
        // handleOptionButton reports whether it took the press, so openTab runs only for what it
        // refused. A code that matches no tab either has no effect beyond the click sound.
        if (!handleOptionButton(sender))
            openTab(code);
    }
}
