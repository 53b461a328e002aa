/*
 * Reads the tutorial overlay to find what the player should touch, and touches it through the
 * driver. finishLesson() alternates awaitStep(), which runs frames until the lesson wants input,
 * with followStep(), which touches until the lesson's place changes.
 */
#include "tools/drive/LessonFollower.h"

#include "mainscreen/tutorial/TutorialIds.h"
#include "mine/DrillLayer.h"
#include "mine/GravensoleGame.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

constexpr double kLongestWaitSeconds = 10;
constexpr double kHoldSeconds = 1;
constexpr int kMostTouchesPerStep = 10;

Node* overlay() {
    return GravensoleGame::isInstance() ? GravensoleGame::getInstance()->tutorialTouchItem.get() : nullptr;
}

// The overlay must exist: callers check it for null first.
Node* findPointer() {
    for (Node* child : overlay()->children())
        if (const auto* skeleton = dynamic_cast<Skeleton*>(child); skeleton && skeleton->animation() == "point")
            return child;
    return nullptr;
}

bool waitsForPlayer() {
    const Node* speech = overlay() ? overlay()->getChildByTag(TutorialTag::SpeechBox) : nullptr;
    if (!speech || !speech->hasChild(TutorialTag::SpeechArrow))
        return false;
    // A delayed focus darkens the screen before it points anywhere.
    return !overlay()->hasChild(TutorialTag::Focus) || LessonFollower::pointedAt();
}

// The kind alone would miss progress inside a lesson, so the number of steps is compared too.
auto placeInLessons() {
    const hGameControl& game = *hGameControl::getInstance();
    return std::pair(game.nowTutorialKind, game.tutorialSteps.size());
}

} // namespace

bool LessonFollower::isLessonRunning() {
    return hGameControl::getInstance()->nowTutorialKind != _tutorialKind::None;
}

std::optional<Vec2> LessonFollower::pointedAt() {
    if (!overlay())
        return std::nullopt;
    if (const Node* pointer = findPointer())
        return pointer->worldPosition();
    // Tried only when there is no pointer, and in this order; a button that a finger cannot reach
    // is passed over.
    for (const ButtonQuery& query : {ButtonQuery(HudButton::TutorialFocus), ButtonQuery(DrillButton::RubyBooster)})
        if (const auto button = reachableButton(query))
            return button->rect.centre();
    return std::nullopt;
}

bool LessonFollower::awaitStep() {
    // The wait also succeeds when the lesson ends, so the second test tells the two apart.
    return driver_.waitUntil([] { return !isLessonRunning() || waitsForPlayer(); }, kLongestWaitSeconds) &&
           isLessonRunning();
}

bool LessonFollower::followStep() {
    const auto place = placeInLessons();
    // A step may need several touches. The target is looked up anew for each, and the loop stops
    // as soon as the place changes.
    for (int touch = 0; touch < kMostTouchesPerStep && placeInLessons() == place; ++touch) {
        // Only a list row's pointer is a prop, and a row's levels come by holding its button.
        const Node* pointer = overlay() ? findPointer() : nullptr;
        const bool onRow = pointer && pointer->tag() == toInt(TutorialTag::Prop);
        driver_.hold(pointedAt().value_or(kScreen.centre()), onRow ? kHoldSeconds : 0);
    }
    return placeInLessons() != place;
}

bool LessonFollower::finishLesson(const std::function<void()>& atEachStep) {
    while (awaitStep()) {
        if (atEachStep)
            atEachStep();
        if (!followStep())
            return false;
    }
    // awaitStep() is false both at the end and after a timeout; only the end counts as success.
    return !isLessonRunning();
}
