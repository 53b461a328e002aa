// The pictures of bonus cards and boxes, which the bonus popup and the opening of a box share.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/BonusCard.h"

// Defined in mainscreen/HudIds.h. Only named here, so that only .cpp files of the popups reach into the main screen.
enum class _actionKind;
struct BoxOffer;

// The small card that stands for "copies".
inline constexpr const char* kCopiesIcon = "game/popup/ingame_img_bonuscard_gageicon.webp";

std::string cardFacePicture(BonusCard card);
std::string cardStarsPicture(BonusCard card);
// The card's picture, at that share of the face's height, and its name.
void addCardMotif(engine::Node* face, BonusCard card, float pictureHeight);

// For the four bought boxes.
std::string boxButtonPicture(_actionKind box);
// A box that takes keys asks only for those: a player who lacks its rubies is shown the shop.
bool isBoxOnOffer(const BoxOffer& offer);
