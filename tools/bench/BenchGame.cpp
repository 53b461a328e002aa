/*
 * Makes the saves of a far advanced game and then runs a game on them for measuring. saveLateGame
 * launches through a GameDriver, overwrites the live state and writes it out; a BenchGame built on
 * the same directory launches from there with a fixed seed. Its clock is shared with the program
 * and moves when update or leaveFor advances it, so game time follows the frames and not the
 * machine's speed.
 */
#include "tools/bench/BenchGame.h"

#include "engine/scene/Director.h"
#include "state/hEventManager.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Yardstick.h"
#include "tools/drive/GameDriver.h"
#include "tools/drive/SaveEverything.h"

#include <filesystem>

namespace {

constexpr std::int64_t kStartTime = 1750000000;
constexpr std::uint32_t kSeed = 1;
// Integer division in arrangePlanet turns 30 floors into 1 debris event and 3000 into 100.
constexpr int64_t kFloorsPerDebris = 30;

void arrangePlanet(hGameControl& game, _planetKind planet, int64_t floor) {
    constexpr _propertyInfo kHalfwayPart{.item = kItemCount / 2, .state = BuildState::Leveling, .nowLv = 1};
    if (!game.isPlanetOpen(planet))
        game.setOpenNextPlanet(planet);
    game.setFloorInfo(planet, floor);
    game.unitInfo[planet].fill({.level = 0});
    game.buildingMarking[planet].fill(true);
    for (const _popupKind part : kPartKinds)
        *game.getPropertyKindInfo(part, planet) = kHalfwayPart;
    game.carInfo = kHalfwayPart;
    // A deep mine has more to keep track of, and to save.
    for (int64_t count = 0; count < floor / kFloorsPerDebris; ++count)
        hEventManager::getInstance()->setEventInfo(_eventKind::Debris, planet);
}

Options optionsFor(const std::string& dataDirectory) {
    Options options;
    options.dataDirectory = dataDirectory;
    return options;
}

} // namespace

void saveLateGame(const std::string& dataDirectory, int64_t floor) {
    std::filesystem::create_directories(dataDirectory);
    DriverOptions options;
    options.dataDirectory = dataDirectory;
    options.time = kStartTime;
    GameDriver driver(options);
    driver.launch();
    hGameControl& game = state();
    // Lives to the end of the function, so it spans the changes and the final save, and goes
    // before the driver does.
    const hGameControl::SaveBatch oneWrite(game);
    game.tutorialDone.fill(true);
    game.reviewCount = 1;
    game.coin = 1'000'000'000'000'000'000;
    game.ruby = 1'000'000;
    game.bonusKey = 1000;
    game.resourceNum.fill(1);
    for (const _planetKind planet : kPlanetOrder)
        arrangePlanet(game, planet, floor);
    saveEverything(game);
}

BenchGame::BenchGame(const std::string& dataDirectory)
    : clock_(std::make_shared<engine::VirtualClock>(kStartTime)),
      program_(optionsFor(dataDirectory), {.clock = clock_, .seed = kSeed, .offscreen = true}) {
    expect(program_.host.launch(), "the game to launch");
}

void BenchGame::update(double seconds) {
    clock_->advance(seconds);
    program_.java->update(seconds);
    engine::director().update(seconds);
}

void BenchGame::draw() {
    program_.host.draw();
    awaitRasteriser();
}

void BenchGame::runUndrawn(double seconds) {
    for (int frame = 0; frame * kFrameSeconds < seconds; ++frame)
        update();
}

// The clock jumps while no update runs, so the game meets the whole absence at once on its return.
void BenchGame::leaveFor(double seconds) {
    program_.application.onEnterBackground();
    clock_->advance(seconds);
    program_.application.onEnterForeground();
}

// mine() dereferences the instance, so the first test must come before the others.
bool BenchGame::showsMine() {
    return GravensoleGame::isInstance() && mine().isRunning() && !mine().hasChild(MainTag::Title);
}

void BenchGame::reachMine(double settleSeconds) {
    constexpr double kStepSeconds = 0.5;
    constexpr int kMostSteps = 60;
    // Gives up after 60 steps of 0.5 s, which is 30 s of game time.
    for (int step = 0; !showsMine(); ++step) {
        expect(step < kMostSteps, "the mine to appear");
        runUndrawn(kStepSeconds);
        draw();
    }
    runUndrawn(settleSeconds);
}

// Touches the current planet's floor alone, so it has to be called again after a new floor or
// planet.
void keepMineSteady() {
    _deepInfo& depth = state().deepInfo[state().nowPlanetKind];
    depth.hp = depth.maxHp = 1'000'000'000'000'000;
    state().resourceNum.fill(1);
}
