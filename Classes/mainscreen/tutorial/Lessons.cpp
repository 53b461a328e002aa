/*
 * Holds the lessons as tables of plain functions, which the driver queues and runs one at a time
 * on a LessonStage. A step sets up the screen and returns; the next one runs after a tap, a
 * successful row action or a timer, or at once if the step calls next() itself. A tap on a focus
 * reaches the overlay and not the control under it, so the following step does what that control
 * would have done, such as opening its popup. Steps keep no state of their own: what they share
 * lies in the game state and in the props left on the overlay.
 */
#include "mainscreen/tutorial/Lessons.h"

#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "mine/HeadquarterLayer.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

using Stage = const LessonStage&;
using Popup = _popupKind;
using enum SpeechAt;

// Where the controls stand that the lessons speak of.
constexpr Vec2 kBuildButton{63.36f, 64};
constexpr Vec2 kManagerButton{183.6f, 64};
constexpr Vec2 kCarButton{303.84f, 64};
constexpr Vec2 kUnitButton{421.2f, 64};
constexpr Vec2 kDrillButton{538.56f, 64};
constexpr Vec2 kMissionButton{656.64f, 64};
constexpr Vec2 kPlanetButton{50.4f, 1063.68f};
constexpr Vec2 kSellSomeButton{640.8f, 656.64f};
constexpr Vec2 kSellAllButton{460.8f, 844.8f};
constexpr Vec2 kSellLock{55, 683};
constexpr Vec2 kEquipTab{360, 1103.36f};
constexpr Vec2 kCarTab{590.4f, 1103.36f};

constexpr Vec2 kFirstRow{360, 723.2f};
constexpr Vec2 kFirstRowButton{583.2f, 729.6f};
constexpr Vec2 kSecondRow{360, 582.4f};
constexpr Vec2 kSecondRowButton{583.2f, 582.4f};
constexpr Vec2 kSecondRowRubyButton{640.8f, 582.4f};

constexpr const char* kOpenLockPicture = "game/popup/ingame_popup_unlock_tutorial.webp";

constexpr float kFocusDelay = 0.2f;
constexpr float kPopupOpeningDelay = 0.3f;

// What the tool lesson hands out: the first tool's levels, and the minerals and the quick finish of the second.
constexpr int kToolGold = 1000;
// The position in the array is the resource kind, so kind 0 gets 1740, kind 1 gets 240 and kind 2
// gets 120.
constexpr std::array kToolResources = {1740, 240, 120};
constexpr int kToolRubies = 2;

hGameControl& game() {
    return *hGameControl::getInstance();
}

// Another planet's parts, or a button still held as the lesson began, may be past what a step is about to show.
bool isLevelingFirstItem(Popup part) {
    return game().getState(part, StateField::Item) == 0 && game().getBuildState(part) == BuildState::Leveling;
}

// The sell list's first row queues its own sale when it is built during the selling lesson.
void makeQueuedSale() {
    auto& queue = game().slotCallbacks;
    // An empty queue means that the sell list had no sale to offer; the lesson then goes on
    // without one.
    if (queue.empty())
        return;
    // The callback is moved out and its entry dropped before it runs, so the sale finds the queue
    // without itself.
    const hGameControl::Callback sale = std::move(queue.front());
    queue.pop_front();
    sale();
}

// Done from here on, so that no restart hands out the gold again.
void grantToolGold(Stage s) {
    // The batch lives until the function returns and so spans both the gold and the mark.
    const hGameControl::SaveBatch batch(game());
    s.hud().actionThrowMoney(_moneyOrderKind::Coin, {}, kToolGold, 1, false);
    // Ending the lesson marks it a second time, which changes nothing. If the player leaves before
    // that, the lesson counts as done and does not start again.
    markLessonDone(_tutorialKind::EquipAndElevator);
}

void grantToolResources() {
    // The amounts are added to what the player already has.
    for (_resourceKind resource = 0; resource < std::ssize(kToolResources); ++resource)
        game().resourceNum[resource] += kToolResources[resource];
}

