#include "mine/MiniGameRules.h"

#include "engine/platform/Random.h"
#include "state/Saturate.h"

#include <algorithm>

namespace minigame {
namespace {

constexpr int kPointsPerTier = 100;

// For each hundred points, and from resource 1 on: the rolls below which a stone holds that mineral or a rarer one.
constexpr std::array<std::array<int, 8>, 5> kMineralBounds = {{
    {20, 10, 5, 2},
    {40, 25, 15, 10, 5},
    {50, 35, 20, 15, 10, 5},
    {50, 40, 25, 20, 15, 10, 5},
    {50, 40, 30, 25, 20, 15, 10, 5},
}};

} // namespace

int payout(int score) {
    int rubies = 0;
    for (const Mark& mark : kMarks)
        if (score >= mark.points)
            rubies += mark.rubies;
    return rubies;
}

float railSpeed(int score) {
    const int struck = score / kStonePoints;
    return std::min(static_cast<float>(struck) * 0.175f + 2, kRailPitch);
}

// From 12 to 15 at the start, down to 2 to 4 at the top score.
int drawSpawnGap(int score) {
    const auto points = static_cast<float>(score);
    const int shortest = std::max(saturate<int>(12.020081f - 0.020080321f * points), 2);
    const int longest = std::max(saturate<int>(15.022088f - 0.022088353f * points), 4);
    return engine::random().uniform(shortest, longest);
}

_resourceKind mineralOf(int score, int roll) {
    const int tier = std::min(score / kPointsPerTier, static_cast<int>(kMineralBounds.size()) - 1);
    return static_cast<_resourceKind>(
        std::ranges::count_if(kMineralBounds[tier], [roll](int bound) { return roll < bound; }));
}

} // namespace minigame
