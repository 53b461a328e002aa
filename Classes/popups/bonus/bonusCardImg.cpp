/*
 * Draws a bonus card as one face sprite that carries everything else as its children, so that a
 * redraw can clear the children and decorate again from the current record. Creation adds the face
 * once and then runs setInfo or setExchangeInfo; the matching reset repeats only that second step.
 * With copies to spend, the gauge also gets a glow and a mark, and the face a tap area that opens
 * a dialog through hPopupManager.
 */
#include "popups/bonus/bonusCardImg.h"

#include "MyUtil/MYGauge.h"
#include "popups/ScreenPictures.h"
#include "popups/bonus/CardPictures.h"
#include "popups/hPopupManager.h"
#include "state/CardDeals.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

namespace {

enum class CardTag { ReadyMark = 40, TapArea = 206, Glow = 212 };
// The two values order children of different parents: TapArea among those of the face, Glow among
// those of the gauge.
enum class CardZ { TapArea = 1, Glow = 3 };

constexpr Color kNotOwned{120, 120, 120};
constexpr TouchBand kListBand{.top = 1040};
constexpr float kHeaderHeight = 0.895f;
constexpr Place kFooter = at(0.5f, 0.1f);

const _bonusInfo& recordOf(BonusCard card) {
    return hGameControl::getInstance()->bonusInfo[card];
}

std::string copiesText(BonusCard card) {
    return fmt::format("{} / {}", recordOf(card).count, hGameData::getBonusNeedCards(card));
}

// Takes a fraction: 0.125 becomes "+ 12.5 %". Zero gets no plus, and a negative effect brings its
// own minus.
std::string effectText(float effect) {
    return fmt::format("{}{:.1f} %", effect > 0 ? "+ " : "", effect * 100);
}

void markAsReady(MYGauge* gauge, bool atTopLevel) {
    Sprite* glow = addPicture(gauge, kBonusPictures.glow, kOrigin, CardZ::Glow, CardTag::Glow);
    glow->runAction(act::forever(act::sequence(act::fadeTo(0.5, 100), act::fadeTo(0.7, kOpaque))));

    // Both kinds of mark use this place and the same tag, so a search by tag need not know which
    // was added.
    const Place end{0.37f * glow->width(), 3};
    if (atTopLevel)
        addPicture(gauge, kBonusPictures.readyMark, end, 0, CardTag::ReadyMark)
            ->runAction(act::forever(act::rotateBy(0.5, -60)));
    else
        addSkeleton(gauge, kCardReadySkeleton, end, 0, CardTag::ReadyMark)->setAnimation("animation", true);
}

} // namespace

bonusCardImg* bonusCardImg::createBonusCardImg(BonusCard card, bool withGauge, bool nextLevel) {
    auto* view = make<bonusCardImg>();
    return view->initBonusCardImg(card, withGauge, nextLevel) ? view : nullptr;
}

bonusCardImg* bonusCardImg::createBonusCardImg_Exchange(BonusCard card) {
    auto* view = make<bonusCardImg>();
    return view->initBonusCardImg_Exchange(card) ? view : nullptr;
}

// The face must exist and both flags must be stored before setInfo, which reads them. They stay
// stored so that setresetInfo draws the same kind of card again.
bool bonusCardImg::initBonusCardImg(BonusCard card, bool gauge, bool next) {
    addFace(card);
    withGauge = gauge;
    nextLevel = next;
    setInfo();
    return true;
}

bool bonusCardImg::initBonusCardImg_Exchange(BonusCard card) {
    addFace(card);
    setExchangeInfo();
    return true;
}

void bonusCardImg::addFace(BonusCard card) {
    cardIndex = card;
    cardSprite = addPicture(this, cardFacePicture(card), kOrigin);
}

// Without the clearing, a second set of labels and a second gauge would lie over the first. The
// face itself stays, with its place and picture.
void bonusCardImg::setresetInfo() {
    cardSprite->removeAllChildren();
    setInfo();
}

void bonusCardImg::resetExchangeInfo() {
    cardSprite->removeAllChildren();
    setExchangeInfo();
}