int drillDoneFontSize() {
    constexpr int kItalianFontSize = 23;
    const auto language = static_cast<Language>(port<BridgePort>().getLanguageCode());
    return language == Language::Italian ? kItalianFontSize : kLessonFontSize;
}

void unlock(Stage s) {
    s.unlockButtons();
}

void scrollToSurface(Stage s) {
    s.scrollToSurface();
}

// The popup is a template argument so that each use is a plain function that fits LessonStep. As
// the last step it opens the popup, and next() then finds the queue empty and ends the lesson with
// the popup left open.
template <Popup popup>
void endWithPopup(Stage s) {
    s.open(popup);
    s.next();
}

void introduceButton(Stage s, Text text, Vec2 button, int fontSize = kLessonFontSize) {
    // After an unlocking step the overlay is dimmed and deaf to taps; clearing undoes both before
    // the speech starts.
    s.clear();
    s.say(text, Middle, fontSize);
    s.focus(button, kFocusDelay);
}

constexpr LessonStep kIntro[] = {
    [](Stage s) {
        // No later step clears this dimming, so it lasts through all five speeches and goes with
        // the overlay.
        s.dim(TutorialZ::Floor);
        s.say(Text::IntroWelcome, Bottom);
    },
    [](Stage s) { s.say(Text::IntroDrill, Bottom); },
    [](Stage s) { s.say(Text::IntroMiners, Bottom); },
    [](Stage s) { s.say(Text::IntroAway, Bottom); },
    [](Stage s) { s.say(Text::IntroGo, Bottom); },
};

constexpr LessonStep kSelling[] = {
    [](Stage s) {
        // The surface layer may be absent, in which case the lesson goes on without the car.
        if (HeadquarterLayer* surface = GravensoleGame::getInstance()->headquarters())
            surface->enterCar(false);
        s.unlockButtons();
    },
    [](Stage s) {
        s.clear();
        s.say(Text::LessonOpenResources, Middle);
        s.focus(kCarButton);
    },
    [](Stage s) {
        s.open(Popup::ResourceSell);
        s.say(Text::LessonSellSome, Bottom, languageFontSize());
        s.focus(kSellSomeButton);
    },
    [](Stage s) {
        s.say(Text::LessonSellAll, Bottom);
        s.focus(kSellAllButton);
        // The player tapped the focus over the sell button, not the button itself, so the sale is
        // made here from the callback that the list queued.
        makeQueuedSale();
    },
    [](Stage s) {
        // The tap on the focus over the sell-all button is likewise passed on to the popup.
        hPopupManager::getInstance()->pressButton(PopupButton::SellAll);
        s.say(Text::LessonLock, Bottom);
        s.focus(kSellLock);
        // This step and the next two stay on the same lock and swap its enlarged picture: open,
        // then the one from lockPicture(true), then open again.
        s.showEnlarged(kOpenLockPicture, kSellLock);
    },
    [](Stage s) {
        s.say(Text::LessonUnlock, Bottom);
        s.focus(kSellLock);
        s.showEnlarged(lockPicture(true), kSellLock);
    },
    [](Stage s) {
        s.say(Text::LessonOpenUnits, Bottom);
        s.focus(kUnitButton);
        s.showEnlarged(kOpenLockPicture, kSellLock);
    },
    [](Stage s) {
        s.say(Text::LessonTrainMiner, Bottom);
        s.open(Popup::Unit);
        s.showRow({Popup::Unit, 0, kFirstRow, kFirstRowButton});
    },
    [](Stage s) {
        s.clear();
        // The action was taken on a separate copy of the row, so the list in the popup behind it
        // is reloaded to show the result.
        hPopupManager::getInstance()->reloadTable(Popup::Unit, true);
        s.say(Text::LessonMinerTrained, Bottom);
        s.dim();
    },
};

