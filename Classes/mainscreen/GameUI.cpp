// The layout of the heads-up display, the title, and what follows the title.
#include "mainscreen/GameUI.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "engine/scene/KeyListener.h"
#include "mainscreen/HudParts.h"
#include "mine/resourceTableLayer.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

enum class LocalZ { TitleDimmer = -1, Lock = 0, BottomMenu = 1, AddMoney = 2 };

constexpr Color kPercentColor{255, 206, 75};
constexpr int kTitleDimming = 200;

// In the order of kBottomButtons.
constexpr std::array kBottomButtonFields = {&GameUI::buildButton, &GameUI::managerButton, &GameUI::carButton,
                                            &GameUI::unitButton,  &GameUI::drillButton,   &GameUI::missionButton};

const char* titleSkin() {
    switch (static_cast<Language>(hNetworkMessage::getInstance()->languageCode)) {
    case Language::Korean:
        return "ko";
    case Language::Japanese:
        return "ja";
    default:
        return "en";
    }
}

// The picture gets the inverse of screenScale, which undoes a scale of that size applied above it:
// 1.25 across gives 0.8. Neither component may be zero.
void addBackground(Node* hud) {
    Sprite* background = makePicture("global/global_img_bg.webp");
    const Vec2 screenScale = hGameControl::getInstance()->screenScale;
    background->setScale(Vec2{1 / screenScale.x, 1 / screenScale.y});
    addAt(hud, background, at(0.5f, 0).plus(0, background->height() / 2), MainZ::Background);
}

// One picture serves both arrows; the upper one is turned by 180 degrees.
Menu* addScrollArrows(Node* hud) {
    constexpr const char* kArrow = "game/game_img_bottomarrow.webp";
    MenuItem* up = makeButton(kArrow, HudButton::ScrollToSurface);
    up->setRotation(180);
    MenuItem* down = makeButton(kArrow, HudButton::ScrollToDrill);
    return addButtonColumn(hud, {up, down}, 13, at(0.075f, 0.17f), MainZ::ScrollArrows);
}

bool isPackageOnOffer() {
    return hGameControl::getInstance()->packageOfferState != PackageOffer::Complete;
}

// Adds nothing, and registers nothing, once the offer is complete.
void addPackageIcon(Node* hud) {
    if (!isPackageOnOffer())
        return;
    addButton(hud, languagePicture("game/game_img_pakage"), HudButton::PackageShop, at(kLeftColumn, 0.902f),
              MainZ::PackageIcon, MainTag::PackageIcon);
    // The popup manager keeps this callback, so it holds the display weakly and does nothing once
    // the display is gone. It asks again about the offer, so a call while the offer still runs
    // leaves the icon in place.
    hPopupManager::getInstance()->RegistRemovePackageIconCallback([hud = Weak<Node>(hud)] {
        if (hud && !isPackageOnOffer())
            hud->removeChildByTag(MainTag::PackageIcon);
    });
}

} // namespace

GameUI::GameUI() {
    // What a lesson has queued belongs to the scene that it ran in.
    hGameControl& game = *hGameControl::getInstance();
    game.nowTutorialKind = _tutorialKind::None;
    game.tutorialSteps.clear();
    game.slotCallbacks.clear();
}

bool GameUI::init() {
    if (!Layer::init())
        return false;
    attachPort<HudPort>(this);
    startMainTheme();
    keyListener = addChild(make<KeyListener>(*this));

    addBackground(this);
    setPlanetUI();
    setInitUI();
    setBottomUI();
    scrollArrowMenu = addScrollArrows(this);
    popupManager = addChild(hPopupManager::getInstance(), MainZ::Popups);
    createVein(kCurrentPlanet);
    return true;
}

