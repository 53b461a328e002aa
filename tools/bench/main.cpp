// The benchmark: one "name value" line for each figure on standard output, and what lies behind them on standard error.
#include "tests/support/TempDirectory.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measurements.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>

namespace {

constexpr const char* kBenchUsage = R"(Usage: gravensole-bench [--quick] [--order N]

  --quick    only shows that every measurement runs; its figures mean little
  --order N  tours the screens in the order that seed N shuffles them into, opening the first at once; 0, the
             default, is the usual order
)";

constexpr Effort kFullEffort{.rounds = 9, .frames = 60, .processes = 5, .hourSeconds = 3600};
constexpr Effort kQuickEffort{.rounds = 1, .frames = 10, .processes = 1, .hourSeconds = 20};

// One kind of measurement: the name that selects it after --only, the function that the child
// process runs, and whether the parent must first write saves into the directory.
struct Measurement {
    const char* name;
    Figures (*run)(const std::string& directory, const Effort& effort);
    bool needsSaves;
};

constexpr Measurement kBusyScreen{"busy", measureBusyScreen, false};
constexpr Measurement kDepth{"depth", measureDepth, false};
constexpr Measurement kLaunch{"launch", measureLaunch, true};
constexpr Measurement kTour{"tour", measureTour, true};
constexpr Measurement kGrowth{"growth", measureGrowth, true};
// The child looks its measurement up here by name, so one that is missing from this list is
// refused with the usage text.
constexpr std::array kMeasurements{kBusyScreen, kDepth, kLaunch, kTour, kGrowth};

struct Settings {
    bool quick = false;
    std::uint32_t tourOrder = kUsualTourOrder;
};

// Neither preset sets the tour's order, so it is copied in from the settings.
Effort effortOf(const Settings& settings) {
    Effort effort = settings.quick ? kQuickEffort : kFullEffort;
    effort.tourOrder = settings.tourOrder;
    return effort;
}

// Runs this program again as `--only NAME DIRECTORY`, and reads what it prints. Adds started_at.
Figures measureInNewProcess(const Measurement& measurement, const Settings& settings) {
    // Must stay in scope until the report has been read, as the saves and the report both lie in
    // it.
    const TempDirectory directory;
    const std::string saves = directory.file("saves");
    const std::string report = directory.file("report");
    // Done before started_at is taken, so writing the saves does not count towards launch_ms.
    if (measurement.needsSaves)
        saveLateGame(saves, kDeepFloor);

    const std::string order = std::to_string(settings.tourOrder);
    // Holds bare pointers, so `saves` and `order` must live until the child has been spawned.
    // run() in the child takes --order and --quick out again and is left with the three words it
    // expects.
    std::vector<const char*> arguments{"gravensole-bench", "--only",  measurement.name,
                                       saves.c_str(),      "--order", order.c_str()};
    if (settings.quick)
        arguments.push_back("--quick");
    // posix_spawn finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to the report file. Standard error is inherited, so the child's
    // messages still appear where the parent's do.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Read just before the spawn, so that launch_ms includes starting the process.
    Figures figures{{"started_at", nowMs()}};
    pid_t child = 0;
    const int error =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The && keeps waitpid from running when there is no child. The status is 0 only after a
    // normal exit with code 0, so a child killed by a signal counts as failed too.
    expect(error == 0 && waitpid(child, &status, 0) == child && status == 0,
           fmt::format("the measurement '{}' to succeed", measurement.name));

    std::ifstream lines(report);
    // Reads the lines that print() wrote in the child: "depth_ratio 1.250" becomes
    // figures["depth_ratio"] = 1.25. The values have therefore been rounded to three decimals.
    for (std::string name; lines >> name;)
        lines >> figures[name];
    return figures;
}

void print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    // Into a file or a pipe, output would otherwise sit in the buffer while the following
    // measurements run.
    std::fflush(stdout);
}

// Tells the three slowest steps of the tour, and answers the time of the first.
double reportSlowest(const Figures& tour, std::string_view prefix) {
    constexpr std::size_t kTold = 3;
    // The time comes first in the pair because pairs are compared by their first member, which
    // makes the sort below go by time.
    std::vector<std::pair<double, std::string>> steps;
    for (const auto& [name, time] : tour)
        if (name.starts_with(prefix))
            steps.emplace_back(time, name);
    std::ranges::sort(steps, std::greater{});
    // at() throws when fewer than three steps match the prefix, so front() below never meets an
    // empty list.
    for (std::size_t rank = 0; rank < kTold; ++rank)
        fmt::print(stderr, "# {} {:.1f} ms\n", steps.at(rank).second, steps.at(rank).first);
    return steps.front().first;
}

