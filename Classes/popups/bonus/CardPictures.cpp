/*
 * Builds picture file names from a card's class or number, and puts the motif and the name on a
 * card's face. The face, stars and plate depend only on the class, so cards of one class share
 * those files, while the motif belongs to one card. The list functions call the same name
 * builders, so a changed pattern reaches the single names and the lists alike.
 */
#include "popups/bonus/CardPictures.h"

#include "mainscreen/HudIds.h"
#include "popups/Price.h"
#include "popups/hPopupManager.h"
#include "state/hGameData.h"

#include <fmt/core.h>

using namespace engine;

std::string cardFacePicture(BonusCard card) {
    return fmt::format("game/popup/ingame_img_bonuscard_{}.webp", hGameData::getCardClass(card));
}

std::string cardStarsPicture(BonusCard card) {
    return fmt::format("game/popup/ingame_img_bonuscard_star_{}.webp", hGameData::getCardClass(card));
}

std::string cardPlatePicture(BonusCard card) {
    return fmt::format("game/popup/ingame_img_bonuscard_{}_bg.webp", hGameData::getCardClass(card));
}

// Padded to two digits: number 3 ends in "_03.webp".
std::string cardMotifPicture(BonusCard card) {
    return fmt::format("game/popup/ingame_img_bonusinfo_{:02}.webp", toInt(card));
}

std::vector<std::string> cardPictures(BonusCard card) {
    return {cardFacePicture(card), cardStarsPicture(card), cardPlatePicture(card), cardMotifPicture(card)};
}

void addCardMotif(Node* face, BonusCard card, float pictureHeight) {
    addPicture(face, cardMotifPicture(card), at(0.5f, pictureHeight));
    // Shrunk by whole points.
    constexpr float kWholeSizes = 1;
    Label* name = addLabel(face, hPopupManager::getUpgreadText(card), at(0.5f, 0.26f), {.size = 21, .color = kBlack});
    LabelHelper::CheckFontSize(name, 0.95f * face->width(), false, kWholeSizes);
}

// Numbered from NormalBox, which gives 0, so the order of the enumerators decides the file.
std::string boxButtonPicture(_actionKind box) {
    return fmt::format("game/popup/ingame_btn_bonusbox_buy_{}.webp", toInt(box) - toInt(_actionKind::NormalBox));
}

// Rubies are compared only when the offer has no keys.
bool isBoxOnOffer(const BoxOffer& offer) {
    return canAfford(offer.keys > 0 ? Price::keys(offer.keys) : Price::rubies(offer.rubies));
}

std::vector<std::string> boxButtonPictures() {
    std::vector<std::string> names;
    for (const auto box :
         {_actionKind::NormalBox, _actionKind::NormalBoxes, _actionKind::RoyalBox, _actionKind::RoyalBoxes})
        names.push_back(boxButtonPicture(box));
    return names;
}
