/*
 * Carries out what a lesson step asks for, by building it on the HUD's overlay item and arranging
 * which tap, action or timer brings the next step. Props share one tag and stay until clear(),
 * while speech and focus are handed to the HUD. Showing a row or a building button turns the
 * overlay's own taps off and clear() turns them on again, so a later step that waits for a tap
 * anywhere has to clear first. The overlay must exist before a step runs, which the driver sees
 * to.
 */
#include "mainscreen/tutorial/LessonStage.h"

#include "mainscreen/GameUI.h"
#include "mine/TunnelLayer.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

constexpr double kUnlockSeconds = 1.5;
constexpr double kScrollSeconds = 0.15;
constexpr Color kTabCaptionColor{197, 184, 161};
constexpr Vec2 kDrillFloorPlace{0, 220.16f};

// Plays the front animation and hands the rest to the complete listener, which calls this again.
// With {"build", "idle"}, "build" plays once, then "idle" is the only one left and loops with the
// listener emptied. The list must not be empty.
void playInTurn(Skeleton* skeleton, std::vector<std::string> animations) {
    skeleton->setAnimation(animations.front(), animations.size() == 1);
    animations.erase(animations.begin());
    if (animations.empty())
        skeleton->setCompleteListener({});
    else
        skeleton->setCompleteListener([skeleton, animations] { playInTurn(skeleton, animations); });
}

Node* makeBuildingImage(const std::string& stem, bool moving) {
    Skeleton* building = makeSkeleton(stem);
    building->setAnimation("idle", moving);
    auto* image = make<Node>();
    image->setSize(building->dataSize());
    addAt(image, building, kCentre);
    return image;
}

} // namespace

void markLessonDone(_tutorialKind lesson) {
    hGameControl& game = *hGameControl::getInstance();
    game.tutorialDone[lesson] = true;
    game.gameData_Save(_saveGameDataKind::Tutorial, lesson);
}

// A button whose lock is gone makes the result false, but the loop goes on and opens the remaining
// ones. A lesson without bottom buttons gets true.
bool openLocks(GameUI& hud, _tutorialKind lesson) {
    bool allWereLocked = true;
    for (const BottomButton& entry : kBottomButtons) {
        if (entry.lesson != lesson)
            continue;
        MenuItem* button = hud.bottomButton(entry.code);
        auto* lock = button->getChildByTag<Skeleton>(HudTag::Lock);
        if (!lock) {
            allWereLocked = false;
            continue;
        }
        // The button receives its code in the callback of the lock's animation, not at once.
        playOnceAndRemove(lock, "animation", [button, code = entry.code] { button->setUserData(code); });
        if (lesson != _tutorialKind::BuildMenu)
            playEffect(Sound::Unlock);
        // The lock itself lies under the overlay's dimming.
        Skeleton* copy = addSkeleton(&hud, kLockSkeleton, hud.unlockPoint(entry.code), MainZ::UnlockAnimation);
        copy->setSkin(entry.lockSkin);
        playOnceAndRemove(copy, "animation");
    }
    return allWereLocked;
}

int languageFontSize() {
    constexpr int kWordyFontSize = 22;
    switch (static_cast<Language>(hNetworkMessage::getInstance()->languageCode)) {
    case Language::German:
    case Language::French:
    case Language::Indonesian:
        return kWordyFontSize;
    default:
        return kLessonFontSize;
    }
}

Node* LessonStage::overlay() const {
    return hud_.tutorialTouchItem;
}

void LessonStage::ignoreTaps() const {
    // The overlay is itself a button and its user data is the code it sends, so swapping the code
    // switches off taps anywhere without removing it.
    overlay()->setUserData(kLockedButton);
}

void LessonStage::say(_localizingKind text, SpeechAt height, int fontSize) const {
    hud_.tutorialSpeechText = localized(text);
    hud_.setTutorial_Speech(static_cast<float>(height), fontSize);
}

void LessonStage::dim(TutorialZ z, int opacity) const {
    addShade(overlay(), opacity, z, TutorialTag::Prop);
}

