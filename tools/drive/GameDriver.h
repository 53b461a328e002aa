// Runs the real game in this process, from its launch handler on, without a display and on a virtual clock.
#pragma once

#include "engine/platform/Platform.h"
#include "services/ServiceHosts.h"
#include "shell/BridgeProtocol.h"
#include "state/JavaRequest.h"
#include "tools/drive/ScreenNodes.h"

#include <functional>

class GameApplication;
namespace engine {
class Display;
}

struct DriverOptions {
    std::string dataDirectory;
    std::string assetDirectory; // empty: "assets" beside the program
    std::uint32_t seed = 1;
    std::int64_t time = 1750000000; // a fixed start, so that runs repeat
    int language = 0;
    std::map<std::string, std::string> javaAnswers; // by method name
    ServiceHosts hosts;
    std::shared_ptr<engine::Http> http; // empty: the real client
};

// The game is a set of singletons, so only one driver can have it launched at a time.
// Points are design points, origin bottom left.
class GameDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit GameDriver(DriverOptions options);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    // The life of the program. Each launch starts from the files alone; the clock and the recorded calls carry on.
    void launch();
    // As closing the window does.
    void close();
    void restart(double secondsAway = 0);
    // False before the launch, and once the game was closed or has ended itself.
    bool isRunning() const { return application_ != nullptr; }
    void background();
    void foreground();
    // Background, the time away, foreground.
    void leaveFor(double seconds);

    // Time. No frames run in the background, but the clock moves all the same.
    void wait(double seconds, double frameSeconds = kFrameSeconds);
    // Runs frames until the condition holds; false when it still doesn't after `limitSeconds`.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    void moveClock(double seconds) { clock_->advance(seconds); }
    // The wall clock is set forward or back, as a player or the network does; no time passes.
    void shiftClock(double seconds) { clock_->shift(seconds); }
    void setClock(std::int64_t unixSeconds) { clock_->set(unixSeconds); }
    // Waits, in real time and at most 10 s, until no HTTP request is under way.
    bool settle();

    // Input, through the real dispatch. A tap or a key takes no time.
    void tap(engine::Vec2 point);
    void hold(engine::Vec2 point, double seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    // Taps the topmost button of that id or picture that a finger can reach; false when there is none.
    bool tapButton(const ButtonQuery& query);
    bool holdButton(const ButtonQuery& query, double seconds);

    // The Java side. For the lists and the language, call hNetworkMessage as the natives do.
    void sendBytes(JavaMessage kind, char second = 0);
    void sendInt(JavaMessage kind, int value);
    // Both answer what came since either was last called; requests() keeps only the codes of doJniMessage.
    std::vector<engine::JavaCall> calls() { return java_->takeCalls(); }
    std::vector<JavaRequest> requests();

    // The class of the running scene's layer.
    std::string sceneName() const;
    // Throws std::runtime_error when nothing can be drawn or written.
    void shot(const std::string& pngPath);

    // Called after every frame, touch and key, for a tool that watches the game closely.
    std::function<void()> afterEachStep;

    DriverOptions& options() { return options_; }
    engine::ScriptedJava& java() { return *java_; }
    engine::SilentAudio& audio() { return *audio_; }

private:
    void frame(double seconds);
    void endStep();

    DriverOptions options_;
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::ScriptedJava> java_ = std::make_shared<engine::ScriptedJava>();
    std::shared_ptr<engine::SilentAudio> audio_ = std::make_shared<engine::SilentAudio>();
    std::unique_ptr<GameApplication> application_;
    std::unique_ptr<engine::Display> display_; // opened by the first shot
};
