// What happens when a timed build ends, and the opening of planets.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>

namespace {

using Save = _saveGameDataKind;

// A timer that has run out is not enough: the record must still be in Building. Once a completion
// has moved the state on, a second call for the same build finds nothing due and leaves without
// paying out the step again.
template <class Record>
bool isDue(const Record& record) {
    return record.state == BuildState::Building && record.timeLeft <= 0;
}

// While a build runs, item still names the one before it, so finishing means stepping on by one.
// The cap keeps item a valid index when the last one is already reached. The caller picks the
// state: parts go on to Leveling, while the car and the headquarters return to Buy.
void moveToNextItem(_propertyInfo& record, BuildState state) {
    record.item = std::min(record.item + 1, kLastItem);
    record.state = state;
    record.timeLeft = kNoTimer;
}

} // namespace

// Single entry for finished builds, also used by the callbacks that advanceTimers queues after an
// absence. The default kCurrentPlanet has to be resolved first, because the handlers use the
// planet as an array index and compare it with nowPlanetKind. The batch spans the whole handler,
// so the saves it asks for belong together.
void hGameControl::checkComplete(_popupKind kind, int index, _planetKind planet) {
    const SaveBatch batch(*this);
    planet = resolvePlanet(planet);
    if (isPart(kind))
        completePart(kind, index, planet);
    else if (kind == _popupKind::Car)
        completeCar(index, planet);
    else if (kind == _popupKind::HeadquarterBuild)
        completeBuilding(index, planet);
    else if (kind == _popupKind::SpaceBuild)
        completeSpaceStep(index);
    else if (kind == _popupKind::Manager)
        completeManager(index);
}

// nextRewardList sets isRestBuild before it runs a queued completion, and that flag alone sends
// the announcement to the HUD's list for the time away instead of the one used in play.
void hGameControl::presentCompletion(_popupKind kind, _planetKind planet, int item) const {
    if (isRestBuild)
        port<HudPort>().setRestBuildComplete(kind, planet, item);
    else
        port<HudPort>().setCompleteBuild(kind, planet, item);
}

void hGameControl::completePart(_popupKind kind, int index, _planetKind planet) {
    _propertyInfo& part = *getPropertyKindInfo(kind, planet);
    if (!isDue(part))
        return;
    removeScheduleSlot(kind, index);
    // The record moves on before the save, the popups and the quest, so that they meet the new
    // item. Its level starts again at 1, since the level reached belonged to the old item.
    moveToNextItem(part, BuildState::Leveling);
    part.nowLv = 1;
    gameData_Save(getgameDataAsPopupKind(kind), planet);
    port<PopupPort>().resetInfo(kind, true);
    // The steps are reported whichever part was finished; nothing here matches the kind to a step.
    for (const _questKind step : {_questKind::BuildElevator, _questKind::BuildDrillHead, _questKind::BuildThirdEquip,
                                  _questKind::BuildThirdElevator, _questKind::BuildVenusDrillHead})
        reportQuestBuild(step);

    if (!isDrillPart(kind)) {
        presentCompletion(kind, planet, part.item);
        port<MinePort>().reloadFloorTable();
        port<PopupPort>().reloadTable(kind, true);
    } else if (isRestBuild) {
        presentCompletion(kind, planet, part.item - 1);
    } else if (planet == nowPlanetKind) {
        // The effect plays just for a drill part on the planet in view. One that is finished on
        // another planet is announced instead.
        port<HudPort>().setDrillEffect(kind, part.item);
    } else {
        presentCompletion(kind, planet, part.item);
    }
}

// A manager has no build state, so the timer alone decides: above zero he is still at work and
// nothing ends.
void hGameControl::completeManager(int manager) {
    if (managerInfo[manager].timeLeft > 0)
        return;
    removeScheduleSlot(_popupKind::Manager, manager);
    managerInfo[manager].timeLeft = kNoTimer;
    port<PopupPort>().reloadTable(_popupKind::Manager, true);
}

