/*
 * Draws the score bar with its marks and shows which of them the score has reached. The
 * constructor lays out a dot for each mark, and an icon where it pays rubies. A tagged child on
 * the dot is the only record that a mark is reached, so resetRewardBar can be called with every
 * new score, and clearMarks must run before the marks can be announced again.
 */
#include "mine/RewardGauge.h"

#include "MyUtil/ScreenKit.h"
#include "popups/ScreenPictures.h"
#include "shell/hSound.h"

#include <fmt/core.h>

using namespace engine;
using minigame::kMarks;

namespace {

constexpr int kMarkZ = 1;
constexpr int kReachedTag = 4;

// 100 of 500 points gives 0.2. Marks and filling both use this share, which keeps them aligned.
float shareOf(int score) {
    return static_cast<float>(score) / minigame::kTopScore;
}

} // namespace

RewardGauge::RewardGauge() {
    initwithFileName(kMiniGamePictures.gaugeEmpty, kMiniGamePictures.gaugeFull, minigame::kTopScore, true);
    for (std::size_t index = 0; index < kMarks.size(); ++index)
        addMark(index);
}

void RewardGauge::addMark(std::size_t index) {
    const auto [points, rubies] = kMarks[index];
    Sprite* dot = addPicture(background, kMiniGamePictures.mark, at(shareOf(points), 0.5f), kMarkZ);
    markDots[index] = dot;
    // The mark at 0 points pays nothing, so its icon pointer stays null and the loops below test
    // for that.
    if (rubies == 0)
        return;
    addDigits(dot, Digits::Small, std::to_string(points), at(0, 2.5f).plus(10, 0));
    addPicture(dot, kMiniGamePictures.markArrow, at(0, 1.5f).plus(10, 0));

    Sprite* icon = makePicture(kMiniGamePictures.reward);
    rewardIcons[index] = addAt(background, icon, at(shareOf(points), 0).plus(0, 2 * icon->height()), kMarkZ);
    addDigits(icon, Digits::Small, fmt::format("x{}", rubies), at(0.95f, 0.1f), {.color = kYellow});
}

void RewardGauge::resetRewardBar(int score) {
    setPercentage(shareOf(score) * kFullGauge);
    for (std::size_t index = 0; index < kMarks.size(); ++index) {
        // A jump from 0 to 120 points ticks the marks at 20 and 100 in one call, with a sound for
        // each. A lower score later unticks nothing.
        if (score < kMarks[index].points || markDots[index]->hasChild(kReachedTag))
            continue;
        playEffect(Sound::ScoreMark);
        addPicture(markDots[index], kMiniGamePictures.markReached, kCentre, kMarkZ, kReachedTag);
        if (rewardIcons[index])
            addPicture(rewardIcons[index], kMiniGamePictures.rewardReached, kCentre, kMarkZ, kReachedTag);
    }
}

void RewardGauge::clearMarks() {
    for (const auto& marks : {markDots, rewardIcons})
        for (Sprite* mark : marks)
            if (mark)
                mark->removeChildByTag(kReachedTag);
}
