// A plain, sensible player: follows the lessons, sells, spends on what is cheapest, claims every reward, and moves to
// each planet that opens. He acts only through the screens' buttons and reads the state only to decide.
#pragma once

#include "mainscreen/HudIds.h"
#include "mine/HeadquarterLayer.h"
#include "popups/PopupIds.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "state/PlayerState.h"
#include "state/hGameControl.h"
#include "tools/drive/GameDriver.h"
#include "tools/drive/LessonFollower.h"
#include "tools/playthrough/Timeline.h"

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

// What the player reads to decide.
inline hGameControl& game() {
    return *hGameControl::getInstance();
}

inline hPopupManager& popups() {
    return *hPopupManager::getInstance();
}

struct Goal {
    std::optional<int> questStep; // stop once this quest step is reached
    std::optional<int> planets;   // stop once this many planets are open
    double hours = 100;           // play no longer than this
    double stuckHours = 3;        // nothing to do for this long is being stuck
};

class Player {
public:
    enum class Outcome { Reached, Stuck, OutOfTime };

    Player(GameDriver& driver, Timeline& timeline) : driver_(driver), timeline_(timeline), follower_(driver) {}

    Outcome play(const Goal& goal);
    // Each purchase, as it is made.
    void logPurchasesTo(std::ostream& out) { log_ = &out; }
    double playSeconds() const;
    // Where the player is, in a line, for a report of being stuck.
    std::string whereabouts() const;

private:
    struct Candidate;

    bool reached(const Goal& goal) const;
    double minesYield() const;
    // The worth of what the mines yielded up to that time of play.
    double earnedBy(double seconds) const;
    void compareIncomes();
    void noteMilestones();
    void acted();
    void think(double seconds);

    // Player.cpp
    bool followLesson();
    bool clearScreen();
    void closePopups();
    bool tap(const ButtonQuery& query);
    void settle(double seconds = 0.3);
    // Taps a button, lets the screen answer and counts it as done.
    void press(const ScreenNode& button, double seconds);

    // Claims.cpp
    void claim();
    void claimQuest();
    void claimMissions();
    void clearFloorEvents();
    void collectSearch();
    void playMiniGame();
    void moveToNewestPlanet();

    // Shopping.cpp
    void shop();
    void auditPrices();
    void sell();
    void sellUnlocked();
    void walkSellList(const PerResource<double>& needed, bool tenthOfEach = false);
    bool openBottom(HudButton button);
    bool openTab(PopupButton tab);
    // Taps the buttons of those codes in the open list, cheapest first, until nothing more is bought.
    void spendInList(int mostActs, std::span<const SlotCode> codes);
    bool tryCandidate(const Candidate& candidate);
    // Scrolls up to the building, opens it and does what is to be done inside.
    void openSurfaceBuilding(SurfaceButton building, const std::function<void()>& inside);
    void useBooster();
    void openBoxes();

    GameDriver& driver_;
    std::ostream* log_ = nullptr;
    Timeline& timeline_;
    LessonFollower follower_;
    double startClock_ = 0;
    double nextShopping_ = 0;
    double nextEvents_ = 0;
    // Seen so far, for the milestones.
    EnumArray<_tutorialKind, bool, kTutorialCount> lessonsShown_{};
    int questShown_ = -1;
    int planetsShown_ = 1;
    bool floor50Shown_ = false;
    bool labShown_ = false;
    bool refineryShown_ = false;
    PerResource<bool> minedEver_{};
    // The worth of what the mines yielded so far, a sample a step, and when each planet opened.
    double earned_ = 0;
    double yieldRate_ = 0;
    double nextYieldSample_ = 0;
    std::vector<std::pair<double, double>> earnings_;
    std::vector<double> openings_;
    std::size_t openingsCompared_ = 0;
};
