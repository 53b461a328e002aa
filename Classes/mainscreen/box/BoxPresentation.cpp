/*
 * Plays a box opening and then deals the cards, with the main screen as the link between the two.
 * The constructor starts the box animation and prepares the hidden controls. When the animation
 * completes, its listener asks the parent screen for the next action, and that screen calls
 * dealCards. The number of cards chooses the animation, the timing and the places throughout, so
 * the cards are stored before anything is built.
 */
#include "mainscreen/box/BoxPresentation.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/GameUI.h"
#include "popups/ScreenPictures.h"
#include "popups/bonus/CardPictures.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kBoxTimeScale = 10;

struct Staging {
    const char* animation;
    // Counted from construction and not from the end of the box animation.
    double controlsDelay;
    float buttonsY;
    double growSeconds;
    double turnSeconds;
};

constexpr Staging kSingleStaging{"1_card", 0.5, -512, 0.15, 0.1};
constexpr Staging kMultipleStaging{"11_card", 0.6, -537.6f, 0.1, 0.05};

// On screen.
constexpr Vec2 kSingleCardPlace{360, 704};
// Three rows of three and a last row of two, filled in the order of the cards. A twelfth card
// would make at() throw.
constexpr std::array<Vec2, 11> kCardPlaces = {{
    // clang-format off
    {129.6f, 1088}, {360, 1088}, {590.4f, 1088},
    {129.6f, 832},  {360, 832},  {590.4f, 832},
    {129.6f, 576},  {360, 576},  {590.4f, 576},
            {230.4f, 320}, {489.6f, 320},
    // clang-format on
}};

void addBalance(Node* parent, const std::string& picture, float x, const std::string& amount) {
    addDigits(addPicture(parent, picture, {x, 605.44f}), Digits::Small, amount, at(0.6f, 0.45f));
}

} // namespace

BoxPresentation::BoxPresentation(_actionKind kind, std::vector<BonusCard> cards) : cards_(std::move(cards)) {
    addDimmer(this, 0, 0, kNoTag, kOrigin);
    // Traded cards come out of the royal box too, since just the two normal kinds are excluded.
    openBox(kind != _actionKind::NormalBox && kind != _actionKind::NormalBoxes);
    addControls(kind);
}

void BoxPresentation::openBox(bool royal) {
    playEffect(Sound::BoxOpening);
    Skeleton* box = addSkeleton(this, kBoxPictures.box, kOrigin);
    box->setSkin(royal ? "box_royal" : "box_normal");
    box->setAnimation((isSingle() ? kSingleStaging : kMultipleStaging).animation, false);
    box->setTimeScale(kBoxTimeScale);
    box->setCompleteListener([this] {
        playEffect(Sound::CardsDealt);
        // The parent is looked up when the animation ends, because the node has none yet during
        // construction. Under another kind of parent no cards are dealt.
        if (auto* screen = dynamic_cast<GameUI*>(parent()))
            screen->nextFullScreenAction();
    });
}

void BoxPresentation::addControls(_actionKind kind) {
    const Staging& staging = isSingle() ? kSingleStaging : kMultipleStaging;
    Node* controls = addChild(make<Node>());
    controls->setVisible(false);
    controls->runAction(act::sequence(act::delay(staging.controlsDelay), act::show()));

    std::vector buttons{makeButton(kBoxPictures.close, HudButton::CloseBox)};
    // Cards that were traded for cannot be bought again from here.
    if (const auto* offer = std::ranges::find(kBoxOffers, kind, &BoxOffer::action); offer != kBoxOffers.end()) {
        MenuItem* again = buttons.emplace_back(makeButton(boxButtonPicture(kind), offer->button));
        again->setScale(1.2f);
        setButtonUsable(again, isBoxOnOffer(*offer));

        const hGameControl& game = *hGameControl::getInstance();
        addBalance(controls, kBoxPictures.rubyPanel, 50.4f, rubyCounterText(game.ruby, game.ruby));
        addBalance(controls, kBoxPictures.keyPanel, 266.4f, getReduceWord(game.bonusKey));
    }
    addButtonRow(controls, buttons, 55, {0, staging.buttonsY});
}

void BoxPresentation::dealCards() {
    const Staging& staging = isSingle() ? kSingleStaging : kMultipleStaging;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const Vec2 place = isSingle() ? kSingleCardPlace : kCardPlaces.at(i);
        // The places count from the screen's corner, while this node's origin is at the centre.
        Sprite* face = addPicture(this, kBoxPictures.cardBack, place - kScreen.centre());
        face->setScale(0.01f);
        // The card grows, then its width runs through zero to -0.2, which looks like a turn. The
        // face is put on while the card is narrow, and the width returns to 1. A single card takes
        // 0.15 + 0.1 + 0.1 = 0.35 seconds, several take 0.25, all at the same time.
        face->runAction(act::sequence(act::scaleTo(staging.growSeconds, 1), act::scaleTo(staging.turnSeconds, -0.2f, 1),
                                      act::call([face, card = cards_[i]] { GameUI::setBonusBox(face, card); }),
                                      act::scaleTo(0.1, 1)));
    }
}
