// gravensole-stress: tries to crash the game, to get it stuck, or to make it lose progress.
#include "engine/scene/Node.h"
#include "tools/drive/Words.h"
#include "tools/stress/Trials.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    R"(Usage: gravensole-stress TRIAL [--seed FIRST] [--rounds N] [--actions N] [--directory DIR]

  play        random taps, holds, drags, back keys, Java messages, absences and clock changes
  kill        kill -9 of a second process in the midst of such play, and an audit of its saves
  disk        such play on a read-only, a full or a nearly full disk
  saves, balance, bridge, documents
              such play on spoilt saves, balance files, bridge messages or service documents
  paint       screens opened in a random order and every frame painted offscreen, once with pictures decoded on the
              spot and once decoded ahead, whose shots must match

Each round plays N actions of a new, a middle or a late game. Its seed is printed as it begins; with the same --actions,
"--seed SEED" plays it again. A round that hangs is ended by SIGALRM. DIR takes the scratch files.
)";
constexpr int kExitFault = 1;
constexpr int kExitBadUsage = 2;
// Far beyond what the sanitizers need on a busy machine.
constexpr int kLeastSecondsToHang = 120;
// The slowest pace a trial may keep: 200 actions add 200 / 10 = 20 seconds to the limit, and fewer
// than ten add none.
constexpr int kActionsPerSecondToHang = 10;
// Each of its actions paints up to dozens of frames, twice, and the thread sanitizer slows painting most.
constexpr int kPaintedActionsPerSecondToHang = 1;

struct Trial {
    std::string_view name;
    void (*playRound)(const Round&);
    // A divisor in passes, so it must not be zero.
    int actionsPerSecondToHang = kActionsPerSecondToHang;
};

// "victim" is missing from kUsage because killBusyPlayer runs it, not a person. main tells it
// apart by its function.
constexpr Trial kTrials[] = {
    {"play", playAtRandom},        {"kill", killBusyPlayer},
    {"disk", refuseWrites},        {"saves", fuzzSaves},
    {"balance", fuzzBalanceFiles}, {"bridge", fuzzBridge},
    {"documents", fuzzDocuments},  {"paint", paintScreens, kPaintedActionsPerSecondToHang},
    {"victim", playUntilKilled},
};

// The trial points into kTrials, which lasts as long as the program, so Options can be copied
// freely.
struct Options {
    const Trial* trial = nullptr;
    Round first{.seed = 1, .actions = 200, .directory = fs::temp_directory_path()};
    int rounds = 1;
};

Options parseOptions(const std::vector<std::string>& arguments) {
    // One trial and its pairs of name and value make an odd count. This also turns away an empty
    // list, so front() and index + 1 below always have an element to read.
    if (arguments.size() % 2 != 1)
        throw std::runtime_error("name one trial, and give every option a value");
    Options options;
    options.trial = std::ranges::find(kTrials, arguments.front(), &Trial::name);
    if (options.trial == std::end(kTrials))
        throw std::runtime_error("no such trial: " + arguments.front());
    // An option given twice keeps its last value.
    for (std::size_t index = 1; index < arguments.size(); index += 2) {
        const std::string &name = arguments[index], &value = arguments[index + 1];
        if (name == "--seed")
            options.first.seed = parseNumber<std::uint32_t>(value);
        else if (name == "--rounds")
            options.rounds = parseNumber<int>(value);
        else if (name == "--actions")
            options.first.actions = parseNumber<int>(value);
        else if (name == "--directory")
            options.first.directory = fs::absolute(value);
        else
            throw std::runtime_error("bad option: " + name);
    }
    return options;
}

// Only a Failure makes a failed round that the next may follow. Any other exception leaves through
// runRounds and main and ends the whole run.
bool passes(const Trial& trial, const Round& round) {
    // endl flushes, so the seed is already out if the round crashes or SIGALRM ends the process.
    std::cout << trial.name << ' ' << round.seed << std::endl;
    ::alarm(kLeastSecondsToHang + round.actions / trial.actionsPerSecondToHang);
    // Nodes are compared with this count, not with zero, so that those alive before the round
    // aren't blamed on it.
    const int nodesBefore = engine::Node::liveCount();
    try {
        trial.playRound(round);
        if (engine::Node::liveCount() != nodesBefore)
            throw Failure("nodes have outlived the game");
        return true;
    } catch (const Failure& failure) {
        std::cout << "FAILED " << trial.name << ' ' << round.seed << ": " << failure.what() << std::endl;
        return false;
    }
}

int runRounds(const Options& options) {
    Round round = options.first;
    // The process id keeps runs that go on at the same time out of each other's files.
    round.directory /= "gravensole-stress-" + std::to_string(::getpid());
    int failures = 0;
    // Seeds count up from the first: --seed 7 --rounds 3 plays 7, 8 and 9.
    for (int count = 0; count < options.rounds; ++count, ++round.seed) {
        failures += passes(*options.trial, round) ? 0 : 1;
        // All rounds share one path, so it is emptied after a failure too, or the next round would
        // find old files and no longer follow from its seed alone.
        fs::remove_all(round.directory);
    }
    std::cout << options.rounds << " rounds of " << round.actions << " actions, " << failures << " failed\n";
    return failures == 0 ? 0 : kExitFault;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parseOptions({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        std::cerr << "gravensole-stress: " << error.what() << "\n\n" << kUsage;
        return kExitBadUsage;
    }
    // The victim plays in the very directory it is given, with no subdirectory, alarm or removal,
    // so its files remain after the kill.
    if (options.trial->playRound != playUntilKilled)
        return runRounds(options);
    playUntilKilled(options.first);
    // Reached only if the victim returns without having been killed, which counts as a fault.
    return kExitFault;
}
