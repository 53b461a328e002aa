// The fixture of the tutorial's scenarios: a small save in which one lesson is about to begin.
#pragma once

#include "tests/support/GameTest.h"
#include "tools/drive/LessonFollower.h"

using Lesson = _tutorialKind;

class LessonTest : public GameTest {
protected:
    // Every other lesson is done, and this one begins by itself soon after the title.
    static void makeDue(hGameControl& game, Lesson lesson);
    // On empty saves; returns once the lesson is marked running.
    void startLesson(Lesson lesson, const Arrange& arrange = {});
    // Confirms the notices of a return and follows whatever lesson comes.
    void getBackToPlay();
    // Play is on, nothing covers the screen, and every bottom button answers.
    void expectFreeToPlay();

    LessonFollower follower{driver};
};
