// Debris, chests and meteors: how a floor shows them, and what a tap on them pays.
#include "mine/TunnelLayer.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "engine/platform/Random.h"
#include "mine/MineParts.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The timer has a name because checkEvent and resolveEvent both stop it by that name.
constexpr std::string_view kExpiryTimer = "expiry";
constexpr double kCleanUpSeconds = 1;
constexpr double kRewardRiseSeconds = 0.6;

// A meteor with fewer hits left than these shows its cracks, and then its last stage.
constexpr int kCrackedBelow = 9;
constexpr int kCrumblingBelow = 5;

// Fewer than 5 hits left gives stage 2, fewer than 9 gives stage 1, and anything more gives stage
// 0. So a count of 9 still shows the whole stone, 8 the cracks and 4 the last stage. The lower
// limit is tested first, since a count of 4 is below both.
std::string meteorPicture(const eventInfo& meteor) {
    const int stage = meteor.hitCount < kCrumblingBelow ? 2 : meteor.hitCount < kCrackedBelow ? 1 : 0;
    return fmt::format("game/event/event_img_meteor_{}_{}.webp", meteor.grade, stage);
}

// The axes are drawn separately, so the offsets fill a square around the origin and not a circle.
Vec2 drawOffset(float reach) {
    return {engine::random().uniformFloat(-reach, reach), engine::random().uniformFloat(-reach, reach)};
}

// The skeleton, with the whole floor as its button.
Skeleton* addEventSkeleton(Node* ground, const std::string& stem, Place place, FloorButton code) {
    Skeleton* skeleton = addSkeleton(ground, stem, place, FloorZ::Event, FloorTag::EventSkeleton);
    skeleton->setAnimation("idle", true);
    // The button is a sibling of the skeleton and not its child, so it can outlive the skeleton
    // and be removed by its own tag.
    addScrollButton(ground, makeTapArea(ground->size(), code), kCentre, {}, FloorZ::Event, FloorTag::EventTapArea);
    return skeleton;
}

void showChestReward(Node* chest, Reward reward) {
    // One currency is shown: coins if there is at least 1, otherwise rubies.
    const bool isGold = reward.coin >= 1;
    Sprite* icon = addPicture(chest, isGold ? kSmallCoinPicture : kSmallRubyPicture, {-60, 45});
    icon->runAction(act::together(act::moveBy(kRewardRiseSeconds, {0, 90}), act::fadeOut(kRewardRiseSeconds)));
    // The digits get a fade of their own, as long as the icon's, so that number and icon vanish
    // together.
    addDigits(icon, Digits::Small, getReduceWord(isGold ? reward.coin : reward.ruby), at(2.5f, 0.5f))
        ->setFadeOut(kRewardRiseSeconds);
}

void addExplosion(Node* ground, int grade) {
    const char* animation = engine::random().uniform(0, 1) == 0 ? "stone_explosion1" : "stone_explosion0";
    Skeleton* explosion =
        addSkeleton(ground, "spine/effect_stone", ground->size().centre() + drawOffset(40), FloorZ::Explosion);
    explosion->setSkin(fmt::format("stone_{}", grade));
    playOnceAndRemove(explosion, animation);
}

} // namespace

void TunnelLayer::setEvent() {
    if (!floorEvent)
        return;
    switch (floorEvent->eventKind) {
    case _eventKind::Debris:
        addEventSkeleton(groundSprite, "spine/broken", kCentre, FloorButton::Debris);
        return; // it stays until it is cleared
    case _eventKind::Chest:
        // Grades count from 0 and the skins from 1, so grade 0 wears "chest1".
        addEventSkeleton(groundSprite, "spine/chest", at(0.5f, 0.4f), FloorButton::Chest)
            ->setSkin(fmt::format("chest{}", floorEvent->grade + 1));
        break;
    case _eventKind::Meteor:
        addButton(groundSprite, makePlainButton(meteorPicture(*floorEvent), FloorButton::Meteor), kCentre,
                  FloorZ::Event, FloorTag::Meteor);
        break;
    case _eventKind::Vein:
    case _eventKind::None:
        return;
    }
    // The timer must start before the first check. An event whose life is already over is removed
    // by that check, which also stops the timer. In the reverse order the timer would start
    // afterwards and read lifeTime through an empty floorEvent.
    scheduleEveryFrame(kExpiryTimer, [this](float) { checkEvent(); });
    checkEvent();
}

