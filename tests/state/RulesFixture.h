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

#include <fstream>
#include <map>
#include <set>

// Stands in for all six ports at once. Calls are stored in plain fields for the tests to read, and
// the few questions are answered from fields that a test can set beforehand.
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
    // The call names no planet, so the note carries kCurrentPlanet; a test must expect that value,
    // not the planet's real index.
    void setDrillEffect(_popupKind kind, int item) override { completed.push_back({kind, kCurrentPlanet, item}); }
    // Answers yes as soon as one build has been noted as finished during an absence, and goes on
    // doing so until a test clears that list.
    bool setPopupRestBuildComplete() override { return !completedAway.empty(); }
    bool checkToturial(_tutorialKind kind, bool) override {
        lessons.push_back(kind);
        return lessonsStart;
    }
    void createVein(_planetKind planet) override { veinPanels.push_back(planet); }
    void setFloorOpen(int64_t floor) override { floorsOpened.push_back(floor); }
    bool isFloorOnScreen(int floor) override { return floorsOnScreen.contains(floor); }
    void reloadFloorTable() override { ++floorReloads; }
    void leaveForRestReward() override { ++sceneLeft; }
    void setBuilding(_buildingKind, _buildType type) override { surface.push_back(type); }
    void setNextPlanet(_planetKind planet) override { nextPlanet = planet; }
    void resetSubQuestLayer() override { ++missionReloads; }
    // Asks the game for its power during the call. If the game told the screens before putting the
    // new power in force, the old figure would be noted and the test would see it.
    void resetDrillInfo(bool) override { drillPowerShown = hGameControl::getInstance()->getMaxPower(); }
    // What a redraw would show at the moment that the screens are told.
    void showNewsFigures(NewsKind news) override {
        newsShown = news;
        drillPowerShown = hGameControl::getInstance()->getMaxPower();
    }
    void JniMessage(JavaRequest request, int) override { requests.push_back(request); }
    // The list keeps the order and repeats of the reports, while the map holds the latest value
    // per achievement.
    void setAchievementRecode(_achieveType type, int value) override {
        achievements.push_back(type);
        achievementProgress[type] = value;
    }
    int getLanguageCode() override { return language; }
    void setLeaderBoardRecode(_leaderBoardList board, int64_t score) override { scores[board] = score; }
    void setMusicOn(bool on) override { musicOn = on; }
    void setEffectsOn(bool on) override { effectsOn = on; }

    // What the screens answer.
    bool lessonsStart = false;
    int language = 0;
    std::set<int> floorsOnScreen;

    // What they were told.
    std::vector<Completion> completed;
    std::vector<Completion> completedAway;
    std::vector<_tutorialKind> lessons;
    std::vector<int64_t> floorsOpened;
    std::vector<_buildType> surface;
    std::vector<JavaRequest> requests;
    std::vector<_achieveType> achievements;
    std::map<_leaderBoardList, int64_t> scores;
    std::map<_achieveType, int> achievementProgress;
    std::vector<_planetKind> veinPanels;
    int floorReloads = 0;
    int missionReloads = 0;
    int sceneLeft = 0;
    NewsKind newsShown = NewsKind::None;
    _planetKind nextPlanet = kCurrentPlanet;
    int64_t drillPowerShown = 0;
    bool musicOn = true;
    bool effectsOn = true;
};

// Every balance table is empty until the test writes it, so that tuning the shipped ones breaks nothing.
class RulesFixture : public testing::Test {
protected:
    static constexpr int64_t kNoonInJune = 1'781'524'800; // 15 June 2026, 12:00 UTC

    // The empty tables are written before useAssets() points the platform at them. Assets and
    // saves share one temporary directory, so a test can write either with the same helpers.
    RulesFixture() {
        setTimeZone("UTC0");
        std::filesystem::create_directory(directory.file("data"));
        for (const char* table : {"upgradecost_2", "resource", "manager", "buildmanager", "planetinfo", "advancelab",
                                  "purification", "bonusboxdata", "mainquest", "unitinfo"})
            writeTable(table, "[]");
        useAssets(directory.path());
        attachPort<HudPort>(&screens);
        attachPort<MinePort>(&screens);
        attachPort<SurfacePort>(&screens);
        attachPort<PopupPort>(&screens);
        attachPort<BridgePort>(&screens);
        attachPort<SoundPort>(&screens);
    }

    // The game goes first, then the director, then the platform beneath them. After that no node
    // may be left, so a leaked one fails the test that caused it. The time zone belongs to the
    // whole process and is put back for the next test.
    ~RulesFixture() override {
        hGameControl::destroyInstance();
        engine::director().reset();
        engine::resetPlatform();
        setTimeZone("UTC0");
        EXPECT_EQ(engine::Node::liveCount(), 0);
    }

    // tzset() makes the C library take up the changed variable.
    static void setTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // Can be called again to switch to other assets: saves still go to the temporary directory,
    // and the clock object stays the same, so its time carries on. The fixed seed makes random
    // draws repeatable.
    void useAssets(const std::string& assets) {
        engine::PlatformSetup setup;
        setup.assetDirectory = assets;
        setup.writableDirectory = directory.path();
        setup.seed = 1;
        setup.clock = clock;
        engine::installPlatform(std::move(setup));
    }

    void writeTable(std::string_view table, std::string_view json) const {
        std::ofstream(directory.file(fmt::format("data/data_json_{}.json", table))) << json;
    }

    void writeTexts(int language, std::string_view json) const {
        std::ofstream(directory.file(fmt::format("data/data_text_localizing_{}.json", language))) << json;
    }

    // Puts an event straight into the planet's list, without waiting for one to appear in play.
    // The returned pointer lets a test set its grade, hits or reward.
    static eventInfo* addEvent(_eventKind kind, int floor, _planetKind planet = kStartPlanet) {
        return hEventManager::getInstance()->eventList[planet].emplace_back(
            eventInfo::createwithEventInfo(kind, floor));
    }

    TempDirectory directory;
    // Shared with the platform, so a test that moves this clock moves the game's time. It is
    // declared before the constructor body uses it in useAssets().
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>(kNoonInJune);
    NotingScreens screens;
};
