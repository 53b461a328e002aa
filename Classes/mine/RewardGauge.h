// The mini-game's score gauge, with a mark and its reward at each step.
#pragma once

#include "MyUtil/MYGauge.h"
#include "mine/MiniGameRules.h"

class RewardGauge : public MYGauge {
public:
    RewardGauge();

    // Fills the bar, and ticks off each mark that is newly reached.
    void resetRewardBar(int score);
    void clearMarks();

private:
    void addMark(std::size_t index);

    std::array<engine::Weak<engine::Sprite>, minigame::kMarks.size()> markDots;
    std::array<engine::Weak<engine::Sprite>, minigame::kMarks.size()> rewardIcons; // the first mark has none
};