void reportLoad() {
    double load = 0;
    // getloadavg answers how many values it filled in; without one, the line is left out.
    if (getloadavg(&load, 1) == 1)
        fmt::print(stderr, "# load {:.1f} on {} processors\n", load, sysconf(_SC_NPROCESSORS_ONLN));
}

void measureAll(const Settings& settings) {
    reportLoad();
    if (settings.tourOrder != kUsualTourOrder)
        fmt::print(stderr, "# the tour's order shuffled by seed {}\n", settings.tourOrder);
    // Comes first because its yardstick_ms is needed again below for first_frame_ratio.
    const Figures busy = measureInNewProcess(kBusyScreen, settings);
    for (const char* name : {"yardstick_ms", "frame_ratio", "logic_ms"})
        print(name, busy.at(name));
    print("depth_ratio", measureInNewProcess(kDepth, settings).at("depth_ratio"));

    std::vector<Figures> tours;
    std::vector<double> launches;
    // Each round starts a new process for the tour and another for the launch, so no round
    // inherits warm state inside the process from the one before.
    for (int process = 0; process < effortOf(settings).processes; ++process) {
        tours.push_back(measureInNewProcess(kTour, settings));
        const Figures launch = measureInNewProcess(kLaunch, settings);
        // The two readings come from different processes, so both must count from the same origin.
        launches.push_back(launch.at("first_frame_at") - launch.at("started_at"));
    }
    // The rounds are merged before the slowest steps are picked, so one slow round does not choose
    // them by itself.
    const Figures tour = medians(tours);
    print("hitch_ms", reportSlowest(tour, kUpdatePrefix));
    // Only for the lines on standard error; the returned time is not printed as a figure.
    reportSlowest(tour, kDrawingPrefix);
    const double firstFrame = reportSlowest(tour, kFirstFramePrefix);
    print("first_frame_ms", firstFrame);
    // Beside the yardstick of the same run, so that runs on a machine busy to different degrees compare.
    print("first_frame_ratio", firstFrame / busy.at("yardstick_ms"));
    print("launch_ms", median(launches));
    print("peak_mb", tour.at("peak_mb"));
    print("growth_mb", measureInNewProcess(kGrowth, settings).at("growth_mb"));
    reportLoad();
}

// Takes `--order N` out of the arguments; false when N is not a number.
bool takeOrder(std::vector<std::string>& arguments, Settings& settings) {
    const auto option = std::ranges::find(arguments, "--order");
    if (option == arguments.end())
        return true;
    // --order as the last word has no value to read.
    if (std::next(option) == arguments.end())
        return false;
    const std::string& text = *std::next(option);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), settings.tourOrder);
    // "12x" parses as 12 but stops at the x, so the end is checked as well. A minus sign or a
    // number too large for 32 bits is an error already.
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    // Takes out the option and its value together. `text` refers into the vector and must not be
    // used after this.
    arguments.erase(option, std::next(option, 2));
    return true;
}

// Takes the options out first, so they may stand anywhere. What remains decides: nothing runs
// every measurement in child processes, and `--only NAME DIRECTORY` runs one right here. False
// means the arguments were not understood, and main() then prints the usage.
bool run(std::vector<std::string> arguments) {
    Settings settings;
    settings.quick = std::erase(arguments, "--quick") > 0;
    if (!takeOrder(arguments, settings))
        return false;
    if (arguments.empty()) {
        measureAll(settings);
        return true;
    }
    if (arguments.size() != 3 || arguments[0] != "--only")
        return false;
    const auto* measurement = std::ranges::find(kMeasurements, arguments[1], &Measurement::name);
    if (measurement == kMeasurements.end())
        return false;
    for (const auto& [name, value] : measurement->run(arguments[2], effortOf(settings)))
        print(name, value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Sounds are decoded and mixed as ever, but go nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool succeeded = false;
    try {
        succeeded = run({argv + 1, argv + argc});
        if (!succeeded)
            fmt::print(stderr, "{}", kBenchUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gravensole-bench: {}\n", error.what());
    }
    // Reached whether run() succeeded, refused its arguments or threw a std::exception, and before
    // static objects are destroyed.
    engine::resetPlatform();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
