// The rules alone, on a virtual clock and in a temporary directory, with screens that only take notes.
#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "state/Ports.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "tests/support/TempDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

struct NotingScreens : HudPort, MinePort, SurfacePort, PopupPort, BridgePort, SoundPort {
    struct Completion {
        _popupKind kind;
        _planetKind planet;
        int item;
        bool operator==(const Completion&) const = default;
    };

    void setCompleteBuild(_popupKind kind, _planetKind planet, int item) override {
        completed.push_back({kind, planet, item});
    }
    void setRestBuildComplete(_popupKind kind, _planetKind planet, int item) override {
        completedAway.push_back({kind, planet, item});
    }
    void setDrillEffect(_popupKind kind, int item) override { completed.push_back({kind, kCurrentPlanet, item}); }
    bool setPopupRestBuildComplete() override { return !completedAway.empty(); }
    bool checkToturial(_tutorialKind kind, bool) override {
        lessons.push_back(kind);
        return lessonsStart;
    }
    void setFloorOpen(int64_t floor) override { floorsOpened.push_back(floor); }
    void leaveForRestReward() override { ++sceneLeft; }
    void setBuilding(_buildingKind, _buildType type) override { surface.push_back(type); }
    void setNextPlanet(_planetKind planet) override { nextPlanet = planet; }
    void resetDrillInfo(bool) override { drillPowerShown = hGameControl::getInstance()->getMaxPower(); }
    void addNewsBadge(_popupKind family, bool) override { badge = family; }
    void removeNewsBadge(_popupKind) override { badge = _popupKind::None; }
    void JniMessage(JavaRequest request, int) override { requests.push_back(request); }
    void setAchievementRecode(_achieveType type, int) override { achievements.push_back(type); }
    void setLeaderBoardRecode(_leaderBoardList board, int64_t score) override { scores[board] = score; }
    void setMusicOn(bool on) override { musicOn = on; }

    bool lessonsStart = false;
    std::vector<Completion> completed;
    std::vector<Completion> completedAway;
    std::vector<_tutorialKind> lessons;
    std::vector<int64_t> floorsOpened;
    std::vector<_buildType> surface;
    std::vector<JavaRequest> requests;
    std::vector<_achieveType> achievements;
    std::map<_leaderBoardList, int64_t> scores;
    int sceneLeft = 0;
    _planetKind nextPlanet = kCurrentPlanet;
    _popupKind badge = _popupKind::None;
    int64_t drillPowerShown = 0;
    bool musicOn = true;
};

class GameFixture : public testing::Test {
protected:
    using Save = _saveGameDataKind;
    using Popup = _popupKind;
    using Entries = std::map<std::string, std::string>;

    static constexpr int64_t kNoonInJune = 1'781'524'800; // 15 June 2026, 12:00 UTC

    // Without an asset directory the game runs on the round figures of writeRoundTables, which no tuning changes.
    explicit GameFixture(std::string assets = {}) : roundTables(assets.empty()) {
        setTimeZone("UTC0");
        engine::PlatformSetup setup;
        setup.assetDirectory = roundTables ? directory.path() : std::move(assets);
        setup.writableDirectory = directory.path();
        setup.seed = 1;
        setup.clock = clock;
        engine::installPlatform(std::move(setup));
        if (roundTables)
            writeRoundTables();
        attachPort<HudPort>(&screens);
        attachPort<MinePort>(&screens);
        attachPort<SurfacePort>(&screens);
        attachPort<PopupPort>(&screens);
        attachPort<BridgePort>(&screens);
        attachPort<SoundPort>(&screens);
        launch();
    }

    ~GameFixture() override {
        hGameControl::destroyInstance();
        engine::director().reset();
        engine::resetPlatform();
        setTimeZone("UTC0");
        EXPECT_EQ(engine::Node::liveCount(), 0);
    }

    static void setTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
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

    eventInfo* addEvent(_eventKind kind, int floor, _planetKind planet = kStartPlanet) {
        return events->eventList[planet].emplace_back(eventInfo::createwithEventInfo(kind, floor));
    }

    std::string saved(const std::string& key, const char* fileName = kProgressFileName) const {
        const auto file = engine::PropertyList::load(directory.file(fileName));
        return file && file->contains(key) ? *file->find(key) : "(none)";
    }

    TempDirectory directory;
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>(kNoonInJune);
    NotingScreens screens;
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
            std::filesystem::create_directories(directory.file("data"));
            rows.pop_back();
            engine::files().write(directory.file("data/data_json_" + name + ".json"), "[" + rows + "]");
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
        for (const char* unused :
             {"manager", "buildmanager", "planetinfo", "advancelab", "purification", "bonusboxdata", "unitinfo"})
            write(unused, " ");
    }

    bool roundTables;
};