void GameUI::setPlanetUI() {
    addPackageIcon(this);
    setPlanetPannel(false);

    depthLabel = addDigits(this, Digits::Depth, "", at(0.5f, 0.92f).plus(0, -15), {}, MainZ::DepthLabels);
    percentLabel = addDigits(this, Digits::Small, "", at(0.5f, 0.885f).plus(0, -15),
                             {.scale = 1.2f, .color = kPercentColor}, MainZ::DepthLabels);
    // Fills the two labels made empty above, so it has to come after both.
    checkDepth();

    resourceTable =
        addAt(this, makeAndInit<resourceTableLayer>(), at(0.385f, 0.275f).plus(0, -15), MainZ::ResourceTable);
    addVideoButtons();
}

void GameUI::setInitUI() {
    const hGameControl& game = *hGameControl::getInstance();
    // The bar is itself a button with the locked code: a press on it does nothing, while the
    // buttons placed on it keep codes of their own.
    MenuItem* topBar = makeButton("game/game_img_toppanelbg.webp", kLockedButton);
    // The height of the bar's centre when its top edge meets the top of the screen: a bar 100 high
    // gives 1280 - 50 = 1230. The currency panels are set at this same height.
    const float barY = kScreen.height - topBar->height() / 2;
    addButton(this, topBar, at(0.5f, 0).plus(0, barY), MainZ::TopBar);
    addButton(topBar, languagePicture("game/btn_moregame"), HudButton::MoreGames, at(0.845f, 0.5f));
    addButton(topBar, "game/game_btn_option.webp", HudButton::Options, at(0.95f, 0.5f));

    Sprite* coinPanel =
        addPicture(this, "game/game_img_coinpanelbg.webp", {0.167f * topBar->width(), barY}, MainZ::CurrencyPanels);
    Sprite* rubyPanel = addPicture(this, kRubyPanelPicture, {0.505f * topBar->width(), barY}, MainZ::CurrencyPanels);
    // Taken from the coin panel and used as points on the ruby panel too, so both buttons have the
    // same offset even if the pictures differ in size.
    const Vec2 addMoneyPlace = coinPanel->size().at(0.92f, 0.5f);
    addButton(coinPanel, kAddMoneyButtonPicture, HudButton::AddCoin, addMoneyPlace, LocalZ::AddMoney);
    addButton(rubyPanel, kAddMoneyButtonPicture, HudButton::AddRuby, addMoneyPlace, LocalZ::AddMoney);

    // A reward can come before the first refresh, and its roll has to start from what the counter shows.
    shownCoin = game.coin;
    shownRuby = game.ruby;
    coinLabel =
        addDigits(coinPanel, Digits::Small, getReduceWord(shownCoin), at(0.8f, 0.45f), {.anchor = kAnchorRight});
    // Reads the position of coinLabel, which must already be placed. The anchor is on the right,
    // so longer amounts grow to the left and the end of the text stays put.
    rubyLabel = addDigits(rubyPanel, Digits::Small, rubyCounterText(shownRuby, game.ruby),
                          at(0, 0.45f).plus(coinLabel->position().x + 5, 0), {.anchor = kAnchorRight});
    rubyLabel->setScaleX(0.92f);

    setNewsPannel(false, barY);
    setMainQuestPannel(false, false, kQuestButtonHeight);
    // Starts the title before the bottom bar is built. What follows the title waits for the end of
    // its animation and another 0.1 seconds.
    setTitle();
}

void GameUI::setBottomUI() {
    Sprite* bar = makePicture("game/game_img_bottombg.webp");
    bottomPanel = addAt(this, bar, at(0.5f, 0).plus(0, bar->height() / 2), MainZ::BottomBar);

    std::vector<MenuItem*> buttons;
    // The index ties a picture and code to the field that remembers the button. Both arrays must
    // therefore keep the same order and length: a new entry in kBottomButtons needs its field in
    // kBottomButtonFields.
    for (std::size_t i = 0; i < kBottomButtons.size(); ++i) {
        buttons.push_back(makeButton(kBottomButtons[i].picture, kBottomButtons[i].code));
        this->*kBottomButtonFields[i] = buttons.back();
    }
    // Centred at 360 points, half the screen's width, and not at half the width of the bar's
    // picture.
    addButtonRow(bar, buttons, 17, at(0, 0.43f).plus(kScreen.width / 2, 0), LocalZ::BottomMenu, HudTag::BottomMenu);

    resetManagerPannel();
    // Looks the buttons up through their fields, so it must follow the loop that fills them.
    setLockIcon();
}

