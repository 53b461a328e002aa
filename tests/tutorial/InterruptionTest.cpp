// Leaving, or being killed, at every step of every lesson.
#include "tests/tutorial/LessonTest.h"

namespace {

enum class Interruption { Glance, LongAbsence, Kill, KillAndLongAbsence };

constexpr double kGlanceSeconds = 20;
constexpr double kLongAbsenceSeconds = 600;

class InterruptionTest : public LessonTest, public testing::WithParamInterface<int> {
protected:
    // The steps that the lesson waits for when nothing interrupts it.
    int countSteps(Lesson lesson) {
        startLesson(lesson);
        int steps = 0;
        EXPECT_TRUE(follower.finishLesson([&steps] { ++steps; })) << "stuck after " << steps << " steps";
        return steps;
    }

    // Moment 0 is the lesson's opening, when locks are falling; the others are its steps. False when it is not reached.
    bool playTo(int moment) {
        driver.wait(0.2);
        for (int step = 1; step <= moment; ++step) {
            if (!follower.awaitStep())
                return false;
            if (step < moment) {
                EXPECT_TRUE(follower.followStep());
            }
        }
        return true;
    }

    void interrupt(Interruption how) {
        if (how == Interruption::Kill || how == Interruption::KillAndLongAbsence)
            return killAndRelaunch(how == Interruption::Kill ? 1 : kLongAbsenceSeconds);
        driver.leaveFor(how == Interruption::Glance ? kGlanceSeconds : kLongAbsenceSeconds);
        waitForMainScene();
    }
};

TEST_P(InterruptionTest, NeverLeavesAButtonLockedOrPlayOff) {
    using enum Interruption;
    const Lesson lesson{GetParam()};
    const int steps = countSteps(lesson);
    ASSERT_GT(steps, 0);
    for (const Interruption how : {Glance, LongAbsence, Kill, KillAndLongAbsence}) {
        for (int moment = 0; moment <= steps && !HasFailure(); ++moment) {
            SCOPED_TRACE(testing::Message() << "interruption " << toInt(how) << " at moment " << moment);
            ASSERT_NO_FATAL_FAILURE(startLesson(lesson));
            ASSERT_TRUE(playTo(moment)) << "the lesson never reached this step";
            const PlayerState before = game();
            interrupt(how);
            ASSERT_NO_FATAL_FAILURE(getBackToPlay());
            expectFreeToPlay();

            // The build that a late lesson celebrates is not announced twice, but it stays built.
            if (lesson < Lesson::Shuttle) {
                EXPECT_TRUE(game().tutorialDone[lesson]);
            }
            EXPECT_EQ(game().buildingMarking, before.buildingMarking);
            EXPECT_EQ(game().spaceDevInfo, before.spaceDevInfo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, InterruptionTest, testing::Range(0, kTutorialCount));

} // namespace
