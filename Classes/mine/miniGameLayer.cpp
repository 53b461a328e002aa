// The mini-game's screen, its result panel and its buttons.
#include "mine/miniGameLayer.h"

#include "mine/GravensoleGame.h"
#include "mine/RewardGauge.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

enum class BoardZ { Board = -1, Rail = 5, Hammer = 7, Result = 8 };

constexpr int kResultTag = 3;
constexpr int kDimming = 183;
constexpr int kRailTileCount = 18;
constexpr int kGearCount = 7;
constexpr float kGearPitch = kScreen.width / kGearCount;
constexpr Size kResultSize{560, 380};
constexpr const char* kExitPicture = "game/minigame/mini_result_btn_exit.webp";

MenuItem* makeHammerButton() {
    MenuItem* button = makeTapArea({}, MiniGameButton::Hammer);
    Sprite* pressed = makePicture("game/minigame/mini_btn_down.webp");
    pressed->setColor(kGrey);
    button->setImages(makePicture("game/minigame/mini_btn.webp"), pressed);
    return button;
}

} // namespace

bool miniGameLayer::init() {
    hSound::getInstance()->Sound_StartBg(Sound::MiniGameMusic);
    addDimmer(this, kDimming);
    Sprite* panel = addPicture(this, "game/minigame/mini_panel.webp", kCentre);
    addBoard(panel);
    rewardGauge = addAt(panel, make<RewardGauge>(), at(0.5f, 0.785f));
    addButton(panel, makeHammerButton(), at(0.5f, 0.18f));
    addButton(panel, kExitPicture, MiniGameButton::Exit, at(0.1f, 0.94f))->setScale(0.7f);
    startRun();
    return true;
}

void miniGameLayer::addBoard(Node* panel) {
    board = addPicture(panel, "game/minigame/mini_bg.webp", kScreen.at(0.5f, 0.52f), BoardZ::Board);
    Sprite* rail = makePicture("game/minigame/mini_rail.webp");
    addAt(board, rail, at(0.5f, 0).plus(0, 0.51f * rail->height()));
    scoreLabel = addDigits(board, Digits::Large, "0", at(0.97f, 0.75f), {.scale = 0.8f, .anchor = kAnchorRight});
    bestLabel = addDigits(board, Digits::Large, std::to_string(hGameControl::getInstance()->miniGameMaxScore),
                          at(0.97f, 0.65f), {.scale = 0.5f, .anchor = kAnchorRight});

    for (int i = 0; i < kRailTileCount; ++i) {
        const Place place = at(0, 0.3f).plus(minigame::kRailPitch * static_cast<float>(i) + minigame::kRailStart, 0);
        railTiles_.emplace_back(addPicture(board, "game/minigame/mini_railmove.webp", place, BoardZ::Rail));
    }
    for (int i = 0; i < kGearCount; ++i) {
        const Place place = at(0, 0.165f).plus(kGearPitch * static_cast<float>(i) + 25, 0);
        gears_.emplace_back(addPicture(board, "game/minigame/mini_rail_rotation.webp", place, BoardZ::Rail));
    }
    hammer = addPicture(board, "game/minigame/mini_attack.webp", at(0.25f, 0.6f).plus(0, 150), BoardZ::Hammer);
    addPicture(board, "game/minigame/mini_img_cover.webp", at(0.25f, 0.95f), BoardZ::Hammer);
}

void miniGameLayer::resetScorePannel() {
    hGameControl& game = *hGameControl::getInstance();
    if (score > game.miniGameMaxScore)
        bestLabel->setString(std::to_string(score));
    scoreLabel->setString(std::to_string(score));
    game.checkMainQuest(_questKind::MiniGameScore, score, false);
}

void miniGameLayer::showResult() {
    MenuItem* veil = addDimmer(this, kDimming, BoardZ::Result, kResultTag);
    Sprite* panel = addDialogFrame(veil, kResultSize, at(0.5f, 0.2f));
    addPicture(panel, "game/minigame/mini_result_gameover.webp", at(0.5f, 0.78f));

    Sprite* scores = addPicture(panel, "game/minigame/mini_scorepanel.webp", at(0.5f, 0.55f));
    addLabel(scores, std::to_string(hGameControl::getInstance()->miniGameMaxScore), at(0.35f, 0.45f));
    addLabel(scores, std::to_string(score), at(0.85f, 0.45f));
    addButtonRow(panel,
                 {makeButton(kExitPicture, MiniGameButton::Exit),
                  makeButton("game/minigame/mini_result_btn_retry.webp", MiniGameButton::Retry)},
                 70, at(0.5f, 0.25f));
}

void miniGameLayer::retry() {
    removeChildrenByTag(kResultTag);
    startRun();
    resetScorePannel();
    rewardGauge->resetRewardBar(score);
    rewardGauge->clearMarks();
}

void miniGameLayer::ButtonCallback(Node* sender) {
    playEffect(Sound::Click);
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
