// The buildings of the surface in each of their states, and the game machine.
#include "mine/HeadquarterLayer.h"

#include "MyUtil/MYGauge.h"
#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

using Kind = _buildingKind;
using Type = _buildType;

// The construction site stands at the building's own position unless a row gives another one, as
// the launcher's does.
struct Plot {
    const char* skeleton;
    Vec2 position;
    Vec2 sitePosition = position;
};

// Looked up by kind, so the rows must keep the order of the enum's values. Positions are fractions
// of the screen, not of the taller or shorter surface picture.
constexpr EnumArray<Kind, Plot, kBuildingCount> kPlots = {{{
    {"spine/game_machine", kScreen.at(0.435f, 0.112f)},
    {"spine/high_tech", kScreen.at(0.48f, 0.23f)},
    {"spine/refinery", kScreen.at(0.7f, 0.185f)},
    {"spine/space_center", kScreen.at(0.9f, 0.221f)},
    {"spine/space_launcher", kScreen.at(0.165f, 0.217f), kScreen.at(0.11f, 0.207f)},
    {"spine/space_launcher", kScreen.at(0.225f, 0.208f)},
}}};

struct LauncherState {
    Type type;
    const char* animation;
    Type next; // None: the animation loops
};

// Each row names the state that follows once its animation has played. A shuttle under
// construction thus runs from ShuttleBuilding through ShuttleStarting to Exploring, which loops
// until something else replaces it.
constexpr std::array<LauncherState, 8> kLauncherStates = {{
    {Type::LauncherBuilding, "launcher_build", Type::LauncherIdle},
    {Type::LauncherIdle, "launcher_idle", Type::None},
    {Type::ShuttleBuilding, "shuttle_build", Type::ShuttleStarting},
    {Type::ShuttleStarting, "shuttle_start", Type::Exploring},
    {Type::Exploring, "explore", Type::None},
    {Type::ShuttleArriving, "shuttle_arrive", Type::ShuttleIdle},
    {Type::ShuttleIdle, "shuttle_idle", Type::None},
    {Type::Built, "shuttle_idle", Type::None},
}};

constexpr int kFrontZ = 9;
constexpr int kSiteZ = 8;
constexpr double kReplacementDelay = 0.01;

hGameControl& game() {
    return *hGameControl::getInstance();
}

// Lower kinds lie in front: number 0 gets 9 and number 4 gets 5. Construction sites at 8 therefore
// cover the building numbered 4.
int zOrderOf(Kind kind) {
    return kFrontZ - toInt(kind);
}

// Empty both when no build time is left and when the running job is none of these three buildings.
std::optional<Kind> buildingUnderConstruction() {
    if (game().buildManager.timeLeft <= 0)
        return std::nullopt;
    switch (game().buildManager.item) {
    case kBuildJobSpaceCenter:
        return Kind::SpaceCenter;
    case kBuildJobAdvanceLab:
        return Kind::AdvanceLab;
    case kBuildJobRefinery:
        return Kind::Refinery;
    default:
        return std::nullopt;
    }
}

std::optional<Kind> spaceStepUnderConstruction() {
    const _spaceDevInfo& space = game().spaceDevInfo;
    // Slots count from 0, so with a devCount of 3 the work belongs to the planet at slot 2. On
    // other planets no site is shown for it.
    if (space.timeLeft <= 0 || planetAtSlot(space.devCount - 1) != game().nowPlanetKind)
        return std::nullopt;
    if (space.devStep == toInt(SpaceStep::Launcher))
        return Kind::Launcher;
    return space.devStep == toInt(SpaceStep::Shuttle) ? std::optional(Kind::Shuttle) : std::nullopt;
}

// The shuttle stands on the launcher's plot.
Kind plotOf(Kind kind) {
    return kind == Kind::Shuttle ? Kind::Launcher : kind;
}

// A skeleton has no size, so a button holds it in a box that has.
Node* boxed(Skeleton* skeleton) {
    auto* box = make<Node>();
    box->setSize(skeleton->dataSize());
    addAt(box, skeleton, kCentre);
    return box;
}

Skeleton* makeBuilding(Kind kind, const char* animation, bool loop) {
    Skeleton* skeleton = makeSkeleton(kPlots[kind].skeleton);
    skeleton->setAnimation(animation, loop);
    return skeleton;
}

Skeleton* addBuilding(Node* surface, Kind kind, const char* animation) {
    // Plays its animation once and takes no presses. The kind serves as the tag by which removal
    // and the check for an existing building find the node.
    return addAt(surface, makeBuilding(kind, animation, false), kPlots[kind].position, zOrderOf(kind), kind);
}

