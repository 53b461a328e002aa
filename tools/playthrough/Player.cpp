/*
 * Runs the player's main loop and keeps the record of how the play went. Each turn of play notes
 * milestones, tests the ways to stop, and then does the most pressing thing: relaunch, lesson,
 * covered screen, claims, shopping. Meanwhile a hook on the driver's steps adds up what the mines
 * yield, and compareIncomes later reads those samples to judge each new planet. Time is the game
 * clock's, counted from the first launch, and timeline_ holds the last act, from which being stuck
 * is measured.
 */
#include "tools/playthrough/Player.h"

#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "shell/GameExitLayer.h"
#include "shell/Screens.h"
#include "state/GameClock.h"
#include "state/MainTags.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

#include <cmath>

#include <algorithm>
#include <utility>

namespace {

constexpr double kHour = 3600;
constexpr double kFrameSeconds = 0.1;
constexpr double kThinkSeconds = 2;
// Failures in a row: 30 are borne, and the next one ends the play as stuck.
constexpr int kMostFailedLessonSteps = 30;

bool shows(MainTag tag) {
    return screens::mainScene() && screens::mainScene()->hasChild(tag);
}

int openPlanets() {
    return static_cast<int>(std::ranges::count_if(kPlanetOrder, [](_planetKind p) { return game().isPlanetOpen(p); }));
}

bool built(_buildingKind building) {
    return game().buildingMarking[kStartPlanet][building];
}

} // namespace

double Player::playSeconds() const {
    return static_cast<double>(gameClockNow()) - startClock_;
}

Player::Outcome Player::play(const Goal& goal) {
    driver_.launch();
    // Set once, after the first launch. The relaunch in the loop leaves it alone, so play time
    // runs on across restarts.
    startClock_ = static_cast<double>(gameClockNow());
    driver_.afterEachStep = [this] {
        if (!hGameControl::isInstance())
            return;
        const double now = playSeconds();
        // Steps in which the clock stood still add no sample. The times therefore rise strictly,
        // as the binary search in earnedBy needs.
        if (earnings_.empty() || earnings_.back().first < now) {
            const double since = earnings_.empty() ? now : now - earnings_.back().first;
            // The economy runs in whole seconds, so a sample a second is exact enough.
            if (now >= nextYieldSample_) {
                yieldRate_ = minesYield();
                // The next whole second: a sample at 12.4 is followed by one at 13 or later. Steps
                // in between reuse the last rate.
                nextYieldSample_ = std::floor(now) + 1;
            }
            // The rate is applied to the time since the previous sample: 5 gold a second over 0.1
            // seconds adds 0.5.
            earned_ += yieldRate_ * since;
            earnings_.emplace_back(now, earned_);
        }
    };
    driver_.waitUntil([] { return screens::mainScene() && screens::mainScene()->isRunning(); }, 60);
    int failedSteps = 0;
    for (;;) {
        // Comes before the tests below, so that the milestone that meets the goal is still
        // recorded.
        noteMilestones();
        if (reached(goal))
            return Outcome::Reached;
        if (playSeconds() > goal.hours * kHour)
            return Outcome::OutOfTime;
        if (playSeconds() - timeline_.lastAct() > goal.stuckHours * kHour || failedSteps > kMostFailedLessonSteps)
            return Outcome::Stuck;
        if (!driver_.isRunning()) {
            driver_.launch();
            continue;
        }
        // A running lesson takes the whole turn; claims and shopping wait until it is over.
        if (LessonFollower::isLessonRunning()) {
            failedSteps = followLesson() ? 0 : failedSteps + 1;
            continue;
        }
        const bool cleared = clearScreen();
        if (!cleared)
            claim();
        // One cover may hide another, so the checks start over until clearScreen finds nothing in
        // the way.
        if (cleared)
            continue;
        // The pause is counted from the end of the shopping. After an hour and a half of play, a
        // round that ends at 5400 seconds puts the next one at 5440.
        if (playSeconds() >= nextShopping_) {
            shop();
            // Early on every minute counts; later the prices move slowly.
            nextShopping_ = playSeconds() + (playSeconds() < kHour ? 15 : playSeconds() < 5 * kHour ? 40 : 90);
        }
        think(kThinkSeconds);
    }
}

