// The surface itself, its vehicle and elevator, and the dispatcher of its buttons.
#include "mine/HeadquarterLayer.h"

#include "MyUtil/Pictures.h"
#include "mine/MineParts.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum class LocalZ { Elevator = 1, Car = 10 };

constexpr double kCarDelaySeconds = 2.2; // while the title plays
constexpr double kCarDriveSeconds = 1.5;

int currentCar() {
    return hGameControl::getInstance()->getUserInfo(_userInfoKind::CarItem).value;
}

// Mining is also off until play begins, which is no reason for a warning.
bool isOverloaded() {
    hGameControl& game = *hGameControl::getInstance();
    // The load must exceed the capacity: 100 of 100 gives no warning, 101 of 100 does.
    return !storageHasRoom() && game.getLoadage_Now() > game.gettotalLoadage();
}

// Half a second to red and half a second back, without end. Whoever replaces it has to stop it and
// restore the colour.
Action overloadWarning() {
    return act::forever(act::sequence(act::tintTo(0.5, kRed), act::tintTo(0.5, kWhite)));
}

} // namespace

// topBackground has to be set before the last three steps, as they add the vehicle, the buildings
// and the elevator to it. The ground picture is chosen by the current planet, so another planet
// needs a new layer.
bool HeadquarterLayer::init() {
    Sprite* ground =
        makePicture(fmt::format("game/game_img_topbg_{}.webp", hGameControl::getInstance()->nowPlanetKind));
    setSize(ground->size());
    topBackground = addAt(this, ground, kCentre);
    Sprite* road = makePicture("game/game_img_buildingbg.webp");
    addAt(ground, road, at(0.5f, 0).plus(0, road->height() / 2));

    resetCar(true);
    addBuildings();
    setElevator();
    return true;
}

void HeadquarterLayer::onEnter() {
    resetElevatorAni();
}

// Replaces the elevator instead of updating it, so the new one is built from the present state.
void HeadquarterLayer::setElevator() {
    topBackground->removeChildByTag(SurfaceTag::Elevator);
    elevator_ = addAt(topBackground, make<Elevator>(SurfaceButton::Elevator), at(0.925f, 0.16f), LocalZ::Elevator,
                      SurfaceTag::Elevator);
}

void HeadquarterLayer::resetElevatorAni() {
    if (elevator_)
        elevator_->followStorage();
}

void HeadquarterLayer::enterCar(bool delayed) {
    topBackground->removeChildrenByTag(SurfaceTag::Car);
    // Remembered so that resetCar() can tell a changed vehicle from the same one with a different
    // load.
    shownCar_ = currentCar();
    carItem = makePlainButton(itemPicture(_popupKind::Car, shownCar_), SurfaceButton::Car);
    addButton(topBackground, carItem, at(1.2f, 0.12f), LocalZ::Car, SurfaceTag::Car);

    // The movement runs on the button's parent, from 1.2 widths, beyond the right edge, to 0.7.
    // With the delay the vehicle arrives after 2.2 + 1.5 = 3.7 seconds, without it after 1.5.
    Node* car = carItem->parent();
    const Vec2 stop = topBackground->size().at(0.7f, 0.12f);
    const auto arrive = [car] { car->runAction(isOverloaded() ? overloadWarning() : bobbing({0, 1}, 0.1)); };
    car->runAction(act::sequence(act::delay(delayed ? kCarDelaySeconds : 0),
                                 act::eased(act::moveTo(kCarDriveSeconds, stop), ease::exponentialOut),
                                 act::call(arrive)));
}

// An overloaded vehicle that is still the current one stays where it is and just starts its
// warning afresh. In other cases a vehicle drives in anew, provided that one was shown before or
// the selling lesson is done; until then the surface has none.
void HeadquarterLayer::resetCar(bool delayed) {
    if (carItem && isOverloaded() && shownCar_ == currentCar()) {
        carItem->stopAllActions();
        // A warning stopped halfway leaves the item partly red, so the colour is restored before
        // the next one begins.
        carItem->setColor(kWhite);
        carItem->runAction(overloadWarning());
    } else if (carItem || isLessonDone(_tutorialKind::Selling)) { // that lesson brings the first vehicle
        enterCar(delayed);
    }
    resetElevatorAni();
}

void HeadquarterLayer::checkHeadQuarterSchedule() {
    refreshGameMachine();
    refreshSpaceSearch();
}

void HeadquarterLayer::ButtonCallback(Node* sender) {
    hPopupManager* popups = hPopupManager::getInstance();
    // Building buttons carry a _buildingKind and are read here as SurfaceButton, so the numbers of
    // the two enums must agree for the buildings. The remaining buttons carry a SurfaceButton
    // directly.
    switch (sender->userData<SurfaceButton>()) {
    case SurfaceButton::GameMachine:
        return startMiniGame();
    case SurfaceButton::AdvanceLab:
        return popups->setPopupLayer(_popupKind::AdvanceLab, true);
    case SurfaceButton::Refinery:
        return popups->setPopupLayer(_popupKind::Purification, true);
    case SurfaceButton::SpaceCenter:
        return popups->lastOpenViewTable(_popupKind::BonusBox, true);
    case SurfaceButton::Car:
        return popups->setPopupLayer(_popupKind::Car, true);
    case SurfaceButton::Elevator:
        return openPopupAfterLesson(_popupKind::Elevator, _tutorialKind::Selling);
    case SurfaceButton::SearchReward:
        return collectSpaceSearch();
    }
}
