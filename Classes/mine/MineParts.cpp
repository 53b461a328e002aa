/*
 * Holds the checks and button helpers that the mine's parts share, and builds the elevator from
 * them. The elevator's cabin is a plain button with the bucket and its backing as children behind
 * it. One mining flag decides whether the bucket moves, and it is read only when followStorage is
 * called, so a change of the flag has to be followed by that call.
 */
#include "mine/MineParts.h"

#include "MyUtil/Pictures.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

constexpr int kBehindCabin = -1;
constexpr double kBucketRiseSeconds = 1.5;

} // namespace

bool storageHasRoom() {
    return hGameControl::getInstance()->isMining;
}

bool isLessonDone(_tutorialKind lesson) {
    return hGameControl::getInstance()->tutorialDone[lesson];
}

void openPopupAfterLesson(_popupKind kind, _tutorialKind lesson) {
    if (isLessonDone(lesson))
        hPopupManager::getInstance()->setPopupLayer(kind, true);
}

MenuItem* makePlainButton(const std::string& picture, Id code) {
    MenuItem* button = makeTapArea({}, code);
    button->setImages(makePicture(picture), nullptr);
    return button;
}

Elevator::Elevator(Id code) {
    const int item = hGameControl::getInstance()->getUserInfo(_userInfoKind::ElevatorItem).value;
    MenuItem* cabin = makePlainButton(itemPicture(_popupKind::Elevator, item), code);
    addScrollButton(this, cabin, kOrigin);
    addPicture(cabin, "game/elevator/game_img_elevator_cover.webp", kCentre, kBehindCabin);

    const Vec2 bottom = cabin->size().at(0.5f, 0.1f);
    elevatorBar = addPicture(cabin, "game/elevator/game_img_elevatorbar.webp", bottom, kBehindCabin);
    // The bucket climbs from 0.1 to 0.9 of the cabin's height, then jumps back to the bottom, so
    // it is never seen going down.
    elevatorBar->runAction(
        act::forever(act::sequence(act::moveTo(kBucketRiseSeconds, cabin->size().at(0.5f, 0.9f)), act::place(bottom))));
    // The action has just been started, so an elevator built while mining is stopped has to be
    // paused here.
    followStorage();
}

void Elevator::followStorage() {
    if (storageHasRoom())
        elevatorBar->resume();
    else
        elevatorBar->pause();
}