// The gold a second that the mines' yield would fetch, whatever the player then does with it: sells it at once or
// later, or builds with it. A news comes at random and passes, whether or not a planet has just opened, so what it does
// to the mining speed and the price is left out.
double Player::minesYield() const {
    hGameControl& s = game();
    if (!screens::mainScene() || !s.isPlayGame() || !s.isMining)
        return 0;
    const hGameData& data = *hGameData::getInstance();
    // No news reads as 1, which also keeps the division at the end from dividing by zero.
    const auto factor = [&s](NewsKind kind) {
        const float news = s.getNewsState(kind);
        return news > 0 ? static_cast<double>(news) : 1.0;
    };
    // With a price factor of 2 and a speed factor of 1.5, a total of 300 gold a second counts as
    // 100.
    const double news = factor(NewsKind::SellPriceUp) * factor(NewsKind::MineSpeedUp);
    double gold = 0;
    for (const _planetKind planet : kPlanetOrder) {
        const PerResource<double> yields = s.getTickYields(planet);
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
            if (yields[resource] > 0)
                gold += yields[resource] * data.getResourceCost(resource);
    }
    return gold / news;
}

// Either target is enough. With neither set, play ends only by time or by being stuck.
bool Player::reached(const Goal& goal) const {
    if (goal.questStep && game().mainQuestIdx >= *goal.questStep)
        return true;
    return goal.planets && openPlanets() >= *goal.planets;
}

void Player::noteMilestones() {
    const double now = playSeconds();
    // The exchange sets the flag as it reads it, so a lesson is marked the first time it is seen
    // and not again.
    if (const _tutorialKind lesson = game().nowTutorialKind;
        lesson != _tutorialKind::None && !std::exchange(lessonsShown_[lesson], true))
        timeline_.mark(now, fmt::format("lesson {}", toInt(lesson)));
    // Steps that passed between two calls are marked one by one, all with the present time. The
    // count starts at -1, so step 0 is marked too.
    while (questShown_ < game().mainQuestIdx)
        timeline_.mark(now, fmt::format("quest step {}", ++questShown_));
    // The count starts at 1, so the first planet gets no mark and openings_ begins with the
    // second.
    while (planetsShown_ < openPlanets()) {
        timeline_.mark(now, fmt::format("planet {}", ++planetsShown_));
        openings_.push_back(now);
    }
    compareIncomes();
    if (!floor50Shown_ && game().getFloor(kStartPlanet) >= 50)
        timeline_.mark(now, "floor 50 of the first planet"), floor50Shown_ = true;
    if (!labShown_ && built(_buildingKind::AdvanceLab))
        timeline_.mark(now, "laboratory"), labShown_ = true;
    if (!refineryShown_ && built(_buildingKind::Refinery))
        timeline_.mark(now, "refinery"), refineryShown_ = true;
}

// The total at the last sample not later than the given time. With samples of 5 at second 10 and 8
// at second 11, second 10.5 gives 5; a time before the first sample gives 0.
double Player::earnedBy(double seconds) const {
    const auto after = std::ranges::upper_bound(earnings_, seconds, {}, &std::pair<double, double>::first);
    return after == earnings_.begin() ? 0 : std::prev(after)->second;
}

// Whether a new planet was worth moving to: what the mines yielded in the hour before it opened and in the hour after.
// A poorer hour after the move is a fault of the balance.
void Player::compareIncomes() {
    constexpr double kSpan = 3600;
    // An opening is compared only once a full hour has followed it. Openings are stored in order
    // of time, so the loop can stop at the first one that is too recent.
    for (; openingsCompared_ < openings_.size() && playSeconds() >= openings_[openingsCompared_] + kSpan;
         ++openingsCompared_) {
        const double opened = openings_[openingsCompared_];
        // The span is 60 minutes, so 6000 gold in the hour makes 100 a minute.
        const double before = (earnedBy(opened) - earnedBy(opened - kSpan)) / (kSpan / 60);
        const double after = (earnedBy(opened + kSpan) - earnedBy(opened)) / (kSpan / 60);
        // Index 0 is the second planet to open.
        const int planet = static_cast<int>(openingsCompared_) + 2;
        timeline_.mark(opened + kSpan,
                       fmt::format("planet {}: the mines yielded {:.3g} gold a minute in the hour before it opened, "
                                   "{:.3g} in the hour after",
                                   planet, before, after));
        if (after < before)
            timeline_.note(opened + kSpan, fmt::format("planet {} left the mines yielding less than the hour before, "
                                                       "{:.3g} of it",
                                                       planet, after / before));
    }
}