constexpr LessonStep kEquipAndElevator[] = {
    [](Stage s) {
        s.say(Text::LessonOpenUnitsAgain, Middle);
        s.focus(kUnitButton);
    },
    [](Stage s) {
        s.open(Popup::Unit);
        s.say(Text::LessonToolsTab, Bottom);
        s.focusTab(kEquipTab, kPopupOpeningDelay);
    },
    [](Stage s) {
        s.open(Popup::Equip);
        // This has to come before the gold is granted: a player past the first tool would
        // otherwise be paid for a lesson that is then skipped.
        if (!isLevelingFirstItem(Popup::Equip))
            return s.skipRest();
        s.say(Text::LessonLevelTool, Bottom);
        grantToolGold(s);
        s.showRow({Popup::Equip, 0, kFirstRow, kFirstRowButton});
    },
    [](Stage s) {
        s.clear();
        s.say(Text::LessonBuyTool, Bottom);
        // The second tool's row is shown in three steps running, to buy, make and finish it. Each
        // step clears first, which removes the old row before a new one is built.
        s.showRow({Popup::Equip, 1, kSecondRow, kSecondRowButton});
    },
    [](Stage s) {
        s.clear();
        // The minerals are handed out only once the tool is bought, just before the row that
        // spends them.
        grantToolResources();
        s.say(Text::LessonMakeTool, Bottom);
        s.showRow({Popup::Equip, 1, kSecondRow, kSecondRowButton});
    },
    [](Stage s) {
        s.clear();
        game().ruby += kToolRubies;
        s.say(Text::LessonFinishTool, Bottom);
        // The last value leaves out the video, and the pointer stands further right, on the ruby
        // button, at 640.8 instead of 583.2.
        s.showRow({Popup::Equip, 1, kSecondRow, kSecondRowRubyButton, true});
    },
    [](Stage s) {
        s.clear();
        s.say(Text::LessonToolDone, Bottom);
        s.dim();
    },
};

constexpr LessonStep kCar[] = {
    [](Stage s) { introduceButton(s, Text::LessonStorageFull, kCarButton); },
    [](Stage s) {
        s.say(Text::LessonVehicleTab, Middle);
        s.open(Popup::ResourceSell);
        s.dim(TutorialZ::Shade, kDarkShade);
        s.showTab(Text::VehicleTab, kCarTab);
    },
    [](Stage s) {
        s.say(Text::LessonVehicles, Middle);
        s.open(Popup::Car);
    },
};

constexpr LessonStep kDrillParts[] = {
    unlock,
    [](Stage s) { introduceButton(s, Text::LessonOpenDrill, kDrillButton, languageFontSize()); },
    [](Stage s) {
        s.open(Popup::DrillHead);
        // The unlocking step does not prove that the drill head is still on its first item, so
        // this is checked again before the row is shown.
        if (!isLevelingFirstItem(Popup::DrillHead))
            return s.skipRest();
        s.say(Text::LessonLevelDrill, Bottom, languageFontSize());
        s.showRow({Popup::DrillHead, 0, kFirstRow, kFirstRowButton});
    },
    [](Stage s) {
        s.clear();
        s.say(Text::LessonDrillDone, Bottom, drillDoneFontSize());
        s.dim();
    },
};

constexpr LessonStep kKeyExchange[] = {
    [](Stage s) {
        // The real building is taken off the surface while a tappable image of it stands in the
        // same place; the next step puts it back as built.
        port<SurfacePort>().setBuilding(_buildingKind::SpaceCenter, _buildType::None);
        s.hud().setScrollFirst();
        s.showBuildingButton("spine/space_center", HeadquarterLayer::buildingOnScreen(_buildingKind::SpaceCenter));
        // The dimming is added after the building button but lies under it, as Floor is 0 and
        // Focus is 16.
        s.dim(TutorialZ::Floor);
        s.say(Text::LessonSpaceCenter, Bottom);
    },
    [](Stage s) {
        port<SurfacePort>().setBuilding(_buildingKind::SpaceCenter, _buildType::Built);
        endWithPopup<Popup::BonusBox>(s);
    },
};

