// One run of the mini-game: the rail, the hammer, and the end with its payout.
#include "mine/miniGameLayer.h"

#include "engine/platform/Random.h"
#include "mine/RewardGauge.h"
#include "popups/ScreenPictures.h"
#include "shell/hSound.h"
#include "state/Ports.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"

#include <algorithm>

using namespace engine;

namespace {

// The values serve twice: as the node's tag, which isBomb reads, and as the number that
// createStone compares its draw with.
enum class Cargo { Stone = 0, Bomb = 1 };

constexpr std::string_view kMoveTimer = "move";
constexpr std::string_view kSpawnTimer = "spawn";
constexpr double kSpawnTickSeconds = 0.1;
// The draw runs from 0 to 7 and one value of the eight means a bomb.
constexpr int kOneBombIn = 8;
constexpr int kCargoZ = 6;
constexpr float kCargoEntry = 770;
constexpr float kCargoExit = -30;
constexpr float kHammerDrop = 137;
constexpr float kHammerReach = 0.6f; // of its width, to either side
constexpr int kBombExplosions = 5;
constexpr int kFullTurn = 360;

bool isBomb(const Node* cargo) {
    return cargo->tag() == toInt(Cargo::Bomb);
}

void addEffect(Node* board, const char* animation, Vec2 position) {
    playOnceAndRemove(addSkeleton(board, kMiniGamePictures.effect, position, kCargoZ), animation);
}

} // namespace

// Starts the first run and each retry. The hammer's state is left alone, because a swing still
// under way makes the hammer ready again by itself.
void miniGameLayer::startRun() {
    // The list is emptied first, while the temporary keeps the old nodes alive until they are off
    // the board.
    for (Node* stone : std::exchange(stones, {}))
        stone->removeFromParent();
    runOver_ = false;
    score = 0;
    spawnCount = 0;
    spawnGap = engine::random().uniform(1, 5);
    scheduleEveryFrame(kMoveTimer, [this](float) { update(); });
    schedule(kSpawnTimer, kSpawnTickSeconds, [this] { createStone(); });
}

void miniGameLayer::createStone() {
    // The count is compared before it grows. A gap of 3 lets three ticks pass and the fourth
    // brings the cargo, 0.4 seconds after the last one.
    if (spawnCount++ < spawnGap)
        return;
    const bool bomb = engine::random().uniform(0, kOneBombIn - 1) == toInt(Cargo::Bomb);
    // The next gap is drawn from the current score, so the pace of arrivals can follow the
    // player's progress.
    spawnGap = minigame::drawSpawnGap(score);
    spawnCount = 0;
    const char* picture = bomb ? kMiniGamePictures.bomb : kMiniGamePictures.stone;
    stones.emplace_back(
        addPicture(board, picture, at(0, 0.31f).plus(kCargoEntry, 0), kCargoZ, bomb ? Cargo::Bomb : Cargo::Stone));
}

// The callers loop over a copy of the list, so erasing from it here does not disturb them.
void miniGameLayer::removeStone(Node* stone) {
    stone->removeFromParent();
    std::erase(stones, stone);
}

void miniGameLayer::update() {
    // The speed is a distance per frame; the time since the last frame is not used.
    const float speed = minigame::railSpeed(score);
    moveRail(speed);
    for (Node* cargo : std::vector(stones)) {
        cargo->setX(cargo->position().x - speed);
        if (cargo->position().x >= kCargoExit)
            continue;
        // A bomb that gets past the hammer just leaves, but a stone that gets past ends the run.
        if (isBomb(cargo))
            removeStone(cargo);
        else
            endGame();
    }
}

void miniGameLayer::moveRail(float speed) {
    const float railLength = minigame::kRailPitch * static_cast<float>(railTiles_.size());
    for (Node* tile : railTiles_) {
        const float x = tile->position().x - speed;
        // Adding the length of the row, instead of setting a fixed x, keeps the overshoot, so the
        // gaps between tiles stay even at any speed.
        tile->setX(x < minigame::kRailStart ? x + railLength : x);
    }
    for (Node* gear : gears_)
        gear->setRotation(static_cast<float>(static_cast<int>(gear->rotation() - 2 * speed) % kFullTurn));
}

void miniGameLayer::swingHammer() {
    // A swing takes 0.31 seconds, and taps during it are ignored. Otherwise the position read
    // below could be that of a falling hammer, which would then come to rest too low.
    if (!std::exchange(hammerReady, false))
        return;
    const Vec2 raised = hammer->position();
    hammer->runAction(act::sequence(act::moveTo(0.1, raised - Vec2{0, kHammerDrop}),
                                    act::call([this] { HammerCallback(); }), act::delay(0.01), act::moveTo(0.2, raised),
                                    act::call([this] { HammerEndCallback(); })));
}

void miniGameLayer::HammerEndCallback() {
    hammerReady = true;
}

// One strike tests all the cargo on the rail, so it can hit several pieces. With a hammer 100
// wide, a piece 59 away is hit and one 60 away is missed.
void miniGameLayer::HammerCallback() {
    for (Node* cargo : std::vector(stones)) {
        // The run may have ended while the hammer fell, or by this very strike.
        if (runOver_)
            return;
        if (std::abs(cargo->position().x - hammer->position().x) >= kHammerReach * hammer->width())
            playEffect(Sound::HammerMiss);
        else if (isBomb(cargo))
            setOffBomb(cargo);
        else
            smashStone(cargo);
    }
}

void miniGameLayer::smashStone(Node* stone) {
    playEffect(Sound::HammerHit);
    // The score rises first, because the labels, the choice of mineral and the gauge all work from
    // the new value.
    score += minigame::kStonePoints;
    resetScorePannel();
    const _resourceKind mineral = minigame::mineralOf(score, engine::random().uniform(0, minigame::kLastRoll));
    hGameControl::getInstance()->resourceNum[mineral] += 1;
    // The effect needs the stone's position, so it is placed before the stone is removed.
    addEffect(board, "stone_effect", stone->position());
    removeStone(stone);
    rewardGauge->resetRewardBar(score);
}

void miniGameLayer::setOffBomb(Node* bomb) {
    playEffect(Sound::BombHit);
    for (int i = 0; i < kBombExplosions; ++i) {
        const Vec2 scatter{engine::random().uniformFloat(-50, 50), engine::random().uniformFloat(-50, 50)};
        // The bursts start 0.05 seconds apart, the last after 0.2. Each keeps a copy of its
        // position, since the bomb is gone before they play.
        runAfter(0.05 * i, [this, position = bomb->position() + scatter] { addEffect(board, "bomb", position); });
    }
    removeStone(bomb);
    endGame();
}

void miniGameLayer::endGame() {
    // Two stones may leave the rail in the same frame, and both then call this. The flag lets the
    // payout and the result panel happen once per run.
    if (std::exchange(runOver_, true))
        return;
    unschedule(kMoveTimer);
    unschedule(kSpawnTimer);
    hSound::getInstance()->Sound_StartBg(Sound::GameOverMusic);

    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    if (score > game.miniGameMaxScore) {
        game.miniGameMaxScore = score;
        game.gameData_Save(_saveGameDataKind::MiniGameMaxScore);
        hMissionManager::getInstance()->isMissionClear(Mission::MiniGame, score);
    }
    if (score >= minigame::kTopScore)
        port<BridgePort>().setAchievementRecode(_achieveType::MiniGameScore);
    // The payout depends on the score alone and is due with or without a new record.
    game.grantMoney(_moneyOrderKind::Ruby, minigame::payout(score));
    port<HudPort>().resetPayPannel();
    showResult();
}
