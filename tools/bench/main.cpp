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
#include <fstream>

namespace {

constexpr const char* kBenchUsage = R"(Usage: gravensole-bench [--quick]

  --quick  only shows that every measurement runs; its figures mean little
)";

constexpr Effort kFullEffort{.rounds = 9, .frames = 60, .processes = 5, .hourSeconds = 3600};
constexpr Effort kQuickEffort{.rounds = 1, .frames = 10, .processes = 1, .hourSeconds = 20};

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
constexpr std::array kMeasurements{kBusyScreen, kDepth, kLaunch, kTour, kGrowth};

// Runs this program again as `--only NAME DIRECTORY`, and reads what it prints. Adds started_at.
Figures measureInNewProcess(const Measurement& measurement, bool quick) {
    const TempDirectory directory;
    const std::string saves = directory.file("saves");
    const std::string report = directory.file("report");
    if (measurement.needsSaves)
        saveLateGame(saves, kDeepFloor);

    const std::array<const char*, 6> arguments{"gravensole-bench",          "--only", measurement.name, saves.c_str(),
                                               quick ? "--quick" : nullptr, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    Figures figures{{"started_at", nowMs()}};
    pid_t child = 0;
    const int error =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    expect(error == 0 && waitpid(child, &status, 0) == child && status == 0,
           fmt::format("the measurement '{}' to succeed", measurement.name));

    std::ifstream lines(report);
    for (std::string name; lines >> name;)
        lines >> figures[name];
    return figures;
}

void print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

// Tells the three slowest steps of the tour, and answers the time of the first.
double reportSlowest(const Figures& tour, std::string_view prefix) {
    constexpr std::size_t kTold = 3;
    std::vector<std::pair<double, std::string>> steps;
    for (const auto& [name, time] : tour)
        if (name.starts_with(prefix))
            steps.emplace_back(time, name);
    std::ranges::sort(steps, std::greater{});
    for (std::size_t rank = 0; rank < kTold; ++rank)
        fmt::print(stderr, "# {} {:.1f} ms\n", steps.at(rank).second, steps.at(rank).first);
    return steps.front().first;
}

void reportLoad() {
    double load = 0;
    if (getloadavg(&load, 1) == 1)
        fmt::print(stderr, "# load {:.1f} on {} processors\n", load, sysconf(_SC_NPROCESSORS_ONLN));
}

void measureAll(bool quick) {
    reportLoad();
    const Figures busy = measureInNewProcess(kBusyScreen, quick);
    for (const char* name : {"yardstick_ms", "frame_ratio", "logic_ms"})
        print(name, busy.at(name));
    print("depth_ratio", measureInNewProcess(kDepth, quick).at("depth_ratio"));

    std::vector<Figures> tours;
    std::vector<double> launches;
    for (int process = 0; process < (quick ? kQuickEffort : kFullEffort).processes; ++process) {
        tours.push_back(measureInNewProcess(kTour, quick));
        const Figures launch = measureInNewProcess(kLaunch, quick);
        launches.push_back(launch.at("first_frame_at") - launch.at("started_at"));
    }
    const Figures tour = medians(tours);
    print("hitch_ms", reportSlowest(tour, kUpdatePrefix));
    reportSlowest(tour, kDrawingPrefix);
    print("first_frame_ms", reportSlowest(tour, kFirstFramePrefix));
    print("launch_ms", median(launches));
    print("peak_mb", tour.at("peak_mb"));
    print("growth_mb", measureInNewProcess(kGrowth, quick).at("growth_mb"));
    reportLoad();
}

bool run(std::vector<std::string> arguments) {
    const bool quick = std::erase(arguments, "--quick") > 0;
    if (arguments.empty()) {
        measureAll(quick);
        return true;
    }
    if (arguments.size() != 3 || arguments[0] != "--only")
        return false;
    const auto* measurement = std::ranges::find(kMeasurements, arguments[1], &Measurement::name);
    if (measurement == kMeasurements.end())
        return false;
    for (const auto& [name, value] : measurement->run(arguments[2], quick ? kQuickEffort : kFullEffort))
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
    engine::resetPlatform();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
