/*
 * Launches the game, feeds it frames and input, and closes it, all by direct calls on a virtual
 * clock. Time passes in frame(), which moves the clock, updates the director and finishes with
 * endStep(); touches and keys finish there too. endStep() is where a game that ended itself is
 * noticed and closed. application_ doubles as the running flag, and launch() installs the platform
 * that the game works on.
 */
#include "tools/drive/GameDriver.h"

#include "engine/backends/CurlHttp.h"
#include "engine/graphics/Display.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"
#include "shell/hNetworkMessage.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <thread>

using engine::director;

namespace {

// Rounds up to whole frames, but forgives floating-point noise: a quotient of 6.0000000001 gives 6
// frames, while 0.11 s at 60 frames a second is 6.6 and gives 7. Zero seconds give 0.
std::int64_t frameCount(double seconds, double frameSeconds) {
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<std::int64_t>(std::ceil(seconds / frameSeconds - kRoundingSlack));
}

std::string className(const engine::Node& node) {
    // The demangler allocates with malloc, so the name must be released with free. It answers null
    // on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : "";
}

} // namespace

// The clock reads options_, since the parameter has been moved from by then; this relies on
// options_ being declared before clock_. The time option counts only here, not at later launches.
GameDriver::GameDriver(DriverOptions options)
    : options_(std::move(options)), clock_(std::make_shared<engine::VirtualClock>(options_.time)) {}

GameDriver::~GameDriver() {
    // The application must go while the platform that it runs on is still installed.
    close();
    engine::resetPlatform();
}

void GameDriver::launch() {
    close();
    // Answers, hosts and the other settings are read from options_ at each launch, so changes made
    // through options() apply from the next one. The audio object is emptied in place, which keeps
    // references from audio() valid.
    for (const auto& [method, value] : options_.javaAnswers)
        java_->answer(method, value);
    *audio_ = {};
    engine::installPlatform({
        .assetDirectory = options_.assetDirectory.empty() ? engine::assetsBesideProgram() : options_.assetDirectory,
        .writableDirectory = options_.dataDirectory,
        .seed = options_.seed,
        .clock = clock_,
        .audio = audio_,
        .http = options_.http ? options_.http : engine::makeCurlHttp(),
        .java = java_,
    });
    serviceHosts() = options_.hosts;
    application_ = std::make_unique<GameApplication>();
    hNetworkMessage::getInstance()->setLanguageCode(options_.language);
    application_->onLaunch();
    // Runs a first update without moving the clock, and closes the game if it has already ended.
    frame(0);
}

void GameDriver::close() {
    application_.reset();
}

void GameDriver::restart(double secondsAway) {
    close();
    moveClock(secondsAway);
    launch();
}

void GameDriver::background() {
    if (application_)
        application_->onEnterBackground();
}

void GameDriver::foreground() {
    if (application_)
        application_->onEnterForeground();
}

void GameDriver::leaveFor(double seconds) {
    background();
    moveClock(seconds);
    foreground();
}

// The clock moves first, so the update already sees the new time. Once the game has closed, the
// frames left in a wait() still move the clock.
void GameDriver::frame(double seconds) {
    moveClock(seconds);
    if (application_)
        director().update(seconds);
    endStep();
}

void GameDriver::endStep() {
    // The callback comes before the check for the end, so it also sees the last step while the
    // game is still there. Closing here, after the update has returned, avoids destroying the game
    // from inside its own code.
    if (afterEachStep && application_)
        afterEachStep();
    if (director().hasEnded())
        close();
}

void GameDriver::wait(double seconds, double frameSeconds) {
    for (auto frames = frameCount(seconds, frameSeconds); frames > 0; --frames)
        frame(frameSeconds);
}

bool GameDriver::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each frame and once after the last: 30 s means up to 1800
    // frames and 1801 tests. A limit of 0 tests once and runs no frame.
    for (auto frames = frameCount(limitSeconds, kFrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        frame(kFrameSeconds);
    }
    return true;
}

bool GameDriver::settle() {
    using namespace std::chrono_literals;
    // Measured on the real clock, because the virtual one stands still in this loop.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (application_ && engine::http().busy()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::http().poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void GameDriver::tap(engine::Vec2 point) {
    // Zero seconds run no frames, so the touch begins and ends at the same virtual time.
    hold(point, 0);
}

void GameDriver::hold(engine::Vec2 point, double seconds) {
    director().touchBegan(point);
    wait(seconds);
    director().touchEnded(point);
    // The release can end the game or change the screen, and no frame follows it here, so the step
    // is finished by hand.
    endStep();
}

void GameDriver::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    director().touchBegan(from);
    const auto frames = frameCount(seconds, kFrameSeconds);
    for (std::int64_t step = 1; step <= frames; ++step) {
        // For 0.05 s there are 3 frames, with moves at 1/3, 2/3 and exactly `to`. A drag of 0 s
        // sends no moves and never divides by zero.
        director().touchMoved(from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
        frame(kFrameSeconds);
    }
    director().touchEnded(to);
    endStep();
}

void GameDriver::back() {
    director().keyReleased(engine::Key::Back);
    endStep();
}

bool GameDriver::tapButton(const ButtonQuery& query) {
    return holdButton(query, 0);
}

bool GameDriver::holdButton(const ButtonQuery& query, double seconds) {
    // Looked up once, so the finger stays where the button was at the start even if the button
    // moves.
    const auto button = reachableButton(query);
    if (button)
        hold(button->rect.centre(), seconds);
    return button.has_value();
}

void GameDriver::sendBytes(JavaMessage kind, char second) {
    hNetworkMessage::getInstance()->RiceiveGooglePlayMsg(std::array{static_cast<char>(kind), second});
}

void GameDriver::sendInt(JavaMessage kind, int value) {
    hNetworkMessage::getInstance()->ReceiveIntMessage(toInt(kind), value);
}

std::vector<JavaRequest> GameDriver::requests() {
    std::vector<JavaRequest> codes;
    // calls() empties the record, so calls of other methods are dropped here and cannot be fetched
    // afterwards.
    for (const engine::JavaCall& call : calls())
        if (call.method == kRequestMethod)
            codes.push_back(static_cast<JavaRequest>(std::get<int>(call.args.front())));
    return codes;
}

std::string GameDriver::sceneName() const {
    const engine::Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? className(*scene->children().front()) : "";
}

void GameDriver::shot(const std::string& pngPath) {
    std::string error;
    if (!display_)
        display_ = engine::openDisplay(
            {.title = GameApplication::kTitle, .designSize = director().designSize(), .surface = {}, .offscreen = true},
            error);
    if (!display_)
        throw std::runtime_error("cannot draw: " + error);
    // Draws the current state without an update, so a shot takes no game time.
    engine::DrawList list;
    director().render(list);
    if (!engine::writePng(display_->capture(list), pngPath))
        throw std::runtime_error("cannot write " + pngPath);
}
