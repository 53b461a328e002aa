/*
 * Drives a running game with random touches, messages, absences and clock changes, all drawn from
 * one Dice, so the order of the draws is part of what a seed means. Each act makes one weighted
 * choice, usually lets a frame pass, launches the game again if it ended, and then checks the
 * balances. returnToMine works differently: it steps out of lessons, popups and overlays until the
 * mine is seen to be at play, and throws when it runs out of steps.
 */
#include "tools/stress/RandomPlayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "state/hGameControl.h"
#include "tools/drive/LessonFollower.h"
#include "tools/drive/Reports.h"
#include "tools/stress/Trials.h"

#include <json/writer.h>

#include <algorithm>
#include <numeric>

using engine::director;
using engine::Vec2;

namespace {

// Waits run on long frames, as on a slow phone, which gives more play for the processor time.
constexpr double kSlowFrameSeconds = 0.1;
constexpr int kMostStepsToMine = 500;

// isMineInView knows only the overlays listed here. One that is left out would count as a clear
// view of the mine.
constexpr std::array kOverlays = {MainTag::DrillExchange, MainTag::BadNewsNotice,    MainTag::ReturnNotice,
                                  MainTag::Title,         MainTag::MiniGame,         MainTag::PlanetFade,
                                  MainTag::HelpNotice,    MainTag::QuitDialog,       MainTag::ReviewPrompt,
                                  MainTag::GiftNotice,    MainTag::TutorialOverlay,  MainTag::BoxPresentation,
                                  MainTag::ResourceInfo,  MainTag::SpaceSearchNotice};

hGameControl& game() {
    return *hGameControl::getInstance();
}

// The scene can exist without running, so both are asked. The helpers below rely on this before
// they touch the scene or the popup stack.
bool isMainSceneShown() {
    return GravensoleGame::isInstance() && GravensoleGame::getInstance()->isRunning();
}

bool shows(MainTag tag) {
    return isMainSceneShown() && GravensoleGame::getInstance()->hasChild(tag);
}

bool isPopupOpen() {
    return isMainSceneShown() && !hPopupManager::getInstance()->popupStack.empty();
}

bool isMineInView() {
    return isMainSceneShown() && !isPopupOpen() && std::ranges::none_of(kOverlays, shows);
}

// Zero is allowed. The stored resources are doubles, and a NaN fails here too, as it compares
// false with everything.
void checkBalances() {
    const hGameControl& state = game();
    const bool sound =
        std::ranges::all_of(kMoneyKinds,
                            [&](auto kind) { return state.getMoney(kind) >= 0 && state.getOwedMoney(kind) >= 0; }) &&
        std::ranges::all_of(state.resourceNum, [](double stored) { return stored >= 0; }) &&
        std::ranges::all_of(state.bonusInfo, [](const _bonusInfo& card) { return card.count >= 0; });
    if (!sound || state.bonusPoint < 0)
        throw Failure("a balance is negative");
}

} // namespace

void RandomPlayer::act(int actions) {
    for (; actions > 0; --actions)
        act();
}

void RandomPlayer::act() {
    // On a game not yet launched the first act draws nothing and only launches.
    if (driver_.isRunning())
        drawAction();
    // Often the next action comes within the same frame.
    if (!dice_.oneIn(3))
        driver_.wait(kSlowFrameSeconds, kSlowFrameSeconds);
    // Launching comes before the check, so the balances of a game that has just come back from its
    // save are tested as well.
    if (!driver_.isRunning())
        driver_.launch();
    driver_.calls();
    checkBalances();
}