void TunnelLayer::checkEvent() {
    if (floorEvent->lifeTime > 0)
        return;
    unschedule(kExpiryTimer);
    // With the event let go, a late tap ends at the guard of its handler and pays nothing.
    floorEvent = nullptr;
    // Expiry plays no closing animation, so the skeleton is taken away here. After a tap,
    // playOnceAndRemove does that instead.
    groundSprite->removeChildByTag(FloorTag::EventSkeleton);
    destroyEvent_Callback();
}

// The event's button stays a moment longer, so that one tap too many does not open a popup.
void TunnelLayer::resolveEvent() {
    hEventManager::getInstance()->removeEventQueue(kCurrentPlanet, floorIndex);
    // The button still takes taps until the clean-up runs, and floorEvent is not cleared here.
    // This flag is what keeps a second tap from paying again.
    eventResolved = true;
    unschedule(kExpiryTimer);
    runAfter(kCleanUpSeconds, [this] { destroyEvent_Callback(); });
}

// Serves all three kinds by tag: debris and chests leave a tap area, a meteor leaves its picture
// button.
void TunnelLayer::destroyEvent_Callback() {
    groundSprite->removeChildByTag(FloorTag::EventTapArea);
    groundSprite->removeChildByTag(FloorTag::Meteor);
}

void TunnelLayer::clearDebris() {
    if (!floorEvent || eventResolved)
        return;
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    playEffect(Sound::DebrisCleared);
    resolveEvent();
    playOnceAndRemove(groundSprite->getChildByTag<Skeleton>(FloorTag::EventSkeleton), "clean");
    // The miners move in while the debris is still playing "clean". Until that skeleton is gone,
    // setUnitCallback opens no popup.
    initUnit();
    hMissionManager::getInstance()->raiseCounter(MissionCounter::Debris);
}

void TunnelLayer::openChest() {
    if (!floorEvent || eventResolved)
        return;
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    // The amounts are read out before resolveEvent takes the event off the queue.
    const Reward reward{.ruby = floorEvent->rubyReward, .coin = floorEvent->coinReward};
    playEffect(Sound::ChestOpened);
    game.grantMoney(_moneyOrderKind::Coin, reward.coin);
    game.grantMoney(_moneyOrderKind::Ruby, reward.ruby);
    port<HudPort>().resetPayPannel();
    resolveEvent();

    auto* chest = groundSprite->getChildByTag<Skeleton>(FloorTag::EventSkeleton);
    playOnceAndRemove(chest, "open");
    // The chest stays until "open" has played, so the reward can still be hung on it.
    showChestReward(chest, reward);
    hMissionManager::getInstance()->raiseCounter(MissionCounter::Chests);
}

void TunnelLayer::hitMeteor(MenuItem* meteor) {
    if (!floorEvent || eventResolved)
        return;
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    playEffect(Sound::MeteorHit);
    // This runs before the count goes down, so the last hit calls for a reward just like the
    // others.
    hEventManager::getMeteorReward(floorEvent->grade);
    addExplosion(groundSprite, floorEvent->grade);

    // A meteor with 3 hits left goes to 2 and 1, staying on the floor, and the third hit brings it
    // to 0 and falls through to the end.
    if (--floorEvent->hitCount > 0) {
        const Vec2 shake = drawOffset(10);
        // The way back goes to a fixed position and not by the opposite offset, so shakes that
        // overlap under quick taps do not leave the meteor displaced.
        meteor->runAction(act::sequence(act::moveTo(0.05, shake), act::moveTo(0.05, {})));
        meteor->setImages(makePicture(meteorPicture(*floorEvent)), nullptr);
        return;
    }
    // The button turns invisible but is not removed yet; it goes with the clean-up that
    // resolveEvent plans.
    meteor->setOpacity(0);
    resolveEvent();
    hMissionManager::getInstance()->raiseCounter(MissionCounter::Meteors);
    game.gameData_Save(_saveGameDataKind::Resources);
}
