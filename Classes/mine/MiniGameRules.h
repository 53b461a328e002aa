// The figures of the hammer mini-game, all of which follow from the score.
#pragma once

#include "state/Kinds.h"

namespace minigame {

inline constexpr int kStonePoints = 10;
inline constexpr int kTopScore = 500;
inline constexpr float kRailPitch = 45.555557f; // the distance between two links of the rail
inline constexpr float kRailStart = -50;

// A run earns the rubies of every mark that it reaches.
struct Mark {
    int points;
    int rubies;
};

inline constexpr std::array<Mark, 7> kMarks = {{{0, 0}, {20, 1}, {100, 2}, {200, 3}, {300, 4}, {400, 5}, {500, 10}}};

int payout(int score);
// Points per frame.
float railSpeed(int score);
// The ticks to wait before the next stone.
int drawSpawnGap(int score);
// `roll` runs from 0 to kLastRoll.
inline constexpr int kLastRoll = 99;
_resourceKind mineralOf(int score, int roll);

} // namespace minigame
