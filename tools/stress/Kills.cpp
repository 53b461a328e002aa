// The trial of sudden death. A second process plays and is killed with SIGKILL; this one then plays the same actions up
// to the one that was under way, and so knows what the files that were left ought to hold.
#include "tools/stress/Ledger.h"
#include "tools/stress/RandomPlayer.h"
#include "tools/stress/Stages.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

namespace {

constexpr int kLongestKillDelayMicroseconds = 20'000;
constexpr int kMostRenamesToKill = 4;
// The victim writes one byte here before each action.
constexpr int kProgressDescriptor = STDOUT_FILENO;

// Left to chance, few kills would fall between two writes, so three in four are aimed at the end of one.
enum class Aim { AnyMoment, BeforeRename, AfterRename };

struct Plan {
    explicit Plan(const Round& round) {
        Dice dice(~round.seed);
        aim = dice.pick({Aim::AnyMoment, Aim::BeforeRename, Aim::AfterRename, Aim::AfterRename});
        action = dice.uniform(round.actions / 4 + 1, round.actions + 1);
        renames = dice.uniform(1, kMostRenamesToKill);
        delay = std::chrono::microseconds(dice.uniform(0, kLongestKillDelayMicroseconds));
    }

    Aim aim;
    int action; // the first that is in danger
    int renames;
    std::chrono::microseconds delay;
};

std::optional<Plan> armedPlan;
// Called after each rename that is not fatal. One step of play may write several times, and a kill may fall between.
std::function<void()> afterRename;

// Answers the process, and the descriptor on which it reports its progress.
std::pair<pid_t, int> startVictim(const Round& round) {
    const std::string seed = std::to_string(round.seed);
    const std::string actions = std::to_string(round.actions);
    std::array<int, 2> ends{};
    const pid_t victim = ::pipe(ends.data()) == 0 ? ::fork() : -1;
    if (victim < 0)
        throw Failure("cannot start a process");
    if (victim == 0) {
        ::dup2(ends[1], kProgressDescriptor);
        ::close(ends[0]);
        ::execl("/proc/self/exe", "gravensole-stress", "victim", "--seed", seed.c_str(), "--actions", actions.c_str(),
                "--directory", round.directory.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    return {victim, ends[0]};
}

// Answers how many actions the victim had begun.
int runVictim(const Round& round) {
    const Plan plan(round);
    const auto [victim, progress] = startVictim(round);
    int begun = 0;
    for (char byte = 0; ::read(progress, &byte, 1) == 1;) {
        if (++begun == plan.action && plan.aim == Aim::AnyMoment) {
            std::this_thread::sleep_for(plan.delay);
            ::kill(victim, SIGKILL);
        }
    }
    ::close(progress);
    int status = 0;
    if (::waitpid(victim, &status, 0) < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw Failure("the victim ended before it was killed");
    return begun;
}

} // namespace

// The linker sends the engine's calls of rename here.
extern "C" int __real_rename(const char* from, const char* to);  // NOLINT(bugprone-reserved-identifier)
extern "C" int __wrap_rename(const char* from, const char* to) { // NOLINT(bugprone-reserved-identifier)
    const bool fatal = armedPlan && --armedPlan->renames == 0;
    if (fatal && armedPlan->aim == Aim::BeforeRename)
        std::raise(SIGKILL);
    const int result = __real_rename(from, to);
    if (fatal && armedPlan->aim == Aim::AfterRename)
        std::raise(SIGKILL);
    if (afterRename)
        afterRename();
    return result;
}

void playUntilKilled(const Round& round) {
    const Plan plan(round);
    GameDriver driver(optionsFor(round));
    RandomPlayer player(driver, round.seed);
    for (int action = 1; ::write(kProgressDescriptor, ".", 1) == 1; ++action) {
        if (action == plan.action)
            armedPlan = plan;
        player.act();
    }
}

void killBusyPlayer(const Round& round) {
    Round replay = round;
    replay.directory /= "replay";
    prepareSaves(round);
    std::filesystem::copy(optionsFor(round).dataDirectory, optionsFor(replay).dataDirectory);
    const int begun = runVictim(round);

    Ledger ledger;
    {
        GameDriver driver(optionsFor(replay));
        driver.afterEachStep = [&ledger] { ledger.note(); };
        RandomPlayer player(driver, round.seed);
        for (int action = 0; action < begun; ++action) {
            ledger.forgetEarlierMoments();
            afterRename = [&ledger] { ledger.note(); };
            player.act();
            afterRename = nullptr;
            ledger.note();
        }
    }
    ledger.audit(optionsFor(round).dataDirectory);
}