void LessonStage::showRow(const LessonRow& row) const {
    popupSlotImg* slot =
        popupSlotImg::createSlotImg(row.list, row.index, row.withoutVideo ? kSlotWithoutVideo : kPlainSlot);
    // Without a slot there is no action that could move the lesson on, so the lesson ends here
    // instead of hanging.
    if (!slot)
        return skipRest();
    slot->tutorialMode = true;
    // The HUD is captured rather than this stage, because the driver makes the stage as a
    // temporary that is gone once the step returns.
    slot->setCompleteListener([&hud = hud_] {
        // The action cannot be taken again, so its press must not be spent on finishing the speech.
        hud.endTutorial_Speech();
        hud.pressButton(HudButton::TutorialFocus);
    });
    dim();
    addAt(overlay(), slot, row.place, TutorialZ::Front, TutorialTag::Prop);
    addLessonPointer(overlay(), row.pointer, false, TutorialZ::RowPointer, TutorialTag::Prop);
    ignoreTaps();
}

void LessonStage::showBuilding(const BuildingShow& show) const {
    Node* shade = addShade(overlay(), kDarkShade, TutorialZ::Shade, TutorialTag::Prop);
    playInTurn(addSkeleton(shade, show.skeleton, show.place), show.animations);
}

void LessonStage::showBuildingButton(const std::string& skeleton, Vec2 place) const {
    MenuItem* button = makeTapArea({}, HudButton::TutorialFocus);
    // The button needs two images, so the skeleton is built twice: the first one loops its idle
    // animation, the second does not.
    button->setImages(makeBuildingImage(skeleton, true), makeBuildingImage(skeleton, false));
    addButton(overlay(), button, place, TutorialZ::Focus, TutorialTag::Prop);
    ignoreTaps();
}

void LessonStage::showDrillFloor() const {
    // The floor shown is the one after the current whole floor: at 20.4 it is 21.
    const int floor = static_cast<int>(hGameControl::getInstance()->getFloor()) + 1;
    eventInfo* event = hEventManager::getInstance()->getEventFloor(floor, kCurrentPlanet);
    addAt(overlay(), TunnelLayer::cratewithTunnelLayer(floor, event, true), kDrillFloorPlace, TutorialZ::Shade,
          TutorialTag::Prop);
}

void LessonStage::clear() const {
    overlay()->removeChildrenByTag(TutorialTag::Prop);
    overlay()->setUserData(HudButton::TutorialOverlay);
}

void LessonStage::focus(Vec2 point, float delay) const {
    hud_.setFocusing_Delay(point, delay, false);
}

void LessonStage::focusTab(Vec2 point, float delay) const {
    hud_.setFocusing_Delay(point, delay, true);
}

void LessonStage::showTab(_localizingKind caption, Vec2 place) const {
    // The tab and its arrow carry the Focus tag, so they hold back taps elsewhere and vanish with
    // the focus when the tab is tapped.
    MenuItem* tab = addButton(overlay(), "game/game_btn_tabsmallon.webp", HudButton::TutorialFocus, place,
                              TutorialZ::Front, TutorialTag::Focus);
    Label* label = addLabel(tab, caption, kCentre, {.size = 32, .color = kTabCaptionColor});
    LabelHelper::CheckFontSize(label, tab->width() - 15, false, 1);
    addBouncingArrow(overlay(), place + Vec2{0, 55}, TutorialZ::Front, TutorialTag::Focus);
}

void LessonStage::showEnlarged(const std::string& picture, Vec2 place) const {
    addPicture(overlay(), picture, place, TutorialZ::Front, TutorialTag::Focus)->setScale(2);
}

void LessonStage::open(_popupKind popup) const {
    hPopupManager::getInstance()->setPopupLayer(popup, true);
}

void LessonStage::unlockButtons() const {
    dim(TutorialZ::Floor);
    ignoreTaps();
    // If all locks were still closed, the next step waits 1.5 seconds for their animation. If one
    // was already open, the player knows the button and the whole lesson ends.
    if (openLocks(hud_, hGameControl::getInstance()->nowTutorialKind))
        overlay()->runAfter(kUnlockSeconds, [&hud = hud_] { hud.nextTutorialStep(); });
    else
        skipRest();
}

void LessonStage::scrollToSurface() const {
    hud_.setScrollFirst();
    overlay()->runAfter(kScrollSeconds, [&hud = hud_] { hud.pressButton(HudButton::TutorialFocus); });
}

void LessonStage::next() const {
    hud_.nextTutorialStep();
}

void LessonStage::skipRest() const {
    // The driver takes an empty queue as the end of the lesson, so next() removes the overlay and
    // marks the lesson done. A step must return right after this call, since overlay() is null
    // from then on.
    hGameControl::getInstance()->tutorialSteps.clear();
    next();
}
