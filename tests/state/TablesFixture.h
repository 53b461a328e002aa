// Runs the rules on balance tables that the test writes itself, so that tuning the real ones breaks nothing.
#pragma once

#include "engine/platform/Platform.h"
#include "state/JavaRequest.h"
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

class TablesFixture : public testing::Test {
protected:
    struct Screens : BridgePort, MinePort, HudPort, PopupPort {
        int getLanguageCode() override { return language; }
        void setAchievementRecode(_achieveType type, int value) override { achievements[type] = value; }
        bool isFloorOnScreen(int floor) override { return floorsOnScreen.contains(floor); }
        void reloadFloorTable() override { ++floorReloads; }
        void createVein(_planetKind planet) override { veinPanels.push_back(planet); }
        void resetSubQuestLayer() override { ++missionReloads; }

        int language = 0;
        std::map<_achieveType, int> achievements;
        std::set<int> floorsOnScreen;
        int floorReloads = 0;
        std::vector<_planetKind> veinPanels;
        int missionReloads = 0;
    };

    TablesFixture() {
        std::filesystem::create_directory(assets_.file("data"));
        for (const char* table : {"upgradecost_2", "resource", "manager", "buildmanager", "planetinfo", "advancelab",
                                  "purification", "bonusboxdata", "mainquest", "unitinfo"})
            writeTable(table, "[]");
        useAssets(assets_.path());
        attachPort<BridgePort>(&screens);
        attachPort<MinePort>(&screens);
        attachPort<HudPort>(&screens);
        attachPort<PopupPort>(&screens);
    }

    ~TablesFixture() override {
        restart();
        engine::resetPlatform();
    }

    void useAssets(const std::string& directory) {
        engine::PlatformSetup setup;
        setup.assetDirectory = directory;
        setup.writableDirectory = saves_.path();
        setup.seed = 1;
        setup.clock = std::make_shared<engine::VirtualClock>(1'700'000'000);
        engine::installPlatform(std::move(setup));
    }

    // As if killed: the next use starts from the files.
    static void restart() {
        hGameControl::destroyInstance();
        engine::releaseFrameObjects();
    }

    void writeTable(std::string_view table, std::string_view json) {
        std::ofstream(assets_.file(fmt::format("data/data_json_{}.json", table))) << json;
    }

    void writeTexts(int language, std::string_view json) {
        std::ofstream(assets_.file(fmt::format("data/data_text_localizing_{}.json", language))) << json;
    }

    static hGameControl& game() { return *hGameControl::getInstance(); }
    static hGameData& data() { return *hGameData::getInstance(); }

    static hEventManager& events() {
        game();
        return *hEventManager::getInstance();
    }

    static hMissionManager& missions() {
        game();
        return *hMissionManager::getInstance();
    }

    static void giveCard(BonusCard card, int level) {
        game().bonusInfo[card].level = level;
        data().resetBonusReckoning(card);
    }

    static void runNews(NewsKind kind, int percent) {
        game().newsKind = kind;
        game().newsPercent = percent;
        game().setNewsInfoReNew(1 + static_cast<float>(percent) / 100);
    }

    // How often each result comes up, in percent.
    template <class Draw>
    static auto percentsOf(Draw draw, int draws = 100'000) {
        std::map<decltype(draw()), double> percents;
        for (int i = 0; i < draws; ++i)
            percents[draw()] += 100.0 / draws;
        return percents;
    }

    static auto near(double percent, double within = 0.5) { return testing::DoubleNear(percent, within); }

    Screens screens;

private:
    TempDirectory assets_;
    TempDirectory saves_;
};
