// The three forms of a floor, and the dispatcher of its buttons.
#include "mine/TunnelLayer.h"

#include "engine/platform/Random.h"
#include "mine/DrillLayer.h"
#include "mine/GravensoleGame.h"
#include "mine/MineParts.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr double kDrillingEffectSeconds = 0.6;

// A floor is made of the rock of the deepest mineral that it has reached.
int findLandTile(int floor) {
    const _planetKind planet = hGameControl::getInstance()->nowPlanetKind;
    _resourceKind deepest = kFirstResource;
    int deepestFloor = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        const int firstFloor = hGameData::getInstance()->resourceInfo[resource].firstFloor[planet];
        // The strict comparison keeps the earlier resource on a tie and skips one whose first
        // floor is 0. With first floors 1, 10 and 25, floor 12 takes the second; if none
        // qualifies, the first resource stands.
        if (firstFloor > deepestFloor && firstFloor <= floor) {
            deepest = resource;
            deepestFloor = firstFloor;
        }
    }
    return hGameData::getLandTile(deepest);
}

std::string rockPicture(int landTile) {
    return fmt::format("game/landtile/ingame_ground_texture{}.webp", landTile);
}

// The rock with the drill's way in from the right cut out of it.
Sprite* makeBoredRock(int landTile) {
    Sprite* rock = makePicture(rockPicture(landTile));
    // Centred on half its own size, the rock exactly fills the texture made below.
    rock->setPosition(rock->size().centre());
    Sprite* mask = makePicture("game/landtile/ingame_ground_mask.webp");
    // Half the mask's width in from the right edge, so that the two right edges meet.
    mask->setPosition(at(1, 0.5f).plus(-mask->width() / 2, 0).on(rock));
    mask->setBlend(kBlendCutOut);
    return make<RenderTexture>(rock->size(), std::initializer_list<Node*>{rock, mask});
}

void addFloorSign(Node* ground, int floor) {
    Sprite* sign = makePicture("game/game_img_floorsign.webp");
    addAt(ground, sign, at(0, 1).plus(sign->width() / 2, -sign->height()), FloorZ::Sign);
    addDigits(sign, Digits::Small, std::to_string(floor), at(0.55f, 0.45f));
}

// True only for the deepest dug floor while the game flags an opening. isInstance is asked before
// getInstance, so that without a game the answer is simply false.
bool hasJustOpened(int floor) {
    return floor == hGameControl::getInstance()->getFloor() && GravensoleGame::isInstance() &&
           GravensoleGame::getInstance()->floorOpening;
}

} // namespace

TunnelLayer* TunnelLayer::cratewithTunnelLayer(int floor, eventInfo* event, bool tutorial) {
    auto* layer = make<TunnelLayer>();
    layer->initwithTunnelLayer(floor, event);
    // Only the floor being drilled has a drill layer; on the others the tutorial flag changes
    // nothing.
    if (tutorial && layer->drillLayer)
        layer->drillLayer->setTutorialMode();
    return layer;
}

// The three fields are set first because the builders below read them. With 12 floors dug, floor
// 12 is built as dug, 13 as being drilled and 14 as solid rock.
void TunnelLayer::initwithTunnelLayer(int floor, eventInfo* event) {
    floorIndex = floor;
    floorEvent = event;
    landTile = findLandTile(floor);

    const int64_t dugFloors = hGameControl::getInstance()->getFloor();
    if (floor <= dugFloors)
        initDugFloor();
    else if (floor == dugFloors + 1)
        initDrillLayer();
    else
        setGround(rockPicture(landTile));
}

// Has to come before the other building steps, since they attach their pieces to groundSprite.
void TunnelLayer::setGround(const std::string& picture) {
    Sprite* ground = makePicture(picture);
    groundSprite = addAt(this, ground, ground->size().centre());
}

void TunnelLayer::addTunnel(Id z) {
    addPicture(groundSprite, "game/landtile/ingame_gournd_bg0.webp", kCentre, z);
    addPicture(groundSprite, fmt::format("game/landtile/ingame_ground_texture{}_tunnel.webp", landTile), kCentre, z);
}

