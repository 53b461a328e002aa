// The miners of a dug floor and their conveyor belt.
#include "mine/TunnelLayer.h"

#include "MyUtil/Miners.h"
#include "MyUtil/Pictures.h"
#include "engine/platform/Random.h"
#include "mine/MineParts.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

constexpr const char* kIdle = "idle";
constexpr float kWorkedShare = 0.85f; // of the floor's width; the elevator has the rest
constexpr int kSwingsPerFind = 3;
constexpr int kBubbleZ = 1;

int minerTag(int slot) {
    return toInt(FloorTag::FirstMiner) + slot;
}

float speedUpPace() {
    const hGameControl& game = *hGameControl::getInstance();
    return game.speedX2Time[game.nowPlanetKind] > 0 ? 2 : 1;
}

float workPace() {
    return storageHasRoom() ? speedUpPace() : 1;
}

// Each a little faster than the one before, so that they fall out of step.
float minerPace(int slot, float pace) {
    return pace * (1 + 0.1f * static_cast<float>(slot));
}

void animateMiner(Skeleton* miner, int slot, float pace) {
    miner->setAnimation(storageHasRoom() ? "action" : kIdle, true);
    miner->setTimeScale(minerPace(slot, pace));
}

void animateBelt(Skeleton* belt) {
    const std::string animation = storageHasRoom() ? "animation" : kIdle;
    if (belt->animation() != animation)
        belt->setAnimation(animation, true);
    belt->setTimeScale(workPace());
}

// Each mineral is half as likely as the one before it.
_resourceKind drawFind() {
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        if (engine::random().uniform(0, 1) == 0)
            return resource;
    return kNoResource;
}

bool isFoundOnFloor(_resourceKind resource, int floor) {
    const _planetKind planet = hGameControl::getInstance()->nowPlanetKind;
    const int firstFloor = hGameData::getInstance()->resourceInfo[resource].firstFloor[planet];
    return firstFloor != 0 && firstFloor <= floor;
}

} // namespace

void TunnelLayer::initUnit() {
    beltAnimation = addSkeleton(groundSprite, "spine/ground_belt", kCentre);
    animateBelt(beltAnimation);
    beltAnimation->setCompleteListener([this] { animateBelt(beltAnimation); });

    const int minerCount = hGameControl::getInstance()->getUnitNum();
    for (int slot = 0; slot < minerCount; ++slot)
        addMiner(slot, minerCount);

    const Size workedArea{kWorkedShare * groundSprite->width(), groundSprite->height()};
    addScrollButton(groundSprite, makeTapArea(workedArea, FloorButton::Miners), workedArea.centre());
}

void TunnelLayer::addMiner(int slot, int minerCount) {
    const float x = kWorkedShare * static_cast<float>(slot + 1) / static_cast<float>(minerCount + 1);
    Skeleton* miner = addAt(groundSprite, makeMiner(slot), at(x, 0.45f), 0, minerTag(slot));
    // A floor that comes into view keeps the speed-up's pace even while the storage is full; only a change of the
    // storage state slows its miners down.
    animateMiner(miner, slot, speedUpPace());
    miner->setCompleteListener([this, miner, slot] {
        if (miner->animation() == kIdle || miner->hasChild(FloorTag::Bubble))
            return;
        miner->setTimeScale(minerPace(slot, speedUpPace()));
        if (engine::random().uniform(1, kSwingsPerFind) == 1)
            showFind(miner);
    });
}

// Only for show: what is really mined is worked out by the economy tick.
void TunnelLayer::showFind(Skeleton* miner) const {
    const _resourceKind resource = drawFind();
    if (resource == kNoResource || !isFoundOnFloor(resource, floorIndex))
        return;
    Sprite* bubble = makePicture("game/ingame_img_resourceget.webp");
    addAt(miner, bubble, bubble->size().at(0.6f, 2.2f), kBubbleZ, FloorTag::Bubble);
    bubble->runAction(act::sequence(act::delay(0.7), act::removeSelf()));

    Sprite* mineral = addPicture(bubble, mineralPicture(resource), at(0.5f, 0.3f));
    mineral->setScale(0);
    mineral->runAction(act::together(act::sequence(act::scaleTo(0.2, 0.45f), act::scaleTo(0.2, 0.28f)),
                                     act::jumpBy(0.4, {0, 10}, 20, 1)));
}

void TunnelLayer::resetUnitAni() {
    for (int slot = 0; slot < kUnitSlotCount; ++slot)
        if (auto* miner = groundSprite->getChildByTag<Skeleton>(minerTag(slot)))
            animateMiner(miner, slot, workPace());
    // The belt finishes its round first.
    if (beltAnimation)
        beltAnimation->setTimeScale(workPace());
}

void TunnelLayer::setUnitCallback() {
    if (!groundSprite->hasChild(FloorTag::EventSkeleton))
        openPopupAfterLesson(_popupKind::Unit, _tutorialKind::Selling);
}
