// A launched game without screens, to be played, left and restarted.
#pragma once

#include "tests/state/RulesFixture.h"

#include <cmath>

class GameFixture : public RulesFixture {
protected:
    using Save = _saveGameDataKind;
    using Popup = _popupKind;
    using Entries = std::map<std::string, std::string>;

    // Without an asset directory the game runs on the round figures of writeRoundTables, which no tuning changes.
    explicit GameFixture(const std::string& assets = {}) {
        if (assets.empty())
            writeRoundTables();
        else
            useAssets(assets);
        launch();
    }

    void launch() {
        game = hGameControl::getInstance();
        data = hGameData::getInstance();
        events = hEventManager::getInstance();
        missions = hMissionManager::getInstance();
        game->setRestTimeReward();
    }

    // The program is killed, and started again later.
    void restart(double secondsLater = 0) {
        hGameControl::destroyInstance();
        clock->advance(secondsLater);
        launch();
    }

    void restartFrom(const char* fileName, const Entries& entries) {
        engine::PropertyList file;
        for (const auto& [key, value] : entries)
            file.set(key, value);
        ASSERT_TRUE(file.save(directory.file(fileName)));
        restart();
    }

    // Frames, with the storage watched as the resource list watches it.
    void play(double seconds) {
        constexpr double kFrame = 0.05;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            game->isMining = game->getLoadage_Now() <= game->gettotalLoadage();
            clock->advance(kFrame);
            engine::director().update(kFrame);
        }
    }

    // Economy ticks alone.
    void tick(int count = 1) {
        game->playGame = true;
        while (count-- > 0)
            game->resetPutput();
    }

    template <class Record>
    static void startBuild(Record& record, int seconds) {
        record.state = BuildState::Building;
        record.timeLeft = seconds;
    }

    void beginQuest(_questKind step) {
        game->mainQuestIdx = toInt(step);
        game->resetMainQuestProgress(true);
    }

    std::string saved(const std::string& key, const char* fileName = kProgressFileName) const {
        const auto file = engine::PropertyList::load(directory.file(fileName));
        return file && file->contains(key) ? *file->find(key) : "(none)";
    }

    hGameControl* game = nullptr;
    hGameData* data = nullptr;
    hEventManager* events = nullptr;
    hMissionManager* missions = nullptr;

private:
    // A new game drills 100 hit points a second and stores 10,000 units. Resource 0 sells for 2 and yields 1 a floor
    // at a speed of 2,500; resource 1 sells for 10 and yields a quarter of that from floor 5. Every quest step has the
    // target 1 but those that count, which have 100; even steps pay 500 gold, odd ones 7 rubies.
    void writeRoundTables() const {
        const auto write = [this](const std::string& name, std::string rows) {
            rows.pop_back();
            writeTable(name, "[" + rows + "]");
        };
        const auto costRow = [](const char* kind, int ability) {
            return fmt::format(R"({{"kind":"{}","class":1,"firstability":{},"cost":1,"time":1,"mineral_no1":1,)"
                               R"("mineral_no2":0,"mineral_no3":0,"volume1":1,"volume2":0,"volume3":0}},)",
                               kind, ability);
        };
        std::string first = R"({"No":1,"cost":2)";
        std::string second = R"({"No":2,"cost":10)";
        for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
            write(fmt::format("upgradecost_{}", planet),
                  costRow("drill", 60) + costRow("body", 40) + costRow("cooler", 0) + costRow("equip", 0) +
                      costRow("elevator", 0) + costRow("car", 10'000) + costRow("unit", planet));
            first += fmt::format(R"(,"count_{0}":1,"firstfloor_{0}":1)", planet);
            second += fmt::format(R"(,"count_{0}":4,"firstfloor_{0}":5)", planet);
        }
        write("resource", first + "}," + second + "},");

        std::string steps;
        for (int step = 0; step < kQuestCount; ++step) {
            const bool counts = step == 5 || step == 6 || step == 11 || step == 22 || step == 27;
            steps += fmt::format(R"({{"no":{},"purpose":{},"gold":{},"ruby":7}},)", step, counts ? 100 : 1,
                                 step % 2 == 0 ? 500 : 0);
        }
        write("mainquest", steps);
    }
};
