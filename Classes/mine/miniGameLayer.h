// The hammer mini-game: strike the stones that ride the rail, and let the bombs pass.
#pragma once

#include "MyUtil/ScreenKit.h"

#include <vector>

class RewardGauge;

enum class MiniGameButton { Hammer = 0, Exit = 1, Retry = 2 };

class miniGameLayer : public engine::Layer, public ButtonHandler {
public:
    bool init() override;
    void ButtonCallback(engine::Node* sender) override;

private:
    void addBoard(engine::Node* panel);
    void startRun();
    void createStone();
    void update();
    void moveRail(float speed);
    void swingHammer();
    void HammerCallback();
    void HammerEndCallback();
    void smashStone(engine::Node* stone);
    void setOffBomb(engine::Node* bomb);
    void removeStone(engine::Node* stone);
    void resetScorePannel();
    void endGame();
    void showResult();
    void retry();

    engine::Weak<engine::Sprite> board, hammer;
    engine::Weak<RewardGauge> rewardGauge;
    engine::Weak<MYLabelPerChar> bestLabel, scoreLabel;
    std::vector<engine::Ref<engine::Node>> stones; // and bombs, in the order in which they came
    std::vector<engine::Ref<engine::Node>> railTiles_, gears_;
    bool hammerReady = true;
    bool runOver_ = false;
    int score = 0;
    int spawnGap = 0;   // ticks to wait for the next stone
    int spawnCount = 0; // ticks since the last one
};
