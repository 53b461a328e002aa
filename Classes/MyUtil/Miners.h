// Which miner works in each slot of each planet, and his skeleton.
#pragma once

#include "state/Kinds.h"

namespace engine {
class Skeleton;
}

// The number of his skin, his portrait and his name.
constexpr int minerPicture(_planetKind planet, int slot) {
    constexpr int kPictures[kPlanetCount][kUnitSlotCount] = {
        {5, 11, 2, 8, 14}, {5, 6, 7, 8, 9},   {0, 1, 2, 3, 4},   {10, 11, 12, 13, 14},
        {0, 6, 12, 3, 9},  {10, 1, 7, 13, 4}, {0, 11, 2, 8, 14}, {5, 1, 7, 13, 4},
    };
    return kPictures[planet][slot];
}

// That miner of the current planet with its current tool. No animation is set.
engine::Skeleton* makeMiner(int slot);