// Uses the same tag, position and depth as addBuilding(), so either form can stand in for the
// other. Without a pressed skeleton the button gets no second image.
MenuItem* addBuildingButton(Node* surface, Kind kind, Skeleton* normal, Skeleton* pressed) {
    MenuItem* button = makeTapArea({}, kind);
    button->setImages(boxed(normal), pressed ? boxed(pressed) : nullptr);
    return addButton(surface, button, kPlots[kind].position, zOrderOf(kind), kind);
}

void addConstructionSite(Node* surface, Kind kind) {
    Skeleton* site =
        addSkeleton(surface, "spine/building", kPlots[kind].sitePosition, kSiteZ, SurfaceTag::ConstructionSite);
    // All sites share one tag, so the plot is stored on the node. removeBuilding() compares it to
    // clear the right site, and a shuttle's site counts as the launcher's.
    site->setUserData(plotOf(kind));
    site->setAnimation("animation", true);
}

// So that a building is seen going up; but nobody is taken out of the ruby shop for it.
void bringPlayerToSurface() {
    hPopupManager* popups = hPopupManager::getInstance();
    // Leaves before the scroll as well, so a player in the ruby shop finds both the popups and the
    // table as they were.
    if (popups->isPopupLayer(_popupKind::ShopRuby))
        return;
    GravensoleGame::getInstance()->setScrollFirst();
    // The number of popups is read once, before the first is closed. With three open there are
    // three passes, each closing the one on top at that moment, and the loop ends even if a popup
    // stays on the stack.
    for (std::size_t open = popups->popupStack.size(); open > 0; --open)
        popups->setPopupLayer(popups->getNowPopup(), false);
}

} // namespace

void HeadquarterLayer::addBuildings() {
    const auto& built = game().buildingMarking[game().nowPlanetKind];
    const std::optional<Kind> site = buildingUnderConstruction();
    if (built[Kind::GameMachine])
        initBuilding(Kind::GameMachine, Type::Built);
    for (const Kind kind : {Kind::AdvanceLab, Kind::Refinery, Kind::SpaceCenter})
        if (built[kind] || kind != site)
            initBuilding(kind, built[kind] ? Type::Built : Type::EmptyPlot);

    // With a shuttle, the launcher's node shows the shuttle too, so one state covers both. Search
    // time left on this planet means that it is away.
    if (built[Kind::Shuttle]) {
        const bool away = game().spaceSearchRemaindTime[game().nowPlanetKind] > 0;
        initBuilding(Kind::Launcher, away ? Type::Exploring : Type::ShuttleIdle);
        setSpaceSearch();
    } else {
        initBuilding(Kind::Launcher, built[Kind::Launcher] ? Type::LauncherIdle : Type::EmptyPlot);
    }

    // The ordinary build and the space programme run on separate timers, so two sites can stand at
    // the same time.
    for (const std::optional<Kind> kind : {site, spaceStepUnderConstruction()})
        if (kind)
            initBuilding(*kind, Type::UnderConstruction);
}

void HeadquarterLayer::setBuilding(Kind kind, Type type) {
    // The old node must go first, because initBuilding() leaves a building alone whose tag is
    // already present. A construction site skips this step and so keeps what stands beneath it.
    if (type != Type::UnderConstruction)
        removeBuilding(kind);
    initBuilding(kind, type);
}

void HeadquarterLayer::removeBuilding(Kind kind) {
    topBackground->removeChildrenByTag(kind);
    // The site of another build that still runs stays.
    for (Node* child : std::vector(topBackground->children()))
        if (child->tag() == toInt(SurfaceTag::ConstructionSite) && child->userData<Kind>() == plotOf(kind))
            child->removeFromParent();
}

void HeadquarterLayer::setBuilding_Delay(Kind kind, Type type) {
    // The request comes from within the skeleton's own completion listener. Replacing it there
    // would remove the skeleton while it is still making that call.
    runAfter(kReplacementDelay, [this, kind, type] { setBuilding_callback(kind, type); });
}

void HeadquarterLayer::setBuilding_callback(Kind kind, Type type) {
    topBackground->removeChildByTag(kind);
    initBuilding(kind, type);
}

void HeadquarterLayer::followWith(Skeleton* skeleton, Kind kind, Type next) {
    // Carries a one-time animation into its next state. For a finished building that is Built; for
    // the launcher it is the next state in the table.
    skeleton->setCompleteListener([this, kind, next] { setBuilding_Delay(kind, next); });
}

