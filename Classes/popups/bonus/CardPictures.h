// The pictures of bonus cards and boxes, which the bonus popup and the opening of a box share.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/BonusCard.h"

// Defined in mainscreen/HudIds.h. Only named here, so that only .cpp files of the popups reach into the main screen.
enum class _actionKind;
struct BoxOffer;

std::string cardFacePicture(BonusCard card);
std::string cardStarsPicture(BonusCard card);
// The plate under the card's level, and the card's own picture.
std::string cardPlatePicture(BonusCard card);
std::string cardMotifPicture(BonusCard card);
// All that a card shows in the list, in a dialog or dealt from a box.
std::vector<std::string> cardPictures(BonusCard card);
// The card's picture, at that share of the face's height, and its name.
void addCardMotif(engine::Node* face, BonusCard card, float pictureHeight);

// For the four bought boxes.
std::string boxButtonPicture(_actionKind box);
std::vector<std::string> boxButtonPictures();
// A box that takes keys asks only for those: a player who lacks its rubies is shown the shop.
bool isBoxOnOffer(const BoxOffer& offer);