void hGameControl::completeCar(int index, _planetKind planet) {
    if (!isDue(carInfo))
        return;
    removeScheduleSlot(_popupKind::Car, index);
    // There is one car for all planets, so planet serves just the announcement and the save of the
    // marks. The item has to change before the displays are refreshed, because gettotalLoadage
    // takes the storage from carInfo.item.
    moveToNextItem(carInfo, BuildState::Buy);
    port<PopupPort>().resetInfo(_popupKind::Car, true);
    port<PopupPort>().reloadTable(_popupKind::Car, true);
    reportQuestBuild(_questKind::BuildCar);
    port<SurfacePort>().resetCar(false);
    port<PopupPort>().resetResourceInfo(true);
    presentCompletion(_popupKind::Car, planet, carInfo.item);
    gameDatas_Save({{Save::BuildingMarking, planet}, Save::Car});
}

// The record's item is the last one finished, so the building in progress is one row further: with
// item 0 it is row 1. Past kBuildJobRefinery no building is left to name. Ask before
// completeBuilding runs, as that moves both the item and the state.
std::optional<_buildingKind> hGameControl::getBuildingUnderWay() const {
    if (buildManager.state != BuildState::Building || buildManager.item > kBuildJobRefinery)
        return std::nullopt;
    return buildingOfRow(_popupKind::HeadquarterBuild, buildManager.item + 1);
}

void hGameControl::completeBuilding(int index, _planetKind planet) {
    if (!isDue(buildManager))
        return;
    removeScheduleSlot(_popupKind::HeadquarterBuild, index);
    moveToNextItem(buildManager, BuildState::Buy);
    // Taken from index and not from the record, which has already moved on to the next item.
    const _buildingKind building = buildingOfRow(_popupKind::HeadquarterBuild, index);
    // The headquarters has one record for all planets, so its building appears on each of them.
    // After an absence advanceTimers has set these marks already for the scene, but without saving
    // them; that happens here, planet by planet.
    markOnEveryPlanet(building);
    for (_planetKind each = 0; each < kPlanetCount; ++each)
        gameData_Save(Save::BuildingMarking, each);
    gameData_Save(Save::BuildManager);
    port<PopupPort>().resetInfo(_popupKind::HeadquarterBuild, true);
    port<PopupPort>().reloadTable(_popupKind::HeadquarterBuild, true);

    auto* missions = hMissionManager::getInstance();
    if (building == _buildingKind::AdvanceLab) {
        missions->isMissionClear(Mission::Laboratory + planet, 1);
        port<HudPort>().checkToturial(_tutorialKind::AdvanceLab, false);
        reportQuestBuild(_questKind::BuildAdvanceLab);
    } else if (building == _buildingKind::Refinery) {
        missions->isMissionClear(Mission::Refinery, 1);
        port<HudPort>().checkToturial(_tutorialKind::Refinery, false);
        reportQuestBuild(_questKind::BuildRefinery);
    } else {
        // Whatever is neither the laboratory nor the refinery counts as the space centre. Its
        // mission, like the laboratory's, is numbered by planet, while the refinery has a single
        // one.
        missions->isMissionClear(Mission::SpaceCentre + planet, 1);
    }
    port<SurfacePort>().setBuilding(building, _buildType::Finishing);
    presentCompletion(_popupKind::HeadquarterBuild, planet, index);
}

void hGameControl::completeSpaceStep(int index) {
    if (!isDue(spaceDevInfo))
        return;
    removeScheduleSlot(_popupKind::SpaceBuild, index);
    // Must be read before devStep is raised below, or finishing the launcher itself would already
    // count as having one.
    const bool launcherStood = spaceDevInfo.devStep > toInt(SpaceStep::Launcher);
    spaceDevInfo.devStep = std::min(spaceDevInfo.devStep + 1, toInt(SpaceStep::Launch));
    spaceDevInfo.devCount = std::min(spaceDevInfo.devCount, kPlanetCount);
    spaceDevInfo.state = BuildState::Buy;
    spaceDevInfo.timeLeft = kNoTimer;

    // devCount is a count and slots start at 0, so a count of 1 gives slot 0. The base is fixed
    // here because a launch raises devCount through setOpenNextPlanet, and the save at the end
    // still means the planet launched from.
    const _planetKind base = planetAtSlot(spaceDevInfo.devCount - 1);
    const auto step = static_cast<SpaceStep>(std::min(index, toInt(SpaceStep::Launch)));
    // A launch concerns the planet it leads to, the other steps the one they are built on. After
    // the last planet there is no subject, so nothing is announced or opened.
    const _planetKind subject = step == SpaceStep::Launch ? planetAfter(base) : base;
    if (subject != kNoNextPlanet)
        presentCompletion(_popupKind::SpaceBuild, subject, toInt(step));

    if (step == SpaceStep::Launcher)
        completeLauncher(base);
    else if (step == SpaceStep::Shuttle)
        completeShuttle(base);
    else if (launcherStood && subject != kNoNextPlanet)
        completeLaunch(subject);
    port<PopupPort>().reloadTable(_popupKind::SpaceBuild, true);
    gameDatas_Save({{Save::BuildingMarking, base}, Save::SpaceDevInfo});
}

