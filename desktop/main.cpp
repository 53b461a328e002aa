// The desktop program: its signals and its frame loop.
#include "desktop/DesktopProgram.h"
#include "desktop/StartError.h"
#include "engine/scene/Director.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

using engine::director;

namespace {

// How long a signal may go unnoticed in the background.
constexpr double kBackgroundWaitSeconds = 0.25;
// A longer gap between two frames is no slow frame: the machine slept, or the process was stopped.
constexpr double kSleepSeconds = 5;

volatile std::sig_atomic_t endRequested = 0;

void catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { endRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

// Unlike the steady clock, this one goes on while the machine sleeps.
double secondsSinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    using namespace std::chrono;
    return duration<double>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec)).count();
}

void runFrames(engine::Host& host, engine::Application& application, DesktopJava& java) {
    double lastFrame = secondsSinceBoot();
    double nextFrame = lastFrame;
    while (!endRequested && !director().hasEnded()) {
        if (director().isLoopStopped()) {
            host.handleEvents(kBackgroundWaitSeconds);
            lastFrame = secondsSinceBoot();
            continue;
        }
        const double now = secondsSinceBoot();
        double elapsed = now - std::exchange(lastFrame, now);
        if (elapsed > kSleepSeconds) {
            // Before any save can renew the stamp, so that the sleep counts as time away.
            application.onEnterForeground();
            elapsed = 0;
        }
        host.handleEvents(0);
        java.update(elapsed);
        host.frame(elapsed);
        nextFrame = std::max(nextFrame + director().frameInterval(), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - secondsSinceBoot()));
    }
    application.onEnterBackground();
}

void play(const Options& options) {
    catchSignals();
    DesktopProgram program(options);
    if (program.host.launch())
        runFrames(program.host, program.application, *program.java);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
            std::cout << kUsage;
        else
            play(options);
    } catch (const StartError& error) {
        std::cerr << "gravensole: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    engine::resetPlatform();
    return EXIT_SUCCESS;
}