// Turns a state into nodes. Sites are handled first, as they may be laid over an existing
// building, which the check after them would refuse. The Shuttle kind gets no node of its own
// apart from a site: its states are drawn as the launcher's.
void HeadquarterLayer::initBuilding(Kind kind, Type type) {
    if (type == Type::UnderConstruction) {
        addConstructionSite(topBackground, kind);
        return;
    }
    if (type == Type::None || kind == Kind::Shuttle || topBackground->hasChild(kind))
        return;
    // These states are shown as a building goes up, while the player may be deep in the mine or in
    // a popup.
    if (type == Type::Finishing || type == Type::LauncherBuilding || type == Type::ShuttleBuilding)
        bringPlayerToSurface();

    if (type == Type::EmptyPlot)
        addBuilding(topBackground, kind, kind == Kind::GameMachine ? "animation" : "default");
    else if (kind == Kind::Launcher)
        addLauncher(type);
    else if (kind == Kind::GameMachine)
        addGameMachine();
    else if (type == Type::Finishing)
        followWith(addBuilding(topBackground, kind, "build"), kind, Type::Built);
    else
        addBuildingButton(topBackground, kind, makeBuilding(kind, "idle", true), makeBuilding(kind, "idle", false));
}

void HeadquarterLayer::addLauncher(Type type) {
    // A state without a row in the table adds nothing, so the plot stays without a launcher.
    const auto* state = std::ranges::find(kLauncherStates, type, &LauncherState::type);
    if (state == kLauncherStates.end())
        return;
    const bool loops = state->next == Type::None;
    Skeleton* launcher = makeBuilding(Kind::Launcher, state->animation, loops);
    if (!loops)
        followWith(launcher, Kind::Launcher, state->next);
    // Wrapped as a button like the other buildings but switched off, so the launcher does not
    // react to presses.
    addBuildingButton(topBackground, Kind::Launcher, launcher, nullptr)->setEnabled(false);

    // Sound and quest belong to the moment of the start. addBuildings() shows a shuttle that is
    // away as Exploring, so rebuilding the surface repeats neither.
    if (type == Type::ShuttleStarting) {
        playEffect(Sound::ShuttleLaunch);
        game().checkMainQuest(_questKind::StartSpaceSearch, 1, false);
    }
}

Vec2 HeadquarterLayer::buildingOnScreen(_buildingKind kind) {
    // Plot positions are measured from the bottom of the surface picture. With its top at the top
    // of the screen, that bottom lies at the screen height less 858: a height of 1000 would add
    // 142.
    return kPlots[kind].position + Vec2{0, kScreen.height - kSurfaceSize.height};
}

void HeadquarterLayer::addGameMachine() {
    // Both skeletons are kept, as setMachineReady() switches their animations later without
    // rebuilding the button. It also needs the button and the label, so it is called after all
    // four exist.
    machineSkeleton = makeSkeleton(kPlots[Kind::GameMachine].skeleton);
    machineSkeletonPressed = makeSkeleton(kPlots[Kind::GameMachine].skeleton);
    machineItem = addBuildingButton(topBackground, Kind::GameMachine, machineSkeleton, machineSkeletonPressed);
    machineTimeLabel = addDigits(machineItem, Digits::Small, "", at(0.5f, 0.65f), {.spacing = -2});
    setMachineReady(game().miniGameDelay <= 0);
    refreshGameMachine();
}

void HeadquarterLayer::setMachineReady(bool ready) {
    const char* animation = ready ? "animation" : "disable";
    machineSkeleton->setAnimation(animation, true);
    machineSkeletonPressed->setAnimation(animation, false);
    machineItem->setEnabled(ready);
    machineTimeLabel->setVisible(!ready);
}

void HeadquarterLayer::refreshGameMachine() {
    // The refresh runs once a second whether or not this planet has a game machine.
    if (!machineItem)
        return;
    const int seconds = game().miniGameDelay;
    // The button's enabled state serves as the record of what is shown. Switching just on a
    // difference keeps the looping animation from starting over every second.
    if (const bool ready = seconds <= 0; ready != machineItem->isEnabled())
        setMachineReady(ready);
    if (seconds > 0)
        machineTimeLabel->setString(getTimerText(seconds, false));
}

void HeadquarterLayer::startMiniGame() {
    port<BridgePort>().JniMessage(JavaRequest::ShowFullScreenAd);
    GravensoleGame::getInstance()->setMiniGameVision(true);
    // The cooldown starts with the press, not with the end of the game, and is saved at once. The
    // refresh then disables the button without waiting for the next tick.
    game().miniGameDelay = kMiniGameCooldown;
    game().gameData_Save(_saveGameDataKind::MiniGameDelay);
    refreshGameMachine();
}