// The mark is set even when another planet is in view; just the drawing is skipped then.
// completeSpaceStep saves the mark at its end.
void hGameControl::completeLauncher(_planetKind base) {
    buildingMarking[base][_buildingKind::Launcher] = true;
    reportQuestBuild(_questKind::BuildLauncher);
    if (base == nowPlanetKind)
        port<SurfacePort>().setBuilding(_buildingKind::Launcher, _buildType::LauncherBuilding);
}

void hGameControl::completeShuttle(_planetKind base) {
    // Starts the search at its full length. The timer is set before the surface is told to show
    // the search, and advanceTimers counts it down over an absence.
    spaceSearchRemaindTime[base] = hGameData::getInstance()->getSpaceSearchTime(base);
    buildingMarking[base][_buildingKind::Shuttle] = true;
    gameData_Save(Save::SpaceSearchTime, base);
    reportQuestBuild(_questKind::BuildShuttle);
    // The lesson shows the shuttle itself.
    if (base == kStartPlanet && port<HudPort>().checkToturial(_tutorialKind::Shuttle, false))
        return;
    if (base == nowPlanetKind) {
        port<SurfacePort>().setSpaceSearch();
        port<SurfacePort>().setBuilding(_buildingKind::Launcher, _buildType::ShuttleBuilding);
    }
}

void hGameControl::completeLaunch(_planetKind next) {
    // The planet is opened first, so that the panel, the quest and the achievements follow a state
    // that already includes it.
    setOpenNextPlanet(next);
    port<HudPort>().resetPlanetPannel();
    if (next == kLastPlanet) {
        reportQuestBuild(_questKind::OpenLastPlanet);
        port<BridgePort>().setAchievementRecode(_achieveType::LastPlanetOpened);
    } else if (next == planetAfter(kStartPlanet)) {
        port<HudPort>().checkToturial(_tutorialKind::NewPlanet, false);
        reportQuestBuild(_questKind::OpenSecondPlanet);
    }
    port<BridgePort>().setAchievementRecode(_achieveType::PlanetOpened);
}

void hGameControl::setOpenNextPlanet(_planetKind planet) {
    if (!isPlanet(planet))
        return;
    const SaveBatch batch(*this);
    // A new planet starts with fresh part records at level 1; fields not named here fall back to
    // their defaults, which clears what the record held before.
    for (const _popupKind kind : kPartKinds) {
        *getPropertyKindInfo(kind, planet) = {.state = BuildState::Leveling, .nowLv = 1};
        gameData_Save(getgameDataAsPopupKind(kind), planet);
    }
    setFloorInfo(planet, 0);
    // The space programme starts over for the planet just opened. With devCount going from 1 to 2,
    // the next base is slot 1 and the planet offered next is slot 2.
    spaceDevInfo.devStep = toInt(SpaceStep::Launcher);
    spaceDevInfo.devCount = std::min(spaceDevInfo.devCount + 1, kPlanetCount);
    port<PopupPort>().setNextPlanet(planetAtSlot(spaceDevInfo.devCount));
    gameDatas_Save({Save::SpaceDevInfo, Save::Full});
    // A full save has just been requested, so the countdown to the next one starts afresh.
    fullSaveCountdown = kFullSaveTicks;
}

void hGameControl::resetMovePlanetInfo() {
    port<PopupPort>().setNextPlanet(planetAfter(nowPlanetKind));
    gameDatas_Save({Save::NowPlanetKind, Save::Full});
    fullSaveCountdown = kFullSaveTicks;
}

// Callers get -1, not kNoNextPlanet, when no planet follows.
_planetKind hGameControl::findNextDevPlanet(_planetKind planet) {
    const _planetKind next = planetAfter(planet);
    return next == kNoNextPlanet ? -1 : next;
}

// Numbers the planet passed in, not the one after it, counting from 1: slot 0 gives 1.
int hGameControl::findNextDevPlanetNameIdx(_planetKind planet) {
    return planetSlot(planet) + 1;
}
