// Plays the running lesson as a newcomer would: reads what the guide says, then touches what is pointed at.
#pragma once

#include "tools/drive/GameDriver.h"

class LessonFollower {
public:
    explicit LessonFollower(GameDriver& driver) : driver_(driver) {}

    static bool isLessonRunning();
    // The control that the step singles out; none when a tap anywhere will do.
    static std::optional<engine::Vec2> pointedAt();

    // Runs frames until the lesson waits for the player. False when it has ended instead, or never gets that far.
    bool awaitStep();
    // Does what the waiting step asks. False when that does not move the lesson on.
    bool followStep();
    // Follows the lesson, and any that starts as it ends. `atEachStep` is called before each touch. False when stuck.
    bool finishLesson(const std::function<void()>& atEachStep = {});

private:
    GameDriver& driver_;
};
