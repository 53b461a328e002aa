// When a lesson may start, how its steps are run, and what a tap does meanwhile.
#include "mainscreen/GameUI.h"

#include "mainscreen/tutorial/Lessons.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

using Lesson = _tutorialKind;

// Part state moves past this point once the first item is fully levelled or a later one is in use,
// so a false answer means the player is ahead of the lesson.
bool isAtFirstItem(const _propertyInfo& part) {
    return part.item == 0 && part.state == BuildState::Leveling;
}

// The player has found out for himself what the lesson would show.
bool isOutgrown(Lesson lesson, const hGameControl& game) {
    if (lesson == Lesson::EquipAndElevator)
        return !isAtFirstItem(game.equipInfo[kStartPlanet]);
    return lesson == Lesson::DrillParts && !isAtFirstItem(game.drillHeadInfo[kStartPlanet]);
}

// A lesson that must wait is refused without being marked, so a later check tries it again. Car
// waits for Selling to be done, and Booster waits until the start planet has no booster.
bool mustWait(Lesson lesson, const hGameControl& game) {
    if (lesson == Lesson::Car)
        return !game.tutorialDone[Lesson::Selling];
    return lesson == Lesson::Booster && game.boosterKind[kStartPlanet] != BoosterKind::None;
}

} // namespace

bool GameUI::checkToturial(_tutorialKind kind, bool force) {
    const hGameControl& game = *hGameControl::getInstance();
    if (game.tutorialDone[kind] || game.nowTutorialKind != Lesson::None || hasChild(MainTag::TutorialOverlay) ||
        hasChild(MainTag::BoxPresentation) || hasChild(MainTag::MiniGame) || mustWait(kind, game))
        return false;
    if (isOutgrown(kind, game)) {
        // An outgrown lesson never runs its unlocking step, so the mark and the opened locks have
        // to come from here.
        markLessonDone(kind);
        openLocks(*this, kind);
        return false;
    }

    hPopupManager::getInstance()->closeAllPopup();
    if (auto* notice = getChildByTag<NoticeLayer>(MainTag::GiftNotice))
        notice->pressButton(NoticeButton::Confirm);
    setTutorial_Start(kind, force);
    return true;
}

bool GameUI::checkStartToturial() {
    const hGameControl& game = *hGameControl::getInstance();
    if (game.nowPlanetKind != kStartPlanet)
        return false;
    // A refused lesson does not end the search. At floor 10, with Selling and Missions done and
    // the first tool outgrown, the loop marks EquipAndElevator as done, goes on to Car and starts
    // that.
    for (const auto& [floor, lesson] : kDepthLessons)
        if (game.getFloor() >= floor && checkToturial(lesson, false))
            return true;
    return false;
}

void GameUI::setTutorial_Start(_tutorialKind kind, bool force) {
    hGameControl& game = *hGameControl::getInstance();
    game.setPlayGame(false);
    game.nowTutorialKind = kind;
    for (const LessonStep step : lessonSteps(kind))
        game.tutorialSteps.emplace_back([this, step] { step(LessonStage(*this)); });

    // The steps are queued and the kind is set by now, so behind the title the lesson is pending
    // and blocks others, although nothing has been shown yet.
    if (hasChild(MainTag::Title) && !force)
        return;
    // The overlay comes ahead of the first step, so that no tap in between opens something under the lesson.
    if (!setTouchBG())
        runAfter(0.1, [this] { nextTutorialStep(); });
}

bool GameUI::nextTutorialStep() {
    hGameControl& game = *hGameControl::getInstance();
    if (game.nowTutorialKind == Lesson::None)
        return false;
    // The queue runs empty one call after the last step, so the last step stays on screen until
    // something moves the lesson on.
    if (game.tutorialSteps.empty()) {
        endLesson();
        return false;
    }
    setTouchBG();
    // Taken out first: a step may run the next one itself.
    const hGameControl::Callback step = std::move(game.tutorialSteps.front());
    game.tutorialSteps.pop_front();
    step();
    return true;
}

void GameUI::endLesson() {
    hGameControl& game = *hGameControl::getInstance();
    // Both pointers lead to things on the overlay, so they are cleared along with it; the focus
    // handler relies on the null.
    removeChildrenByTag(MainTag::TutorialOverlay);
    tutorialTouchItem = nullptr;
    tutorialSpeechLabel = nullptr;
    game.slotCallbacks.clear();
    game.setPlayGame(true);
    // The mark needs the current kind, so it must come before the reset to None.
    markLessonDone(game.nowTutorialKind);
    game.nowTutorialKind = Lesson::None;
    game.nextRewardList();
}

// True means that the overlay was already there, false that it has just been made. Only a fresh
// overlay makes the start schedule the first step.
bool GameUI::setTouchBG() {
    if (hasChild(MainTag::TutorialOverlay))
        return true;
    tutorialTouchItem = addButton(this, makeTapArea(kScreen, HudButton::TutorialOverlay), kScreen.centre(),
                                  MainZ::TutorialOverlay, MainTag::TutorialOverlay);
    return false;
}

void GameUI::onTutorialOverlayTapped() {
    // With a focus on screen a tap elsewhere can still finish the speech, but does not move on.
    if (speechBox() && endTutorial_Speech() && !tutorialTouchItem->hasChild(TutorialTag::Focus))
        nextTutorialStep();
}

void GameUI::onTutorialFocusTapped() {
    if (!tutorialTouchItem || !endTutorial_Speech())
        return;
    // The old focus goes before the next step runs, because that step may add its own under the
    // same tags.
    removeFocus(tutorialTouchItem);
    nextTutorialStep();
}
