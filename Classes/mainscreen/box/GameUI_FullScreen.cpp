// What covers the whole main screen: the two information panels, and the opening of a bonus box.
#include "mainscreen/GameUI.h"

#include "mainscreen/box/BoxPresentation.h"
#include "popups/DialogParts.h"
#include "popups/ScreenPictures.h"
#include "popups/bonus/CardPictures.h"
#include "popups/hPopupManager.h"
#include "state/CardDeals.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

constexpr int kOddsDimming = 150;
constexpr int kResourceInfoDimming = 200;

void showBoxOdds(Node* screen) {
    // The odds use the tag and layer of a box presentation, so dealing a box clears them away as
    // well.
    const ModalPanel odds =
        addModalPanel(screen, kBonusPictures.odds, kOddsDimming, MainZ::BoxPresentation, MainTag::BoxPresentation);
    odds.closeOnTapOutside();
    // Both headings are held to 38 percent of the panel's width, so that a long translation stays
    // in its column.
    const TextStyle heading{.fitWidth = 0.38f * odds.panel->width()};
    addLabel(odds.panel, Text::NormalBox, at(0.36f, 0.66f), heading);
    addLabel(odds.panel, Text::RoyalBox, at(0.78f, 0.66f), heading);
}

void showResourceInfo(Node* screen) {
    const ModalPanel info = addModalPanel(screen, kResourcePanelPictures.guide, kResourceInfoDimming,
                                          MainZ::ResourceInfo, MainTag::ResourceInfo);
    info.closeOnTapOutside();
    info.addCloseButton(at(0.93f, 0.965f));
}

void presentCards(Node* screen, _actionKind kind, std::vector<BonusCard> cards) {
    // A deal that yields nothing leaves the screen as it is, including a presentation that is
    // still showing.
    if (cards.empty())
        return;
    // A box can be bought from within a presentation. The old one has to go first, because
    // nextFullScreenAction finds its target by this tag.
    screen->removeChildByTag(MainTag::BoxPresentation);
    // Added at the centre, because the presentation takes its card places relative to that point.
    addAt(screen, make<BoxPresentation>(kind, std::move(cards)), kCentre, MainZ::BoxPresentation,
          MainTag::BoxPresentation);
}

void presentTrade(Node* screen, _actionKind kind, int cardClass, DealSize size) {
    presentCards(screen, kind, dealTrade(cardClass, size));
    // Follows the deal, so the popups refresh after the trade, and it runs even if no card was
    // dealt.
    hPopupManager::getInstance()->setBPChange();
}

} // namespace

// Called by the presentation when its box has opened. The lookup by tag means that nothing is
// dealt if no presentation is there.
void GameUI::nextFullScreenAction() {
    if (auto* box = getChildByTag<BoxPresentation>(MainTag::BoxPresentation))
        box->dealCards();
}

// Turns the back of a card into its face on the same sprite. Stars, motif and points are added as
// children, so it is meant to run once for a sprite; a second run would stack them.
void GameUI::setBonusBox(Sprite* face, BonusCard card) {
    constexpr float kPointsY = 0.11f;
    // The points depend on the card's class alone, so cards of one class show the same number.
    const int points = hGameData::getBonusPoint(hGameData::getCardClass(card));
    face->setPicture(cardFacePicture(card));
    addPicture(face, cardStarsPicture(card), at(0.5f, 0.92f));
    addCardMotif(face, card, 0.583f);
    addPicture(face, kBoxPictures.pointsWord, at(0.3f, kPointsY));
    addDigits(face, Digits::Small, std::to_string(points), at(0.7f, kPointsY).plus(0, -3), {.scale = 1.2f});
}

// The card class matters only for the two traded kinds; the boxes draw theirs. The cards are dealt
// here, before the show is built, so the show has no part in what the player gets.
void GameUI::setFullScreenAction(_actionKind kind, int cardClass) {
    using enum _actionKind;
    // clang-format off
    switch (kind) {
    case BoxOdds:      return showBoxOdds(this);
    case ResourceInfo: return showResourceInfo(this);
    case NormalBox:    return presentCards(this, kind, dealBox(false, DealSize::Single));
    case NormalBoxes:  return presentCards(this, kind, dealBox(false, DealSize::Multiple));
    case RoyalBox:     return presentCards(this, kind, dealBox(true, DealSize::Single));
    case RoyalBoxes:   return presentCards(this, kind, dealBox(true, DealSize::Multiple));
    case TradedCard:   return presentTrade(this, kind, cardClass, DealSize::Single);
    case TradedCards:  return presentTrade(this, kind, cardClass, DealSize::Multiple);
    }
    // clang-format on
}