void RandomPlayer::drawAction() {
    struct Choice {
        int weight;
        void (RandomPlayer::*action)();
    };
    static constexpr Choice kChoices[] = {
        {1000, &RandomPlayer::tapButton},
        {40, &RandomPlayer::tapButtonAgainAndAgain},
        {140, &RandomPlayer::tapAnywhere},
        {60, &RandomPlayer::holdButton},
        {60, &RandomPlayer::holdThroughInterruption},
        {160, &RandomPlayer::drag},
        {100, &RandomPlayer::pressBack},
        {140, &RandomPlayer::waitBriefly},
        {10, &RandomPlayer::waitLong},
        {120, &RandomPlayer::receiveMessage},
        {12, &RandomPlayer::leave},
        {2, &RandomPlayer::restart},
        {2, &RandomPlayer::changeClock},
        {1, &RandomPlayer::restoreFromCloud},
    };
    // Blind taps alone would spend most of a game inside the lessons.
    if (LessonFollower follower(driver_); follower.isLessonRunning() && dice_.oneIn(3) && follower.awaitStep()) {
        follower.followStep();
        return;
    }
    // The weights add up to 1847, and the roll is lowered by each weight until it reaches zero or
    // less. A roll of 1050 becomes 50, then 10, then -130, which picks tapAnywhere. As the roll
    // never exceeds the sum, some choice is always found; a new row needs no other change.
    int roll = dice_.uniform(1, std::transform_reduce(std::begin(kChoices), std::end(kChoices), 0, std::plus(),
                                                      [](const Choice& choice) { return choice.weight; }));
    (this->*std::ranges::find_if(kChoices, [&roll](const Choice& c) { return (roll -= c.weight) <= 0; })->action)();
}

Vec2 RandomPlayer::drawPoint() {
    return {dice_.uniformFloat(0, kScreen.width), dice_.uniformFloat(0, kScreen.height)};
}

Vec2 RandomPlayer::drawButton() {
    std::vector<const engine::MenuItem*> buttons;
    director().runningScene()->forEachVisible([&buttons](engine::Node& node) {
        if (const auto* button = dynamic_cast<const engine::MenuItem*>(&node))
            buttons.push_back(button);
    });
    // Each button drawn is swapped to the back, so that an unreachable one can be popped without
    // moving the rest. No button is tried twice, and every reachable one is equally likely.
    while (!buttons.empty()) {
        std::swap(dice_.pick(buttons), buttons.back());
        if (buttons.back()->isReachable())
            return buttons.back()->worldBounds().centre();
        buttons.pop_back();
    }
    return drawPoint();
}

void RandomPlayer::tapButton() {
    driver_.tap(drawButton());
}

// The point is drawn once. If the first tap closes or moves the button, the later ones land on
// whatever has taken its place.
void RandomPlayer::tapButtonAgainAndAgain() {
    const Vec2 point = drawButton();
    for (int taps = dice_.uniform(2, 12); taps > 0; --taps)
        driver_.hold(point, dice_.pick({0.0, GameDriver::kFrameSeconds}));
}

void RandomPlayer::tapAnywhere() {
    driver_.tap(drawPoint());
}

void RandomPlayer::holdButton() {
    const Vec2 point = drawButton();
    director().touchBegan(point);
    driver_.wait(dice_.uniformFloat(0.1f, 2), kSlowFrameSeconds);
    director().touchEnded(point);
}

// The finger stays down while something else happens: back or a message two times in six each,
// another tap or a wait once in six each. The game may end at any of these, so isRunning is asked
// again before each further step. The touch begun here is ended or cancelled on the last line,
// whatever came between.
void RandomPlayer::holdThroughInterruption() {
    const Vec2 point = drawButton();
    director().touchBegan(point);
    waitBriefly();
    if (driver_.isRunning())
        (this->*dice_.pick({&RandomPlayer::pressBack, &RandomPlayer::pressBack, &RandomPlayer::receiveMessage,
                            &RandomPlayer::receiveMessage, &RandomPlayer::tapButton, &RandomPlayer::waitBriefly}))();
    if (dice_.oneIn(20) && driver_.isRunning())
        leave();
    driver_.wait(dice_.pick({0.0, 0.2}), kSlowFrameSeconds);
    dice_.oneIn(5) ? director().touchCancelled() : director().touchEnded(point);
}

void RandomPlayer::drag() {
    const Vec2 from = drawPoint();
    driver_.drag(from, drawPoint(), dice_.uniformFloat(0, 0.08f));
}

void RandomPlayer::pressBack() {
    driver_.back();
    // Or the quit dialog would end one game in three that it is opened in.
    if (shows(MainTag::QuitDialog) && !dice_.oneIn(20))
        driver_.back();
}

