/*
 * Prepares the saves a round starts from. The seed chooses between a new game, a middle game and a
 * late one; for the last two a game is launched, its state is overwritten with drawn values and
 * everything is saved. A trial calls prepareSaves before launching its own driver, and both use
 * optionsFor, so they meet in the same data directory.
 */
#include "tools/stress/Stages.h"

#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "tools/drive/SaveEverything.h"
#include "tools/stress/Dice.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a game has come. Everything is drawn between little and these limits.
struct Stage {
    int planets;
    int lowestFloor;
    int highestFloor;
    int item;
    // The highest power of ten for coins; stored resources get half as many digits.
    int goldDigits;
};

constexpr Stage kMiddleGame{.planets = 2, .lowestFloor = 2, .highestFloor = 130, .item = 5, .goldDigits = 9};
// Gold stops at 18 digits because 10 to the 18th still fits in int64_t and 10 to the 19th does
// not.
constexpr Stage kLateGame{.planets = 8, .lowestFloor = 300, .highestFloor = 3000, .item = kLastItem, .goldDigits = 18};
// The floor that the start planet must have passed for each lesson to count as done, by lesson
// index. A lesson added without a value here would get 0.
constexpr std::array<int, kTutorialCount> kLessonFloors = {1, 3, 7, 8, 10, 15, 20, 5, 30, 50, 90, 90, 90, 90};
constexpr int kLongestBuildSeconds = 200;

// The exponent is drawn first, so small amounts turn up as well as huge ones. For 9 digits it lies
// between 4 and 9; a 6 gives anything from 0 to 1,000,000.
int64_t drawAmount(Dice& dice, int mostDigits) {
    return dice.uniform64(0, static_cast<int64_t>(std::pow(10, dice.uniform(mostDigits / 2, mostDigits))));
}

// Keeps the fields consistent: only a part in Building has a timer, and only one in Leveling is
// below the top level. The last item is always Leveling.
_propertyInfo drawPart(Dice& dice, const Stage& stage) {
    const int item = dice.uniform(0, stage.item);
    if (item == kLastItem || dice.oneIn(2))
        return {item, BuildState::Leveling, kNoTimer, dice.uniform(1, kMaxItemLevel - 1)};
    const BuildState state = dice.pick({BuildState::Buy, BuildState::Make, BuildState::Building});
    return {item, state, state == BuildState::Building ? dice.uniform(1, kLongestBuildSeconds) : kNoTimer,
            kMaxItemLevel};
}

void arrangePlanet(hGameControl& game, _planetKind planet, Dice& dice, const Stage& stage) {
    const int floor = dice.uniform(stage.lowestFloor, stage.highestFloor);
    if (!game.isPlanetOpen(planet))
        game.setOpenNextPlanet(planet);
    game.setFloorInfo(planet, floor);
    for (const _popupKind kind : kPartKinds)
        *game.getPropertyKindInfo(kind, planet) = drawPart(dice, stage);
    // Fills slots without a gap from the drawn one down to 0: a draw of 2 sets slots 2, 1 and 0.
    for (int slot = dice.uniform(0, kUnitSlotCount - 1); slot >= 0; --slot)
        game.unitInfo[planet][slot].level = dice.uniform(0, 2 * stage.item);

    // The check below avoids a second event on one floor. A planet of 2 floors gives the list 1,
    // 2, 1.
    auto* events = hEventManager::getInstance();
    // Near both ends of the mine, where the player looks most.
    for (const int eventFloor : {1, 2, floor - 1})
        if (!events->getEventFloor(eventFloor, planet))
            events->eventList[planet].emplace_back(eventInfo::createwithEventInfo(
                dice.pick({_eventKind::Debris, _eventKind::Chest, _eventKind::Meteor}), eventFloor));
    if (dice.oneIn(4))
        events->veinInfo[planet] = {.veinKind = VeinKind::Ruby, .rubyReward = dice.uniform(1, 50)};
}

void arrangePlanets(hGameControl& game, Dice& dice, const Stage& stage) {
    const int planets = dice.uniform(stage.planets / 2, stage.planets);
    for (int slot = 0; slot < planets; ++slot) {
        arrangePlanet(game, kPlanetOrder[slot], dice, stage);
        auto& marks = game.buildingMarking[kPlanetOrder[slot]];
        // Every planet but the last one opened has launched onwards: of three, slots 0 and 1 are
        // marked and slot 2 is not.
        marks[_buildingKind::Launcher] = marks[_buildingKind::Shuttle] = slot < planets - 1;
        if (marks[_buildingKind::Shuttle])
            game.spaceSearchRemaindTime[kPlanetOrder[slot]] = dice.uniform(0, kLongestBuildSeconds);
    }
    game.nowPlanetKind = kPlanetOrder[dice.below(planets)];
    if (planets > 1 && dice.oneIn(2)) {
        game.buildManager.item = kBuildJobRefinery + 1;
        for (auto& marks : game.buildingMarking)
            marks[_buildingKind::AdvanceLab] = marks[_buildingKind::Refinery] = true;
    }
}

// The planets are arranged first because the lessons at the end are worked out from the floor
// reached.
void arrange(hGameControl& game, Dice& dice, const Stage& stage) {
    arrangePlanets(game, dice, stage);
    game.coin = drawAmount(dice, stage.goldDigits);
    game.ruby = drawAmount(dice, 5);
    game.bonusKey = drawAmount(dice, 2);
    game.carInfo.item = dice.uniform(0, stage.item);
    for (double& stored : game.resourceNum)
        stored = static_cast<double>(drawAmount(dice, stage.goldDigits / 2));
    game.mainQuestIdx = dice.uniform(0, kQuestCount);
    game.miniGameDelay = dice.pick({kNoTimer, 60});
    game.reviewCount = 0;
    if (dice.oneIn(3)) {
        game.newsKind = NewsKind::SellPriceDown;
        game.newsPercent = -20;
        game.newsTimeLeft = dice.uniform(1, 1800);
    }
    // A start planet at floor 9, with home not yet left, has finished the lessons with floors 1,
    // 3, 7, 8 and 5.
    const bool leftHome = game.spaceDevInfo.devCount > 1;
    for (int lesson = 0; lesson < kTutorialCount; ++lesson)
        game.tutorialDone[lesson] = leftHome || game.getFloor(kStartPlanet) > kLessonFloors[lesson];
}

} // namespace

// Also creates the data directory. Repeated calls for a round give the same directory, seed and
// language, but each gets its own ScriptedHttp.
DriverOptions optionsFor(const Round& round) {
    DriverOptions options;
    options.dataDirectory = round.directory / "data";
    options.seed = round.seed;
    options.language = static_cast<int>(round.seed % kLanguageCount);
    options.http = std::make_shared<engine::ScriptedHttp>();
    std::filesystem::create_directories(options.dataDirectory);
    return options;
}

void prepareSaves(const Round& round) {
    constexpr std::array<const Stage*, 3> kStages = {nullptr, &kMiddleGame, &kLateGame};
    // Seed 7 leaves 1 and gets the middle game. A multiple of three gets no stage and returns
    // without writing a save.
    const Stage* stage = kStages[round.seed % kStages.size()];
    if (!stage)
        return;
    Dice dice(round.seed);
    GameDriver driver(optionsFor(round));
    driver.launch();
    arrange(*hGameControl::getInstance(), dice, *stage);
    saveEverything(*hGameControl::getInstance());
}
