/*
 * Runs the main scene as a single object that is also the data source of the floor table: row 0 is
 * the surface, and each later row is the floor of that number. The surface cell is built once and
 * reused, while floor cells are built anew on request, and the index of the last one with a drill
 * is kept so that booster calls can find it. The game rules reach the scene through ports, which
 * are attached as it is built and detached when it is given up. A change of planet passes through
 * reloadInfo(), a newly broken floor through setFloorOpen().
 */
#include "mine/GravensoleGame.h"

#include "engine/core/Instance.h"
#include "engine/scene/Director.h"
#include "mainscreen/tutorial/Lessons.h"
#include "mine/DrillLayer.h"
#include "mine/HeadquarterLayer.h"
#include "mine/ScreensAhead.h"
#include "mine/TunnelLayer.h"
#include "mine/restRewardScene.h"
#include "popups/hPopupManager.h"
#include "shell/ReviewLayer.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>

using namespace engine;

namespace {

enum class CellTag { Surface = 11, Floor = 12 };

constexpr int kSurfaceIndex = 0;
constexpr int kCellsBesideDugFloors = 3; // the surface, the floor being drilled and the rock below it
constexpr double kScrollToSurfaceSeconds = 0.1;

// On the start planet each of these leaves a mineral, so that the first lesson has something to sell.
constexpr int64_t kLastGiftFloor = 2;

// While a child with one of these tags is present, no review prompt is added. The prompt's own tag
// is among them, so two cannot lie over each other.
constexpr std::array kReviewBlockers = {MainTag::ReviewPrompt, MainTag::TutorialOverlay, MainTag::BoxPresentation,
                                        MainTag::MiniGame};

constexpr auto instance = instanceOf<GravensoleGame>;

} // namespace

GravensoleGame* GravensoleGame::getInstance() {
    if (!instance()) {
        // Stored first, as what init() calls may ask for it.
        instance() = makeRef<GravensoleGame>();
        instance()->init();
    }
    return instance();
}

bool GravensoleGame::isInstance() {
    return instance() != nullptr;
}

void GravensoleGame::destroyInstance() {
    // Its scene may show it for a while yet, but the rules must no longer reach it.
    const Ref<GravensoleGame> old = std::exchange(instance(), nullptr);
    if (!old)
        return;
    // The local reference keeps the object alive through these calls, although the shared pointer
    // is already empty.
    detachPort<HudPort>(old);
    detachPort<MinePort>(old);
    detachPort<SurfacePort>(old->headquarters());
}

Scene* GravensoleGame::createScene() {
    // Gives up any earlier object first, as getInstance() would otherwise hand back the old one
    // instead of building from the present state.
    destroyInstance();
    GravensoleGame* main = getInstance();
    main->setScale(hGameControl::getInstance()->screenScale);
    return Scene::with(main);
}

bool GravensoleGame::init() {
    if (!GameUI::init())
        return false;
    // Until this line floorTable is null, which shownFloor() and reloadFloorTable() allow for.
    floorTable = addChild(make<TableView>(*this, kScreen), MainZ::FloorTable);
    floorTable->reloadData();
    // A popup may already be open when the scene is built, and the table under it must not scroll
    // then.
    floorTable->setTouchEnabled(hPopupManager::getInstance()->popupStack.empty());
    attachPort<MinePort>(this);
    addChild(makeAndInit<ScreensAhead>());
    return true;
}

void GravensoleGame::leaveForRestReward() {
    // All scenes, as the more-games scene may lie over this one.
    director().replaceAllScenes(restRewardScene::scene());
    hPopupManager::getInstance()->pause();
    destroyInstance();
}

// With getFloor() at 5 this gives 8 cells: index 0 is the surface, 1 to 5 are the dug floors, 6 is
// the floor being drilled and 7 is the rock.
int GravensoleGame::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(hGameControl::getInstance()->getFloor()) + kCellsBesideDugFloors;
}

Size GravensoleGame::tableCellSizeForIndex(TableView*, int index) {
    return index == kSurfaceIndex ? kSurfaceSize : kFloorSize;
}

Node* GravensoleGame::tableCellAtIndex(TableView*, int index) {
    return index == kSurfaceIndex ? getSurfaceCell() : makeFloorCell(index);
}

// The member holds a strong reference, so the cell survives while the table does not show it. Its
// port is attached once, on building; dropSurface() undoes both.
Node* GravensoleGame::getSurfaceCell() {
    if (!surfaceCell) {
        surfaceCell = make<Node>();
        surfaceCell->setTag(CellTag::Surface);
        attachPort<SurfacePort>(surfaceCell->addChild(makeAndInit<HeadquarterLayer>(), 0, CellTag::Surface));
    }
    return surfaceCell;
}

Node* GravensoleGame::makeFloorCell(int floor) {
    auto* cell = make<Node>();
    cell->setZOrder(floor); // the shaft of each floor reaches into the one above
    auto* tunnel = TunnelLayer::cratewithTunnelLayer(floor, hEventManager::getInstance()->getEventFloor(floor), false);
    cell->addChild(tunnel, 0, CellTag::Floor);
    // Cells are built in whatever order the table asks for them, so the floor with the drill is
    // noted as it turns up. shownDrill() relies on this index.
    if (tunnel->drillLayer)
        drillCellIndex = floor;
    return cell;
}

HeadquarterLayer* GravensoleGame::headquarters() const {
    return surfaceCell ? surfaceCell->getChildByTag<HeadquarterLayer>(CellTag::Surface) : nullptr;
}

