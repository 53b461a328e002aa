// gravensole-playthrough: plays a new game through the real buttons and prints when each milestone fell.
#include "state/Kinds.h"
#include "tools/drive/Words.h"
#include "tools/playthrough/Player.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The step range, the default hours and the exit codes are spelled out here as plain text, so a
// change to any of them has to be carried over by hand.
constexpr const char* kUsage =
    R"(Usage: gravensole-playthrough [--seed N] [--until-step STEP] [--until-planet COUNT] [--hours H]
                             [--stuck-hours H] [--shot FILE.png] [--log 1] [--assets DIR] [--data-dir DIR]

Plays a new game from its first lesson, as a plain player who pays no money and watches no video, until quest step
STEP (0 to 28, 28 being the end of the quest) is reached, COUNT planets are open, or H hours have been played. Prints
the play time of each lesson, quest step, planet and building, the longest waits with nothing to buy, claim or finish,
and the faults of the balance that the player met. --log 1 prints each purchase; --shot takes a screenshot where the
play ends. The saves go to DIR, which must be empty or new, or else to a temporary directory.
Exits with 1 when nothing was left to do for --stuck-hours (3), or the goal was not reached within --hours (100),
and with 3 on a fault of the balance: a build that asks for a mineral no mine has yielded or for more than the storage,
or a planet that leaves the mines earning less in the hour after it opens than in the hour before.
)";
// Running out of hours ends with this code too.
constexpr int kExitStuck = 1;
constexpr int kExitBadUsage = 2;
constexpr int kExitFaults = 3;

// The driver part sets up the game, and the goal tells the player when to stop. An empty data
// directory in the driver part means that main picks a temporary one and deletes it afterwards.
struct Options {
    DriverOptions driver;
    Goal goal;
    std::string shot;
    bool log = false;
};

// Reads the arguments as pairs of name and value; when a name comes twice, the later value wins.
// An odd count or an unknown name throws, which main turns into the bad usage code.
Options parseOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 != 0)
        throw std::runtime_error("every option takes one value (see --help)");
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string &name = arguments[index], &value = arguments[index + 1];
        if (name == "--seed")
            options.driver.seed = parseNumber<std::uint32_t>(value);
        else if (name == "--until-step")
            options.goal.questStep = parseNumber<int>(value);
        else if (name == "--until-planet")
            options.goal.planets = parseNumber<int>(value);
        else if (name == "--hours")
            options.goal.hours = parseNumber<double>(value);
        else if (name == "--stuck-hours")
            options.goal.stuckHours = parseNumber<double>(value);
        else if (name == "--log")
            options.log = value != "0";
        else if (name == "--shot")
            options.shot = value;
        else if (name == "--assets")
            options.driver.assetDirectory = value;
        else if (name == "--data-dir")
            options.driver.dataDirectory = value;
        else
            throw std::runtime_error("bad option: " + name);
    }
    // With neither a step nor a planet count as the goal, the play aims for the end of the quest;
    // --hours alone does not replace that goal, it only limits the time.
    if (!options.goal.questStep && !options.goal.planets)
        options.goal.questStep = kQuestCount;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is handled before the parsing, because it takes no value and would fail the check for
    // pairs.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const std::runtime_error& error) {
        std::cerr << "gravensole-playthrough: " << error.what() << '\n';
        return kExitBadUsage;
    }
    // Remembered before the path is filled in, since it decides later whether the directory may be
    // deleted.
    const bool ownDirectory = options.driver.dataDirectory.empty();
    if (ownDirectory) {
        options.driver.dataDirectory =
            fs::temp_directory_path() / ("gravensole-playthrough-" + std::to_string(::getpid()));
        // Process numbers are used again, so a directory of the same name may be left from an
        // earlier run; its saves would keep this game from being a new one.
        fs::remove_all(options.driver.dataDirectory);
    } else if (fs::exists(options.driver.dataDirectory) && !fs::is_empty(options.driver.dataDirectory)) {
        // A new game needs empty saves, and nobody's saves are thrown away.
        std::cerr << "gravensole-playthrough: --data-dir must be empty or new\n";
        return kExitBadUsage;
    }
    fs::create_directories(options.driver.dataDirectory);

    const auto started = std::chrono::steady_clock::now();
    Timeline timeline;
    Player::Outcome outcome{};
    std::string whereabouts;
    {
        // The block ends the lives of the player and then the driver before the saves are removed
        // below. The player is built on the driver and the timeline, so both are declared ahead of
        // it.
        GameDriver driver(options.driver);
        Player player(driver, timeline);
        if (options.log)
            player.logPurchasesTo(std::cout);
        outcome = player.play(options.goal);
        // Counts the time since the last act as a wait; without this, the long idle stretch of a
        // stuck play would be absent from the printed waits.
        timeline.finish(player.playSeconds());
        // Taken while the player still exists, for the closing message after the block.
        whereabouts = player.whereabouts();
        // The picture has to be taken before the driver is closed.
        if (!options.shot.empty())
            driver.shot(options.shot);
        driver.close();
    }
    // A directory given by --data-dir stays, with the saves of this play in it.
    if (ownDirectory)
        fs::remove_all(options.driver.dataDirectory);

    timeline.print(std::cout);
    // This is the time on the real clock, from before the driver was built, unlike the play time
    // in the timeline.
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "real time " << static_cast<int>(seconds) << " s\n";
    // Faults change the exit code only when the goal was reached: a stuck play with faults still
    // ends with 1, though its faults are printed above.
    switch (outcome) {
    case Player::Outcome::Reached:
        std::cout << "reached the goal " << whereabouts << '\n';
        return timeline.hasFaults() ? kExitFaults : 0;
    case Player::Outcome::Stuck:
        std::cout << "STUCK, with nothing to do for a long while, " << whereabouts << '\n';
        return kExitStuck;
    case Player::Outcome::OutOfTime:
        std::cout << "OUT OF TIME " << whereabouts << '\n';
        return kExitStuck;
    }
    // Reached only if the outcome is none of the three cases, which then counts as a failure.
    return kExitStuck;
}