void RandomPlayer::waitBriefly() {
    driver_.wait(dice_.uniformFloat(0, 1.2f), kSlowFrameSeconds);
}

// Frames are five times as long here, so a minute takes 120 of them instead of 600.
void RandomPlayer::waitLong() {
    driver_.wait(dice_.uniformFloat(5, 60), 5 * kSlowFrameSeconds);
}

void RandomPlayer::receiveMessage() {
    using enum JavaMessage;
    // Repeated entries are weights: VideoReady comes three times in nine. Each kind needs its own
    // payload, a number for Gift and Purchased and a single byte of 0 or 1 for the others.
    const JavaMessage kind = dice_.pick(
        {VideoReady, VideoReady, VideoReady, VideoWatched, VideoWatched, Consented, SignInChanged, Gift, Purchased});
    if (kind == Gift)
        driver_.sendInt(kind, dice_.uniform(-10, 100));
    else if (kind == Purchased)
        driver_.sendInt(kind, dice_.oneIn(2) ? kNoProduct : dice_.uniform(0, kProductCount));
    else
        driver_.sendBytes(kind, static_cast<char>(dice_.oneIn(2)));
    if (dice_.oneIn(30))
        hNetworkMessage::getInstance()->setLanguageCode(dice_.uniform(0, kLanguageCount - 1));
}

// The clock moves while the game is in the background, so it finds the time gone when it returns.
// The amounts include both sides of a minute, 59 and 61, and a message may arrive before the
// return.
void RandomPlayer::leave() {
    driver_.background();
    driver_.moveClock(dice_.pick({0, 5, 59, 61, 600, 7200, 400'000}));
    if (dice_.oneIn(3))
        receiveMessage();
    driver_.foreground();
}

void RandomPlayer::restart() {
    driver_.restart(dice_.pick({0, 30, 3600}));
}

// Unlike leave, this can also turn the clock back. Half the time the same game returns to the new
// time, and half the time a fresh start meets it.
void RandomPlayer::changeClock() {
    driver_.background();
    driver_.moveClock(dice_.pick({-1, -3600, 3600, 86'400, 40'000'000}));
    if (dice_.oneIn(2))
        driver_.foreground();
    else
        driver_.restart();
}

void RandomPlayer::restoreFromCloud() {
    driver_.sendBytes(JavaMessage::CloudRestored, 0);
}

// Makes one attempt. The quit dialog is always answered with back, since a tap on its buttons
// could end the game. The draws let a popup or a lesson that does not yield to one way be tried in
// another on a later step.
void RandomPlayer::stepTowardsMine() {
    LessonFollower follower(driver_);
    if (shows(MainTag::QuitDialog) || (isPopupOpen() && dice_.oneIn(2)))
        driver_.back();
    else if (follower.isLessonRunning() && follower.awaitStep() && !dice_.oneIn(4))
        follower.followStep();
    else if (!isMineInView())
        tapButton();
    driver_.wait(0.5, kSlowFrameSeconds);
}

// A clear view is not enough: the two counters must also move, the options button be reachable and
// the floor table take touches. A failed test costs a step and is tried again. If the game ends on
// the way, the loop stops and the failure is thrown.
void RandomPlayer::returnToMine() {
    for (int step = 0; step < kMostStepsToMine && driver_.isRunning(); ++step) {
        const auto ticks = [] { return std::pair(game().fullSaveCountdown, game().drillTickCount); };
        if (!isMineInView()) {
            stepTowardsMine();
            continue;
        }
        const auto before = ticks();
        driver_.wait(1.1, kSlowFrameSeconds);
        // The view is asked for again because something may have opened during the wait.
        if (isMineInView() && ticks().first != before.first && ticks().second != before.second &&
            reachableButton({HudButton::Options, "btn_option"}) &&
            GravensoleGame::getInstance()->floorTable->isTouchEnabled())
            return;
    }
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    throw Failure("no way back to the mine: " + Json::writeString(oneLine, reportState(driver_)));
}