// For the next level the bonus is looked up for level + 1, otherwise it comes from the record. A
// card at level 0 shows a bonus of zero, but its next-level view shows that of level 1. The grey
// tint follows the recorded level, so it stays in both views.
void bonusCardImg::setInfo() {
    const _bonusInfo& record = recordOf(cardIndex);
    const int level = nextLevel ? record.level + 1 : record.level;
    const float effect = nextLevel ? hGameData::getBonusValue(cardIndex, level) : record.effect;
    const Color color = nextLevel ? kGreen : kWhite;

    cardSprite->setColor(record.level > 0 ? kWhite : kNotOwned);
    addLevel(addClassAndMotif(), level, color);
    valueLabel = addDigits(cardSprite, Digits::Small, effectText(level > 0 ? effect : 0), kFooter,
                           {.scale = 1.1f, .color = color});
    if (withGauge)
        addGauge();
}

void bonusCardImg::setExchangeInfo() {
    addClassAndMotif();
    addDigits(cardSprite, Digits::Small, copiesText(cardIndex), kFooter, {.scale = 0.95f});
}

Sprite* bonusCardImg::addClassAndMotif() {
    Sprite* plate = addPicture(cardSprite, cardPlatePicture(cardIndex), at(0.29f, kHeaderHeight));
    addPicture(cardSprite, cardStarsPicture(cardIndex), at(0.73f, kHeaderHeight));
    addCardMotif(cardSprite, cardIndex, 0.57f);
    return plate;
}

// The level passed in may be the next one: with a top level of 10, a card at 9 already shows the
// top mark in its next-level view. In that case no number is drawn and levelLabel is not set.
void bonusCardImg::addLevel(Sprite* plate, int level, Color color) {
    if (level >= hGameData::getMAXLv(cardIndex)) {
        addPicture(plate, kBonusPictures.maxWord, at(0.25f, 0.45f))->setColor(color);
        return;
    }
    addPicture(plate, kBonusPictures.levelWord, at(0.2f, 0.45f))->setColor(color);
    levelLabel = addDigits(plate, Digits::Small, std::to_string(level), at(0.4f, 0.45f).plus(0, -2),
                           {.scale = 0.9f, .color = color, .anchor = kAnchorLeft});
}

void bonusCardImg::addGauge() {
    MYGauge* gauge = MYGauge::createwithFileName(kBonusPictures.gaugeEmpty, kBonusPictures.gaugeFull, kFullGauge, true);
    cardGauge = addAt(cardSprite, gauge, at(0.5f, -0.09f));
    // Divided as floats, since whole numbers would give 0 for 5 of 20 instead of 0.25. With 30 of
    // 20 the bar is capped at full, while the text still reads "30 / 20".
    const float share =
        static_cast<float>(recordOf(cardIndex).count) / static_cast<float>(hGameData::getBonusNeedCards(cardIndex));
    gauge->setPercentage(std::min(share, 1.0f) * kFullGauge);
    MYLabelPerChar* copies = MYLabelPerChar::create(copiesText(cardIndex), Digits::Small);
    copies->setScale(0.95f);
    gauge->setLabel(copies);
    addPicture(gauge, kBonusPictures.copies, at(-0.4f, 0));
    // Leaving here is what keeps a card without enough copies from being tapped, as the tap area
    // is added below.
    if (!hasCopiesToSpend(cardIndex))
        return;

    markAsReady(gauge, isAtTopLevel(cardIndex));
    // Taller than the face and placed below its middle, so that it also takes in the gauge under
    // the face's lower edge.
    MenuItem* area = makeTapArea({cardSprite->width(), 1.2f * cardSprite->height()}, kLockedButton);
    area->setCallback([this](MenuItem*) { openDialog(); });
    addScrollButton(cardSprite, area, at(0.5f, 0.43f), kListBand, CardZ::TapArea, CardTag::TapArea);
}

// The level is checked at the tap, not when the card was drawn. A card at the top level has no
// upgrade left, so its copies lead to the ruby popup instead.
void bonusCardImg::openDialog() {
    if (isAtTopLevel(cardIndex))
        hPopupManager::getInstance()->setBonusCardToRubyPopup(this, cardIndex);
    else
        hPopupManager::getInstance()->setUpgreadPopup(this, cardIndex);
}
