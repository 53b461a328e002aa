// The frame of the bonus popup: the two boxes, the rows of cards and the bonus points.
#include "popups/hPopupManager.h"

#include "MyUtil/Pictures.h"
#include "mainscreen/HudIds.h"
#include "popups/ScreenPictures.h"
#include "popups/bonus/CardPictures.h"
#include "popups/bonus/bonusCardImg.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

// Above the box panels, which are added to the same frame at 0.
constexpr int kTradePanelZ = 1;

// Index i of buttons and offers means the same purchase. addBoxPanel and resetBonusButton both
// pair them by position, so the two arrays must keep one order.
struct BoxPanel {
    const char* picture;
    Text title;
    PopupTag tag;
    float x;
    std::array<PopupButton, 2> buttons; // one card, then eleven
    std::array<BoxOffer, 2> offers;
};

constexpr BoxPanel kNormalBox{kBonusPictures.normalBox,
                              Text::NormalBox,
                              PopupTag::NormalBoxPanel,
                              0.26f,
                              {PopupButton::BuyNormalBox, PopupButton::BuyNormalBoxes},
                              {kBoxOffers[0], kBoxOffers[1]}};
// Takes the third and fourth entries of kBoxOffers, so reordering that table would change what
// this panel sells.
constexpr BoxPanel kRoyalBox{kBonusPictures.royalBox,
                             Text::RoyalBox,
                             PopupTag::RoyalBoxPanel,
                             0.74f,
                             {PopupButton::BuyRoyalBox, PopupButton::BuyRoyalBoxes},
                             {kBoxOffers[2], kBoxOffers[3]}};

// Answers its two buy buttons.
std::array<Weak<MenuItem>, 2> addBoxPanel(hPopupManager& popups, const BoxPanel& box) {
    // The tag is how showBonusPanels finds the panel again, as no pointer to it is kept.
    Sprite* panel = addPicture(popups.bonusFrame, box.picture, at(box.x, 0.67f), 0, box.tag);
    popups.addCaption(panel, box.title, at(0.5f, 0.93f), {.size = 29, .fitWidth = 0.72f * panel->width()});
    addButton(panel, kInfoButtonPicture, PopupButton::BoxOdds, at(0.93f, 0.94f));
    MenuItem* single = makeButton(boxButtonPicture(box.offers[0].action), box.buttons[0]);
    MenuItem* multiple = makeButton(boxButtonPicture(box.offers[1].action), box.buttons[1]);
    addButtonRow(panel, {single, multiple}, 8, at(0.5f, 0.15f));
    return {single, multiple};
}

Sprite* addTradePanel(hPopupManager& popups) {
    Sprite* panel = addPicture(popups.bonusFrame, kBonusPictures.tradePanel, at(0.5f, 0.142f), kTradePanelZ);
    // The number is filled in by showBonusPanels, which looks the label up by this tag.
    addDigits(panel, Digits::Small, "", at(0.53f, 0.48f), {.scale = 1.2f}, 0, PopupTag::BonusPoints);
    MenuItem* trade = addButton(panel, kBonusPictures.tradeButton, PopupButton::Trade, at(0.83f, 0.49f));
    popups.addCaption(trade, Text::Trade, kCentre, {.size = 34, .color = kBlack, .fitWidth = 0.9f * trade->width()});
    return panel;
}

} // namespace

bool hPopupManager::setBonusInfoLayer() {
    return showFrame(bonusFrame);
}

// The frame is built only when there is none to show, but the buy buttons are renewed on every
// call, since what the player can afford may have changed in between. The fields set here are
// needed by showBonusPanels and resetBonusButton.
void hPopupManager::setResourceInfoLayer() {
    if (!setBonusInfoLayer()) {
        bonusFrame = setBGImg();
        addTabs(bonusFrame, _popupKind::BonusBox);
        keyBoxBtn = addBoxPanel(*this, kNormalBox);
        rubyBoxBtn = addBoxPanel(*this, kRoyalBox);
        tradePanel = addTradePanel(*this);
    }
    resetBonusButton(true);
    resetBonusButton(false);
}

// Needs the frame and its panels, so setResourceInfoLayer has to run first. The boxes and the
// trade panel are never visible together, and a tab that is neither of the two hides them all. The
// points are written again on each call, even while their panel is hidden.
void hPopupManager::showBonusPanels(_popupKind tab) {
    for (const BoxPanel* box : {&kNormalBox, &kRoyalBox})
        bonusFrame->getChildByTag(box->tag)->setVisible(tab == _popupKind::BonusBox);
    tradePanel->setVisible(tab == _popupKind::BonusCard);
    tradePanel->getChildByTag<MYLabelPerChar>(PopupTag::BonusPoints)
        ->setString(std::to_string(hGameControl::getInstance()->bonusPoint));
}

Node* hPopupManager::makeBonusCardRow(int row) {
    constexpr Vec2 kFirstCard{75, 154.88f};
    constexpr Vec2 kPitch{172.8f, 0};
    auto* cell = make<Node>();
    for (int column = 0; column < kCardsPerClass; ++column) {
        // Cards are numbered class by class, so a row holds one class. If a class had 4 cards, row
        // 2 and column 1 would give card 9.
        const auto card = static_cast<BonusCard>(row * kCardsPerClass + column);
        // Cards stand 172.8 apart: column 2 lies at 75 + 345.6 = 420.6.
        addAt(cell, bonusCardImg::createBonusCardImg(card, true, false),
              kFirstCard + kPitch * static_cast<float>(column));
    }
    return cell;
}

// Works on one box at a time and judges each button by its own offer, so the single purchase can
// stay usable while the larger one is not.
void hPopupManager::resetBonusButton(bool keyBox) {
    const BoxPanel& box = keyBox ? kNormalBox : kRoyalBox;
    const auto& buttons = keyBox ? keyBoxBtn : rubyBoxBtn;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        setButtonUsable(buttons[i], isBoxOnOffer(box.offers[i]));
}

// The card's number is the index into the table; at() throws for a number outside it instead of
// reading past the end.
_localizingKind hPopupManager::getUpgreadText(BonusCard card) {
    return upgreadText1.at(static_cast<std::size_t>(card));
}
