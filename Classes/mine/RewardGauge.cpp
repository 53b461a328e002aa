#include "mine/RewardGauge.h"

#include "MyUtil/ScreenKit.h"
#include "shell/hSound.h"

#include <fmt/core.h>

using namespace engine;
using minigame::kMarks;

namespace {

constexpr int kMarkZ = 1;
constexpr int kReachedTag = 4;

float shareOf(int score) {
    return static_cast<float>(score) / minigame::kTopScore;
}

} // namespace

RewardGauge::RewardGauge() {
    initwithFileName("game/minigame/mini_empty_line.webp", "game/minigame/mini_gauge_full_line.webp",
                     minigame::kTopScore, true);
    for (std::size_t index = 0; index < kMarks.size(); ++index)
        addMark(index);
}

void RewardGauge::addMark(std::size_t index) {
    const auto [points, rubies] = kMarks[index];
    Sprite* dot = addPicture(background, "game/minigame/mini_empty_dot.webp", at(shareOf(points), 0.5f), kMarkZ);
    markDots[index] = dot;
    if (rubies == 0)
        return;
    addDigits(dot, Digits::Small, std::to_string(points), at(0, 2.5f).plus(10, 0));
    addPicture(dot, "game/minigame/mini_gauge_arrow.webp", at(0, 1.5f).plus(10, 0));

    Sprite* icon = makePicture("game/minigame/mini_gauge_reward.webp");
    rewardIcons[index] = addAt(background, icon, at(shareOf(points), 0).plus(0, 2 * icon->height()), kMarkZ);
    addDigits(icon, Digits::Small, fmt::format("x{}", rubies), at(0.95f, 0.1f), {.color = kYellow});
}

void RewardGauge::resetRewardBar(int score) {
    setPercentage(shareOf(score) * kFullGauge);
    for (std::size_t index = 0; index < kMarks.size(); ++index) {
        if (score < kMarks[index].points || markDots[index]->hasChild(kReachedTag))
            continue;
        playEffect(Sound::ScoreMark);
        addPicture(markDots[index], "game/minigame/mini_gauge_full_dot.webp", kCentre, kMarkZ, kReachedTag);
        if (rewardIcons[index])
            addPicture(rewardIcons[index], "game/minigame/mini_gauge_reward_check.webp", kCentre, kMarkZ, kReachedTag);
    }
}

void RewardGauge::clearMarks() {
    for (const auto& marks : {markDots, rewardIcons})
        for (Sprite* mark : marks)
            if (mark)
                mark->removeChildByTag(kReachedTag);
}