// Null comes back for a floor that is out of view, and also for index 0, since the surface cell
// has no child with the floor tag.
TunnelLayer* GravensoleGame::shownFloor(int floor) const {
    const Node* cell = floorTable ? floorTable->cellAtIndex(floor) : nullptr;
    return cell ? cell->getChildByTag<TunnelLayer>(CellTag::Floor) : nullptr;
}

DrillLayer* GravensoleGame::shownDrill() const {
    const TunnelLayer* floor = shownFloor(drillCellIndex);
    return floor ? floor->drillLayer.get() : nullptr;
}

bool GravensoleGame::isFloorOnScreen(int floor) {
    return shownFloor(floor) != nullptr;
}

MenuItem* GravensoleGame::boosterVideoButton() {
    const DrillLayer* drill = shownDrill();
    return drill ? drill->x2Button.get() : nullptr;
}

// A drill that is out of view needs no call: when its floor is built again, initBooster() finds
// the running booster in the planet's state.
void GravensoleGame::setDrillTunnelLayer() {
    if (DrillLayer* drill = shownDrill())
        drill->startBooster();
}

void GravensoleGame::resetShownFloors() {
    for (const auto& [index, cell] : floorTable->shownCells()) {
        if (auto* floor = cell->getChildByTag<TunnelLayer>(CellTag::Floor)) {
            floor->resetUnitAni();
            floor->resetElevatorAni();
        }
    }
}

void GravensoleGame::destroyPopup(MainTag tag) {
    destroyNode(this, tag);
}

void GravensoleGame::setScrollFirst() {
    floorTable->scrollTo(floorTable->topOffset(), kScrollToSurfaceSeconds);
}

void GravensoleGame::setScrollLast() {
    // A scroll still in progress would carry the table away from the offset set next.
    floorTable->stopScrolling();
    floorTable->setContentOffset(0);
}

void GravensoleGame::reloadFloorTable() {
    if (!floorTable)
        return;
    floorTable->reloadKeepingOffset();
    // The surface outlives a reload, but the reason for it may be a new elevator.
    if (HeadquarterLayer* surface = headquarters())
        surface->setElevator();
}

// Marks the reload with floorOpening, so that code running during it can tell a fresh break from
// an ordinary rebuild, and shifts the kept offset by one floor height. On the start planet, floors
// 1 and 2 each add one of the first resource, and floor 3 adds none. Lessons come last, after the
// review prompt has had its chance.
void GravensoleGame::setFloorOpen(int64_t floor) {
    playEffect(Sound::FloorBroken);
    floorOpening = true;
    floorTable->reloadKeepingOffset(-kFloorSize.height);
    floorOpening = false;

    hGameControl& game = *hGameControl::getInstance();
    if (game.nowPlanetKind == kStartPlanet) {
        offerReview(floor);
        if (floor <= kLastGiftFloor) {
            game.resourceNum[kFirstResource] += 1;
            game.gameData_Save(_saveGameDataKind::Resources);
        }
    }
    startLessonForDepth(floor);
}

// A prompt that something else is in the way of stays pending until a later floor.
void GravensoleGame::offerReview(int64_t floor) {
    hGameControl& game = *hGameControl::getInstance();
    // Asks about the floor above the one just opened: opening floor 10 checks 9. A prompt left
    // pending earlier counts as due on whichever floor comes next.
    const bool due = game.isReviewLayer(floor - 1) || game.reviewPending;
    if (!due || std::ranges::any_of(kReviewBlockers, [this](MainTag tag) { return hasChild(tag); }))
        return;
    addChild(makeAndInit<ReviewLayer>(), MainZ::ReviewPrompt, MainTag::ReviewPrompt);
    // Reached only when the prompt was really added, so a blocked one does not lose its pending
    // mark here.
    game.reviewPending = false;
}

// Goes through the lessons in table order and stops at the first one that checkToturial() accepts,
// so one floor starts at most one lesson.
void GravensoleGame::startLessonForDepth(int64_t floor) {
    // In play, the mission lesson waits for the first reward that can be claimed.
    for (const DepthLesson& entry : kDepthLessons)
        if (floor >= entry.floor && entry.lesson != _tutorialKind::Missions && checkToturial(entry.lesson, false))
            return;
}

void GravensoleGame::dropSurface() {
    if (!surfaceCell)
        return;
    // Must come before the cell is emptied, because headquarters() finds the layer through it.
    // Afterwards the next request for row 0 builds a new surface.
    detachPort<SurfacePort>(headquarters());
    surfaceCell->removeAllChildren();
    surfaceCell = nullptr;
}

// Rebuilds the scene for the planet that is now current. The surface has to be dropped before the
// table reloads, or the kept cell would come back with the previous planet's ground and buildings.
// Costs and travel data are also reset before the new cells are made.
void GravensoleGame::reloadInfo() {
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    dropSurface();
    hGameData::getInstance()->resetNowCostJson();
    game.resetMovePlanetInfo();
    floorTable->reloadData();

    resetPlanetPannel();
    hPopupManager::getInstance()->allResetLayer();
    hMissionManager::getInstance()->checkPlanetVisit(game.nowPlanetKind);
    if (hEventManager::getInstance()->hasVein())
        createVein(game.nowPlanetKind);
    // The table may not have asked for the surface during the reload, in which case there is no
    // vehicle to bring in yet.
    if (HeadquarterLayer* surface = headquarters())
        surface->enterCar(false);
}
