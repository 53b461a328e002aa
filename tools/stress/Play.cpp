// The trial of plain random play.
#include "engine/platform/Files.h"
#include "tools/stress/RandomPlayer.h"
#include "tools/stress/Stages.h"

void playAtRandom(const Round& round) {
    constexpr int kActionsBetweenReturns = 200;
    prepareSaves(round);
    GameDriver driver(optionsFor(round));
    // Each launch starts a new list of missing assets.
    driver.afterEachStep = [] {
        if (const auto& missing = engine::files().missingAssets(); !missing.empty())
            throw Failure("missing asset: " + *missing.begin());
    };
    RandomPlayer player(driver, round.seed);
    for (int left = round.actions; left > 0; left -= kActionsBetweenReturns) {
        player.act(std::min(left, kActionsBetweenReturns));
        player.returnToMine();
    }
}