// Puts a lock on each bottom button whose lesson is not done yet.
void GameUI::setLockIcon() {
    for (const BottomButton& entry : kBottomButtons) {
        if (hGameControl::getInstance()->tutorialDone[entry.lesson])
            continue;
        MenuItem* button = bottomButton(entry.code);
        addSkeleton(button, kLockSkeleton, at(0.48f, 0.48f), LocalZ::Lock, HudTag::Lock)->setSkin(entry.lockSkin);
        // Replaces the button's own code, so that the dispatcher no longer sees which button it
        // was. bottomButton() still finds it, because it compares the codes in kBottomButtons and
        // not the user data.
        button->setUserData(kLockedButton);
    }
}

MenuItem* GameUI::bottomButton(HudButton code) const {
    for (std::size_t i = 0; i < kBottomButtons.size(); ++i)
        if (kBottomButtons[i].code == code)
            return this->*kBottomButtonFields[i];
    return nullptr;
}

// The code must be one of kBottomButtons, as the button is used without a null check. The point
// lies a tenth of the button's height below its position: 10 points for a button 100 high.
Vec2 GameUI::unlockPoint(HudButton code) const {
    const MenuItem* button = bottomButton(code);
    return button->position() + bottomPanel->position() - Vec2{0, 0.1f * button->height()};
}

// Needs both labels. Without the lower limit of zero, a percentage of -0.001 would be printed as
// "-0.00%".
void GameUI::checkDepth() {
    const hGameControl& game = *hGameControl::getInstance();
    depthLabel->setString(getCipher_asLong(game.getFloor()) + " K");
    // On a deep floor that is still whole, rounding can give a hair below zero.
    percentLabel->setString(fmt::format("{:.2f}%", std::max(0.0f, game.getPercent())));
}

void GameUI::setTitle() {
    playEffect(Sound::Title);
    Skeleton* title = addSkeleton(this, "spine/title", kCentre, MainZ::Title, MainTag::Title);
    title->setSkin(titleSkin());
    title->setAnimation("animation", false);
    // The title is only hidden here, since this runs inside its own listener; setTitle_NextEvent()
    // removes it a moment later.
    title->setCompleteListener([this, title] {
        title->setVisible(false);
        setTitle_NextEvent();
    });
    // A child of the title, so it is removed together with it. The title stands at the screen's
    // centre, which makes kOrigin the right place for a veil over the whole screen. It stays dark
    // for 1 second and is clear after 2.5.
    addDimmer(title, kTitleDimming, LocalZ::TitleDimmer, kNoTag, kOrigin)
        ->runAction(act::sequence(act::delay(1), act::fadeOut(1.5)));
}

void GameUI::setTitle_NextEvent() {
    runAfter(0.1, [this] {
        // The title holds lessons back until this very moment, or one begun in between would skip its first step.
        removeChildByTag(MainTag::Title);
        startAfterTitle();
    });
}

// Chooses one way into the game. Play is switched on here only if no lesson takes over: at floor 0
// when the Intro does not start, and on deeper floors when checkStartToturial() gives false, where
// the main quest panel opens as well.
void GameUI::startAfterTitle() {
    hGameControl& game = *hGameControl::getInstance();
    if (setRestRewardPopup())
        return; // the notice carries the game on when it closes

    // A lesson may have been begun while the title was still up. It has been waiting, and gets its
    // first step now.
    if (game.nowTutorialKind != _tutorialKind::None) {
        nextTutorialStep();
    } else if (game.getFloor() == 0) {
        if (!checkToturial(_tutorialKind::Intro, true))
            game.setPlayGame(true);
    } else if (checkStartToturial()) {
        game.nextRewardList();
    } else {
        setMainQuestPannel(true, true);
        game.setPlayGame(true);
    }
    // Reached from each of the branches above, but not after the early return for the notice.
    game.gameData_Save(_saveGameDataKind::SaveTime);
}
