// What a frame costs. Both sides of a ratio take turns, so that whatever else the machine does slows them alike.
#include "engine/scene/Director.h"
#include "mine/DrillLayer.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Yardstick.h"
#include "tools/drive/ScreenNodes.h"

using engine::director;

namespace {

constexpr int kWarmUpFrames = 30;
constexpr engine::Vec2 kMiddleOfMine = kScreen.at(0.5f, 0.5f);

// The planet's booster runs, and twenty coins take off twice a second, so that about sixty are always in the air.
class BusyScreen {
public:
    explicit BusyScreen(const std::string& directory) : game_(directory) {
        game_.reachMine();
        keepMineSteady();
        mine().setScrollLast();
        expect(mine().shownDrill() != nullptr, "the drill in view");
        mine().shownDrill()->pressButton(DrillButton::RubyBooster);
    }

    // The update's time and the drawing's.
    std::pair<double, double> frame() {
        constexpr int kFramesPerThrow = 30;
        constexpr int kCoinsPerThrow = 20;
        keepMineSteady();
        if (frames_++ % kFramesPerThrow == 0)
            mine().actionThrowMoney(_moneyOrderKind::Coin, kMiddleOfMine, kCoinsPerThrow, kCoinsPerThrow, true);
        const double update = millisecondsOf([this] { game_.update(); });
        return {update, millisecondsOf([this] { game_.draw(); })};
    }

    static bool isStillBusy() {
        return state().isMining && state().isPlayGame() && state().boosterTime[state().nowPlanetKind] > 0 &&
               state().getUnitNum() == kUnitSlotCount && mine().shownDrill();
    }

private:
    BenchGame game_;
    int frames_ = 0;
};

// The mean frame while a finger drags the mine from the drill up through a dozen floors and back.
double scrollingFrameMs(const std::string& directory, int frames) {
    constexpr float kPointsPerFrame = 40;
    BenchGame game(directory);
    game.reachMine();
    keepMineSteady();
    mine().setScrollLast();
    engine::Vec2 finger = kMiddleOfMine;
    const auto drag = [&](int count, float step) {
        for (int frame = 0; frame < count; ++frame) {
            finger.y += step;
            director().touchMoved(finger);
            game.update();
            game.draw();
        }
    };
    director().touchBegan(finger);
    drag(kWarmUpFrames, -kPointsPerFrame);
    const double time = millisecondsOf([&] {
        drag(frames, -kPointsPerFrame);
        expect(!mine().shownDrill(), "the mine to scroll");
        drag(frames, kPointsPerFrame);
    });
    director().touchCancelled();
    return time / (2 * frames);
}

} // namespace

Figures measureBusyScreen(const std::string& directory, const Effort& effort) {
    // Changing from one window to the other at every frame would empty the processor's caches for both.
    constexpr int kFramesPerTurn = 10;
    saveLateGame(directory, kDeepFloor);
    BusyScreen screen(directory);
    Yardstick yardstick;
    for (int frame = 0; frame < kWarmUpFrames + effort.frames; ++frame) {
        screen.frame();
        yardstick.frame();
    }
    std::vector<Figures> rounds(static_cast<std::size_t>(effort.rounds) * 2);
    for (Figures& round : rounds) {
        for (int done = 0; done < effort.frames; done += kFramesPerTurn) {
            for (int frame = 0; frame < kFramesPerTurn; ++frame)
                round["yardstick_ms"] += millisecondsOf([&] { yardstick.frame(); }) / effort.frames;
            for (int frame = 0; frame < kFramesPerTurn; ++frame) {
                const auto [update, drawing] = screen.frame();
                round["logic_ms"] += update / effort.frames;
                round["frame_ms"] += (update + drawing) / effort.frames;
            }
        }
        round["frame_ratio"] = round["frame_ms"] / round["yardstick_ms"];
    }
    expect(BusyScreen::isStillBusy(), "five miners at work and a running booster");
    return medians(rounds);
}

Figures measureDepth(const std::string& directory, const Effort& effort) {
    const std::string shallow = directory + "/shallow";
    const std::string deep = directory + "/deep";
    saveLateGame(shallow, kShallowFloor);
    saveLateGame(deep, kDeepFloor);
    std::vector<Figures> rounds(static_cast<std::size_t>(effort.rounds));
    for (Figures& round : rounds) {
        round["shallow_ms"] = scrollingFrameMs(shallow, effort.frames);
        round["deep_ms"] = scrollingFrameMs(deep, effort.frames);
        round["depth_ratio"] = round["deep_ms"] / round["shallow_ms"];
    }
    return medians(rounds);
}

Figures measureLaunch(const std::string& directory, const Effort&) {
    BenchGame game(directory);
    game.update(0);
    game.draw();
    const double shownAt = nowMs();
    expect(showsPicture("intro_img_ci"), "the logo");
    return {{"first_frame_at", shownAt}};
}
