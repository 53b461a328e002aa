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

void addCardMotif(Node* face, BonusCard card, float pictureHeight) {
    addPicture(face, fmt::format("game/popup/ingame_img_bonusinfo_{:02}.webp", toInt(card)), at(0.5f, pictureHeight));
    // Shrunk by whole points.
    constexpr float kWholeSizes = 1;
    Label* name = addLabel(face, hPopupManager::getUpgreadText(card), at(0.5f, 0.26f), {.size = 21, .color = kBlack});
    LabelHelper::CheckFontSize(name, 0.95f * face->width(), false, kWholeSizes);
}

std::string boxButtonPicture(_actionKind box) {
    return fmt::format("game/popup/ingame_btn_bonusbox_buy_{}.webp", toInt(box) - toInt(_actionKind::NormalBox));
}

bool isBoxOnOffer(const BoxOffer& offer) {
    return canAfford(offer.keys > 0 ? Price::keys(offer.keys) : Price::rubies(offer.rubies));
}
