// The mini-game's screen, its result panel and its buttons.
#include "mine/miniGameLayer.h"

#include "mine/GravensoleGame.h"
#include "mine/RewardGauge.h"
#include "popups/ScreenPictures.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

// The cargo of a run is added at 6, which puts it in front of the rail and behind the hammer. Keep
// that gap when changing these values. Result applies to the layer itself, the others to the panel
// and the board.
enum class BoardZ { Board = -1, Rail = 5, Hammer = 7, Result = 8 };

constexpr int kResultTag = 3;
constexpr int kDimming = 183;
constexpr int kRailTileCount = 18;
constexpr int kGearCount = 7;
// The gears share the screen's width evenly, whatever their count.
constexpr float kGearPitch = kScreen.width / kGearCount;
constexpr Size kResultSize{560, 380};

// The tap area comes first because it carries the button code that ButtonCallback reads; the
// pictures are put on it afterwards.
MenuItem* makeHammerButton() {
    MenuItem* button = makeTapArea({}, MiniGameButton::Hammer);
    Sprite* pressed = makePicture(kMiniGamePictures.buttonDown);
    pressed->setColor(kGrey);
    button->setImages(makePicture(kMiniGamePictures.button), pressed);
    return button;
}

} // namespace

// The board and the gauge must stand before startRun, because the timers it starts move the rail
// tiles and add stones to the board, and a hit updates the gauge.
bool miniGameLayer::init() {
    hSound::getInstance()->Sound_StartBg(Sound::MiniGameMusic);
    addDimmer(this, kDimming);
    Sprite* panel = addPicture(this, kMiniGamePictures.panel, kCentre);
    addBoard(panel);
    rewardGauge = addAt(panel, make<RewardGauge>(), at(0.5f, 0.785f));
    addButton(panel, makeHammerButton(), at(0.5f, 0.18f));
    addButton(panel, kMiniGamePictures.exit, MiniGameButton::Exit, at(0.1f, 0.94f))->setScale(0.7f);
    startRun();
    return true;
}

void miniGameLayer::addBoard(Node* panel) {
    board = addPicture(panel, kMiniGamePictures.board, kScreen.at(0.5f, 0.52f), BoardZ::Board);
    Sprite* rail = makePicture(kMiniGamePictures.rail);
    addAt(board, rail, at(0.5f, 0).plus(0, 0.51f * rail->height()));
    scoreLabel = addDigits(board, Digits::Large, "0", at(0.97f, 0.75f), {.scale = 0.8f, .anchor = kAnchorRight});
    bestLabel = addDigits(board, Digits::Large, std::to_string(hGameControl::getInstance()->miniGameMaxScore),
                          at(0.97f, 0.65f), {.scale = 0.5f, .anchor = kAnchorRight});

    // The tiles lie exactly one pitch apart from kRailStart on. moveRail relies on this when it
    // sends a tile to the far end by the length of the whole row.
    for (int i = 0; i < kRailTileCount; ++i) {
        const Place place = at(0, 0.3f).plus(minigame::kRailPitch * static_cast<float>(i) + minigame::kRailStart, 0);
        railTiles_.emplace_back(addPicture(board, kMiniGamePictures.railTile, place, BoardZ::Rail));
    }
    for (int i = 0; i < kGearCount; ++i) {
        const Place place = at(0, 0.165f).plus(kGearPitch * static_cast<float>(i) + 25, 0);
        gears_.emplace_back(addPicture(board, kMiniGamePictures.gear, place, BoardZ::Rail));
    }
    // The hammer hangs from the board like the cargo does, so HammerCallback can compare their x
    // positions directly.
    hammer = addPicture(board, kMiniGamePictures.hammer, at(0.25f, 0.6f).plus(0, 150), BoardZ::Hammer);
    addPicture(board, kMiniGamePictures.cover, at(0.25f, 0.95f), BoardZ::Hammer);
}

// The best label follows the score as soon as it passes the record, but the stored record is left
// alone: with a record of 120 and a score of 130 the label shows 130 and miniGameMaxScore stays
// 120. endGame needs the old value to notice that the record was broken.
void miniGameLayer::resetScorePannel() {
    hGameControl& game = *hGameControl::getInstance();
    if (score > game.miniGameMaxScore)
        bestLabel->setString(std::to_string(score));
    scoreLabel->setString(std::to_string(score));
    game.checkMainQuest(_questKind::MiniGameScore, score, false);
}

// Runs at the end of endGame, when a new record is already stored, so the best score shown
// includes this run.
void miniGameLayer::showResult() {
    // Everything in the result hangs from this dimmer, which lets retry clear it by one tag.
    MenuItem* veil = addDimmer(this, kDimming, BoardZ::Result, kResultTag);
    Sprite* panel = addDialogFrame(veil, kResultSize, at(0.5f, 0.2f));
    addPicture(panel, kMiniGamePictures.gameOver, at(0.5f, 0.78f));

    Sprite* scores = addPicture(panel, kMiniGamePictures.scores, at(0.5f, 0.55f));
    addLabel(scores, std::to_string(hGameControl::getInstance()->miniGameMaxScore), at(0.35f, 0.45f));
    addLabel(scores, std::to_string(score), at(0.85f, 0.45f));
    addButtonRow(panel,
                 {makeButton(kMiniGamePictures.exit, MiniGameButton::Exit),
                  makeButton(kMiniGamePictures.retry, MiniGameButton::Retry)},
                 70, at(0.5f, 0.25f));
}

// startRun sets the score to 0, so it has to come before the label and the gauge are refreshed
// from it. The best label keeps its text, since 0 beats no record.
void miniGameLayer::retry() {
    removeChildrenByTag(kResultTag);
    startRun();
    resetScorePannel();
    rewardGauge->resetRewardBar(score);
    rewardGauge->clearMarks();
}

void miniGameLayer::ButtonCallback(Node* sender) {
    playEffect(Sound::Click);
    // The exit button in the corner and the one in the result panel carry the same code and end up
    // in the same case.
    switch (sender->userData<MiniGameButton>()) {
    case MiniGameButton::Hammer:
        return swingHammer();
    case MiniGameButton::Exit:
        port<BridgePort>().JniMessage(JavaRequest::ShowFullScreenAd);
        GravensoleGame::getInstance()->startPlanetMusic();
        return GravensoleGame::getInstance()->setMiniGameVision(false);
    case MiniGameButton::Retry:
        port<BridgePort>().JniMessage(JavaRequest::ShowFullScreenAd);
        return retry();
    }
}