constexpr LessonStep kBooster[] = {
    [](Stage s) {
        s.say(Text::LessonBooster, Middle);
        s.hud().setScrollLast();
        s.showDrillFloor();
        // The lesson has this one step, so the next tap anywhere finds the queue empty and ends
        // it.
        s.dim(TutorialZ::Floor);
    },
};

constexpr LessonStep kMissions[] = {
    unlock,
    [](Stage s) { introduceButton(s, Text::LessonMissions, kMissionButton); },
    endWithPopup<Popup::Mission>,
};

constexpr LessonStep kManagers[] = {
    unlock,
    [](Stage s) { introduceButton(s, Text::LessonManagers, kManagerButton); },
    endWithPopup<Popup::Manager>,
};

constexpr LessonStep kBuildMenu[] = {
    unlock,
    [](Stage s) { introduceButton(s, Text::LessonBuildings, kBuildButton, languageFontSize()); },
    endWithPopup<Popup::SpaceBuild>,
};

constexpr LessonStep kShuttle[] = {
    scrollToSurface,
    [](Stage s) {
        // The first two animations play once each and "explore" then loops until the lesson ends.
        s.showBuilding({"spine/space_launcher",
                        HeadquarterLayer::buildingOnScreen(_buildingKind::Launcher),
                        {"shuttle_build", "shuttle_start", "explore"}});
        s.say(Text::LessonShuttle, Bottom);
        // The search and the shuttle's construction are set going on the start planet only, while
        // the save below is made on any planet.
        if (game().nowPlanetKind == kStartPlanet) {
            port<SurfacePort>().setSpaceSearch();
            port<SurfacePort>().setBuilding(_buildingKind::Launcher, _buildType::ShuttleBuilding);
        }
        game().gameDatas_Save(
            {{_saveGameDataKind::BuildingMarking, game().nowPlanetKind}, _saveGameDataKind::SpaceDevInfo});
    },
};

constexpr LessonStep kNewPlanet[] = {
    [](Stage s) {
        s.say(Text::LessonNewPlanet, Bottom);
        s.focus(kPlanetButton, kFocusDelay);
    },
    [](Stage s) {
        s.hud().setPlanetPannel(true);
        s.hud().setMainQuestPannel(false, false);
        // Nothing here waits for a tap, so the step ends the lesson itself and leaves the planet
        // panel open.
        s.next();
    },
};

constexpr LessonStep kAdvanceLab[] = {
    scrollToSurface,
    [](Stage s) {
        s.showBuilding(
            {"spine/high_tech", HeadquarterLayer::buildingOnScreen(_buildingKind::AdvanceLab), {"build", "idle"}});
        s.say(Text::LessonLaboratory, Bottom);
    },
    endWithPopup<Popup::AdvanceLab>,
};

constexpr LessonStep kRefinery[] = {
    scrollToSurface,
    [](Stage s) {
        s.showBuilding(
            {"spine/refinery", HeadquarterLayer::buildingOnScreen(_buildingKind::Refinery), {"build", "idle"}});
        s.say(Text::LessonRefinery, Bottom);
    },
    endWithPopup<Popup::Purification>,
};

// In the order of _tutorialKind.
constexpr std::array<std::span<const LessonStep>, kTutorialCount> kLessons = {
    kIntro,    kSelling,  kEquipAndElevator, kCar,     kDrillParts, kKeyExchange, kBooster,
    kMissions, kManagers, kBuildMenu,        kShuttle, kNewPlanet,  kAdvanceLab,  kRefinery,
};

} // namespace

std::span<const LessonStep> lessonSteps(_tutorialKind lesson) {
    // The enum value is the index, so a new kind needs its table at the same position in kLessons.
    return kLessons[toInt(lesson)];
}
