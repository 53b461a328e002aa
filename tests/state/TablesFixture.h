// Starts the rules only at their first use, so that a test can write the balance tables before they are read.
#pragma once

#include "tests/state/RulesFixture.h"

class TablesFixture : public RulesFixture {
protected:
    // As if killed: the next use starts from the files.
    static void restart() {
        hGameControl::destroyInstance();
        engine::releaseFrameObjects();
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
};