void TunnelLayer::initDugFloor() {
    setGround(rockPicture(landTile));
    addTunnel(0);
    setEvent();
    // Debris keeps the miners off the floor; with another event, or none, they are set up as
    // usual.
    if (!floorEvent || floorEvent->eventKind != _eventKind::Debris)
        initUnit();
    setElevator();
    if (hasJustOpened(floorIndex))
        playOnceAndRemove(addSkeleton(groundSprite, "spine/floor", kCentre, FloorZ::Event), "animation");
    addFloorSign(groundSprite, floorIndex);
}

void TunnelLayer::initDrillLayer() {
    const VeinKind vein = hEventManager::getInstance()->veinInfo[hGameControl::getInstance()->nowPlanetKind].veinKind;
    if (vein != VeinKind::None) {
        // A vein's picture has its own opening.
        setGround(fmt::format("game/landtile/ingame_img_veinbg{}.webp", toInt(vein)));
        // Placed behind the ground sprite, the tunnel shows through that opening.
        addTunnel(FloorZ::Behind);
    } else {
        setGround(rockPicture(landTile));
        addTunnel(0);
        // Three layers: the solid rock, the tunnel over it, and on top the bored rock, whose cut
        // lets the tunnel show. With a vein, groundMask stays null.
        groundMask = addAt(groundSprite, makeBoredRock(landTile), kCentre, FloorZ::Rock);
    }
    drillLayer = addAt(groundSprite, makeAndInit<DrillLayer>(), at(0.55f, 0.5f), FloorZ::Drill);
    // The direct call gives the first burst, and the schedule repeats it every 0.6 seconds.
    setBoosterEffect();
    schedule("drilling", kDrillingEffectSeconds, [this] { setBoosterEffect(); });
    setElevator();
}

// Does nothing on a floor without a drill. Each call adds a skeleton of its own that is removed
// once it has played, so nothing has to be cleared between bursts.
void TunnelLayer::setBoosterEffect() {
    if (!drillLayer)
        return;
    const hGameControl& game = *hGameControl::getInstance();
    // One body width to the left, with a little scatter so that bursts vary: for a width of 100, x
    // falls between -105 and -95.
    const Vec2 place{engine::random().uniformFloat(-5, 5) - drillLayer->bodySprite->width(),
                     engine::random().uniformFloat(0, 5)};
    Skeleton* rubble = addSkeleton(drillLayer, "spine/effect_drilling", place, DrillEffectZ::Rubble, DrillTag::Rubble);
    // Skins are named by two digits, so land tile 3 picks "03" and the rubble matches the rock.
    rubble->setSkin(fmt::format("{:02}", landTile));
    const bool boosted = game.boosterKind[game.nowPlanetKind] != BoosterKind::None;
    // The booster is looked up at each burst, so a change shows from the next one on.
    playOnceAndRemove(rubble, boosted ? "booster_drilling" : "drilling");
}

void TunnelLayer::setElevator() {
    elevator_ = addAt(groundSprite, make<Elevator>(FloorButton::Elevator), at(0.925f, 0.61f), FloorZ::Elevator,
                      FloorTag::Elevator);
}

// Solid floors have no elevator, hence the test.
void TunnelLayer::resetElevatorAni() {
    if (elevator_)
        elevator_->followStorage();
}

// Each button carries its FloorButton as user data, and that alone picks the action.
void TunnelLayer::ButtonCallback(Node* sender) {
    // The buttons of a floor share their touches, so those under an event have to give way to it themselves.
    switch (sender->userData<FloorButton>()) {
    case FloorButton::Debris:
        return clearDebris();
    case FloorButton::Chest:
        return openChest();
    case FloorButton::Meteor:
        // The cast is unchecked, so the Meteor code may only be given to a MenuItem.
        return hitMeteor(static_cast<MenuItem*>(sender));
    case FloorButton::Miners:
        return setUnitCallback();
    case FloorButton::Elevator:
        // While an event's tap area lies on the floor, a tap on the elevator is dropped. Otherwise
        // the popup still depends on the selling lesson being done.
        if (!groundSprite->hasChild(FloorTag::EventTapArea))
            openPopupAfterLesson(_popupKind::Elevator, _tutorialKind::Selling);
        return;
    }
}
