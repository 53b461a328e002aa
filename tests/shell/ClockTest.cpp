/*
 * Plays the same steps twice, once with the wall clock tampered with and once honestly, and
 * compares what the player ends up with. play() runs a list of worded steps through take() and
 * gathers coins, depth, remaining build times, rewards for time away and penalties in an Outcome.
 * Each run has its own save directory and the same starting clock, so the clock steps are the only
 * difference between the two. The table says for each row whether a penalty falls due and how much
 * time away is lost.
 */
#include "popups/NoticeLayer.h"
#include "shell/Screens.h"
#include "state/MainTags.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

#include <sstream>

namespace {

// Longer than the longest honest run, which is about an hour, and shorter than the two-hour steps:
// a clock step counted as time would finish the build.
constexpr int kBuildSeconds = 5000;
constexpr int64_t kDeepFloor = 400;

// Coins and depth show what was gained. The car, the drill head and the search hold seconds still
// to go, so a smaller number there is the better one for the player.
struct Outcome {
    int64_t coin = 0;
    int64_t floor = 0;
    int car = 0;
    int drillHead = 0;
    int search = 0;
    int welcomes = 0;
    int64_t paidAway = 0; // seconds
    long penalties = 0;
};

struct Row {
    const char* name;
    std::vector<std::string> steps;
    int penalties;
    int lostSeconds = 0; // of time away, to a clock set right
};

std::vector<std::string> repeated(int rounds, const std::vector<std::string>& steps) {
    std::vector<std::string> all;
    while (rounds-- > 0)
        all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// A player past every lesson, deep in the start planet, with builds and a search under way.
class ClockTest : public GameTest {
protected:
    // Each step is a word and, where it takes one, a number of seconds: `wait` plays, `clock` sets the wall clock and
    // is left out of the honest run, `gone` lets time pass in the background, `leave` and `back` go to the background
    // and return (collecting any reward for the time away), `quit` closes the game, `launch` starts it again and
    // plays on to the main scene, `start` only starts it.
    Outcome play(const std::vector<std::string>& steps, bool honest) {
        // Destroyed when play() returns, so the game is closed before that.
        const TempDirectory saves;
        driver.options().dataDirectory = saves.path();
        // The run before may have left the clock shifted; both runs must set out from the same
        // time.
        driver.setClock(driver.options().time);
        startGame([](hGameControl& game) {
            setDepth(kStartPlanet, kDeepFloor);
            game.coin = 2000;
            game.carInfo = {.item = 1, .state = BuildState::Building, .timeLeft = kBuildSeconds};
            game.drillHeadInfo[kStartPlanet] = {.item = 1, .state = BuildState::Building, .timeLeft = kBuildSeconds};
            // Just begun, as the penalty begins it again.
            game.spaceSearchRemaindTime[kStartPlanet] = hGameData::getInstance()->getSpaceSearchTime(kStartPlanet);
        });
        Outcome outcome;
        // The saved stamp may not fall at any step, even when the clock does; otherwise time
        // already counted could be paid again. While the game is closed the last value is kept and
        // compared after the next launch.
        int64_t stamp = game().saveTime;
        for (const std::string& step : steps) {
            std::istringstream words(step);
            std::string name;
            // Stays 0 for a step without a number, such as `leave`.
            double seconds = 0;
            words >> name >> seconds;
            if (name != "clock" || !honest)
                take(name, seconds, outcome);
            if (driver.isRunning()) {
                EXPECT_GE(game().saveTime, stamp) << "no stamp earlier than the time counted, after " << step;
                stamp = game().saveTime;
            }
        }
        outcome.coin = game().coin;
        outcome.floor = game().getFloor(kStartPlanet);
        outcome.car = game().carInfo.timeLeft;
        outcome.drillHead = game().drillHeadInfo[kStartPlanet].timeLeft;
        outcome.search = game().spaceSearchRemaindTime[kStartPlanet];
        // A penalty is told by its request to save to the cloud. The honest run must have none,
        // which shows that ordinary play sends no such request.
        outcome.penalties = std::ranges::count(driver.requests(), JavaRequest::SaveToCloud);
        driver.close();
        return outcome;
    }

private:
    // Waits as long as a rebuilt main scene takes to show its title and what follows, so that both runs play as long.
    void collectTheReward(Outcome& outcome) {
        constexpr double kRebuildSeconds = 8;
        driver.wait(kRebuildSeconds);
        ASSERT_TRUE(screens::mainScene());
        // Read before the tap, but added only if there is a reward to collect; a return without
        // one counts as no welcome.
        const int64_t away = game().restTime;
        if (driver.tapButton(NoticeButton::Collect)) {
            ++outcome.welcomes;
            outcome.paidAway += away;
            driver.wait(1);
        }
    }

    void take(const std::string& name, double seconds, Outcome& outcome) {
        if (name == "wait") {
            driver.wait(seconds);
        } else if (name == "clock") {
            driver.shiftClock(seconds);
        } else if (name == "gone") {
            driver.moveClock(seconds);
        } else if (name == "leave") {
            driver.background();
        } else if (name == "back") {
            driver.foreground();
            collectTheReward(outcome);
        } else if (name == "quit") {
            driver.close();
        } else if (name == "launch") {
            driver.launch();
            collectTheReward(outcome);
        } else if (name == "start") {
            // Does not wait for the main scene, so that the next step can fall under the logo.
            driver.launch();
        } else {
            // Keeps a misspelt word in the table from passing as a step that does nothing.
            FAIL() << "no step " << name;
        }
    }
};

TEST_F(ClockTest, NoClockStepPaysMoreThanHonestPlayAndAStepBackOfOverFiveMinutesIsPunished) {
    // From time T, the clock shows T+120 after the first wait, T-180 after the step back and T+120
    // again after 300 s of play. Set forward while the game is away, it shows T+420. Measured by
    // the wall clock alone, the 300 s just played would look like time away and be paid twice.
    const std::vector<std::string> playBehindAForgivenClock = {"wait 120", "clock -300", "wait 300",
                                                               "leave",    "clock 300",  "back"};
    const std::vector<std::string> twoHoursBackInPlay = {"clock -7200", "wait 1", "leave", "clock 7200", "back"};
    // A step back of 300 s is forgiven and one of 301 s punished, whether in play, away or closed.
    // Steps are judged one by one: twice 300 s with play between costs nothing. Undoing an earlier
    // step forward is not punished either, even at 1800 s, but that time is lost: of 2400 s away
    // only 600 are paid.
    const Row rows[] = {
        {"2 s back in play", {"wait 120", "clock -2", "wait 60", "leave", "clock 2", "back"}, 0},
        {"300 s back in play", {"wait 120", "clock -300", "wait 60", "leave", "clock 300", "back"}, 0},
        {"301 s back in play", {"wait 120", "clock -301", "wait 60", "leave", "clock 301", "back"}, 1},
        {"2 h back in play", twoHoursBackInPlay, 1},
        {"2 h back as the game leaves", {"clock -7200", "leave", "clock 7200", "back"}, 1},
        {"2 h back in play, and left so", {"clock -7200", "wait 10", "quit", "launch", "leave", "gone 600", "back"}, 1},
        {"2 h back under the logo", {"quit", "start", "clock -7200", "wait 3", "leave", "clock 7200", "back"}, 1},
        {"play behind a forgiven clock", playBehindAForgivenClock, 0},
        {"four rounds of it", repeated(4, playBehindAForgivenClock), 0},
        {"three rounds of 2 h back in play", repeated(3, twoHoursBackInPlay), 3},
        {"two steps back of 300 s with play between",
         {"clock -300", "wait 100", "clock -300", "wait 100", "leave", "clock 600", "gone 1000", "back"},
         0},
        {"300 s back away", {"leave", "clock -300", "back", "wait 60", "leave", "clock 300", "back"}, 0},
        {"301 s back away", {"leave", "clock -301", "back", "wait 60", "leave", "clock 301", "back"}, 1},
        {"2 h back away", {"leave", "gone 600", "clock -7200", "back", "wait 60", "leave", "clock 7200", "back"}, 1},
        {"2 s back while closed", {"quit", "clock -2", "launch", "wait 60", "leave", "clock 2", "back"}, 0},
        {"300 s back while closed", {"quit", "clock -300", "launch", "wait 60", "leave", "clock 300", "back"}, 0},
        {"301 s back while closed", {"quit", "clock -301", "launch", "wait 60", "leave", "clock 301", "back"}, 1},
        {"2 h back while closed", {"quit", "clock -7200", "launch", "wait 60", "leave", "clock 7200", "back"}, 1},
        {"2 h forward in play", {"wait 60", "clock 7200", "wait 60", "leave", "back"}, 0},
        {"2 h forward as the game leaves", {"clock 7200", "leave", "back"}, 0},
        {"forward in play, then an hour away", {"clock 7200", "wait 10", "leave", "gone 3600", "back"}, 0},
        {"30 min forward in play and set right in play, then time away",
         {"wait 60", "clock 1800", "wait 10", "clock -1800", "wait 60", "leave", "gone 2400", "back"},
         0,
         1800},
        {"30 min forward in play and set right while closed",
         {"clock 1800", "wait 10", "quit", "clock -1800", "gone 2400", "launch"},
         0,
         1800},
        {"300 s set right in play, then time away", {"clock -300", "wait 60", "leave", "gone 1800", "back"}, 0, 300},
        {"2 s set right away", {"leave", "gone 900", "clock -2", "gone 900", "back"}, 0, 2},
        {"300 s set right while closed", {"quit", "gone 900", "clock -300", "gone 900", "launch"}, 0, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome cheat = play(row.steps, false);
        const Outcome honest = play(row.steps, true);
        EXPECT_EQ(honest.penalties, 0);
        EXPECT_EQ(cheat.penalties, row.penalties);
        // Without a penalty the two runs must match exactly, apart from the lost seconds. Those
        // are missing from the builds as well, so each has that much more left: with 300 lost, a
        // car at 3000 in the honest run stands at 3300.
        if (row.penalties == 0) {
            // A clock set right loses the time it was set back by, once; the builds go on as much less.
            EXPECT_EQ(honest.paidAway - cheat.paidAway, row.lostSeconds);
            const int lost = row.lostSeconds;
            EXPECT_EQ(std::tie(cheat.car, cheat.drillHead, cheat.search),
                      std::tuple(honest.car + lost, honest.drillHead + lost, honest.search + lost));
            EXPECT_EQ(cheat.welcomes, honest.welcomes);
            EXPECT_EQ(cheat.floor, honest.floor);
            if (lost == 0)
                EXPECT_EQ(cheat.coin, honest.coin);
            else
                EXPECT_LT(cheat.coin, honest.coin);
            continue;
        }
        // A punished run has no exact figures to meet. It must have lost depth, and in nothing
        // else may it come out ahead of the honest one.
        EXPECT_LT(cheat.floor, kDeepFloor);
        EXPECT_LE(cheat.coin, honest.coin);
        EXPECT_GE(cheat.car, honest.car);
        EXPECT_GE(cheat.drillHead, honest.drillHead);
        EXPECT_GE(cheat.search, honest.search);
        EXPECT_LE(cheat.welcomes, honest.welcomes);
    }
}

} // namespace
