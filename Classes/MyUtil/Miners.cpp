/*
 * Builds a miner's skeleton, dressed for the current planet and tool.
 */
#include "MyUtil/Miners.h"

#include "MyUtil/ScreenKit.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

// The slot indexes minerPicture's table, so it must be from 0 to kUnitSlotCount - 1.
engine::Skeleton* makeMiner(int slot) {
    const hGameControl* game = hGameControl::getInstance();
    engine::Skeleton* miner = makeSkeleton("spine/character");
    miner->setSkin(fmt::format("character{}", minerPicture(game->nowPlanetKind, slot)));
    miner->setAttachment("tool", fmt::format("tool{}", game->getState(_popupKind::Equip, StateField::Item)));
    return miner;
}