std::string Player::whereabouts() const {
    const hGameControl& state = game();
    std::string popups;
    for (const _popupKind kind : hPopupManager::getInstance()->popupStack)
        popups += fmt::format(" {}", toInt(kind));
    return fmt::format("at {} of play, lesson {}, quest step {}, planet {} floor {}, {} gold, {} rubies, popups [{}]",
                       playTime(playSeconds()), toInt(state.nowTutorialKind), state.mainQuestIdx,
                       planetSlot(state.nowPlanetKind) + 1, state.getFloor(), state.coin, state.ruby, popups);
}

// Restarts the time after which play gives up as stuck, so it belongs only after something that
// moves the game forward.
void Player::acted() {
    timeline_.act(playSeconds());
}

void Player::think(double seconds) {
    driver_.wait(seconds, kFrameSeconds);
}

void Player::press(const ScreenNode& button, double seconds) {
    // Taps where the button was when it was looked up, so the record must be fresh.
    driver_.tap(button.rect.centre());
    settle(seconds);
    acted();
}

void Player::settle(double seconds) {
    driver_.wait(seconds, kFrameSeconds);
}

// Returns whether the button was tapped, but doesn't count it as an act; callers do that where it
// matters.
bool Player::tap(const ButtonQuery& query) {
    return driver_.tapButton(query);
}

bool Player::followLesson() {
    // Having no step to follow is fine if the lesson has ended meanwhile; otherwise play counts a
    // failure.
    if (!follower_.awaitStep())
        return !LessonFollower::isLessonRunning();
    if (!follower_.followStep())
        return false;
    acted();
    return true;
}

// Whatever covers the mine: notices, presentations, the mini-game, a dialog.
bool Player::clearScreen() {
    if (!screens::mainScene() || !screens::mainScene()->isRunning()) {
        settle(0.5);
        return true;
    }
    // These pass by themselves, so there is nothing to tap.
    if (shows(MainTag::Title) || shows(MainTag::PlanetFade) || shows(MainTag::DrillExchange)) {
        settle(0.5);
        return true;
    }
    if (shows(MainTag::MiniGame)) {
        playMiniGame();
        return true;
    }
    if (shows(MainTag::QuitDialog) || shows(MainTag::ReviewPrompt)) {
        driver_.back();
        return true;
    }
    if (shows(MainTag::BoxPresentation)) {
        if (!tap(HudButton::CloseBox))
            driver_.tap(kScreen.centre());
        settle();
        return true;
    }
    static constexpr std::array kNotices = {MainTag::ReturnNotice,  MainTag::GiftNotice, MainTag::SpaceSearchNotice,
                                            MainTag::BadNewsNotice, MainTag::HelpNotice, MainTag::ResourceInfo};
    if (std::ranges::none_of(kNotices, shows))
        return false;
    bool tapped = false;
    // Only the first of these buttons that can be tapped is used, and Collect is tried before
    // Confirm.
    for (const NoticeButton button : {NoticeButton::Collect, NoticeButton::BuildsSeen, NoticeButton::Confirm})
        if (!tapped && tap(button)) {
            tapped = true;
            acted();
        }
    // Closing or going back isn't counted as an act, so a notice that keeps returning can't hide
    // that the player is stuck.
    if (!tapped && !tap(NoticeButton::Close))
        driver_.back();
    settle();
    return true;
}

void Player::closePopups() {
    // A popup may not yield to the back button, so the tries are limited and some may still be
    // open afterwards.
    for (int tries = 0; tries < 6 && !hPopupManager::getInstance()->popupStack.empty(); ++tries) {
        driver_.back();
        settle();
    }
}
