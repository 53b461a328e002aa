// Taking what the game hands out: quest and mission rewards, floor events, the space search, the mini-game.
#include "engine/scene/Director.h"
#include "mine/GravensoleGame.h"
#include "mine/HeadquarterLayer.h"
#include "mine/TunnelLayer.h"
#include "mine/miniGameLayer.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "shell/Screens.h"
#include "state/MainTags.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"
#include "tools/playthrough/Finding.h"
#include "tools/playthrough/Player.h"

#include <algorithm>

namespace {

constexpr double kEventsEverySeconds = 20;
// Caps the taps on each kind of floor event, not only on meteors, so that a button that stays
// can't hold the player for ever.
constexpr int kMostMeteorHits = 40;
constexpr double kMiniGameSeconds = 90;

bool anyMissionCleared() {
    const auto& missions = hMissionManager::getInstance()->mission;
    return std::ranges::any_of(missions, [](const auto& m) { return m.state == MissionState::Cleared; });
}

} // namespace

// Quest and missions are looked at on every call, the floors and the space search at most once in
// 20 seconds of play, since the search scrolls the view away and back.
void Player::claim() {
    claimQuest();
    claimMissions();
    if (playSeconds() >= nextEvents_) {
        nextEvents_ = playSeconds() + kEventsEverySeconds;
        clearFloorEvents();
        collectSearch();
    }
    moveToNewestPlanet();
}

void Player::claimQuest() {
    if (!game().isQuestStepDone())
        return;
    // The reward button may not be in reach yet; tapping the quest itself is tried first to bring
    // it up.
    if (!reachableButton(HudButton::QuestReward)) {
        tap(HudButton::MainQuest);
        settle(0.5);
    }
    // A button can be reachable and still disabled. Without a tap nothing is counted as done, so
    // the time towards being stuck runs on.
    if (const auto button = reachableButton(HudButton::QuestReward); button && button->enabled) {
        driver_.tap(button->rect.centre());
        acted();
        settle(0.5);
    }
}

void Player::claimMissions() {
    if (!game().tutorialDone[_tutorialKind::Missions] || !anyMissionCleared())
        return;
    if (!openBottom(HudButton::Mission))
        return;
    // Each turn claims one reward or scrolls once, so eight turns cover both together. What is
    // left waits for a later call.
    for (int scroll = 0; scroll < 8 && anyMissionCleared(); ++scroll) {
        bool tapped = false;
        for (const ScreenNode& button : findButtons(SlotCode::Plain))
            if (button.reachable && button.enabled && liesIn<popupSlotImg>(button)) {
                press(button, 0.5);
                tapped = true;
                // The press may have changed the list, so the remaining records are dropped and
                // the buttons looked up afresh.
                break;
            }
        // Dragging upwards, from y 300 to y 900, brings the lower rows into view.
        if (!tapped)
            driver_.drag({360, 300}, {360, 900}, 0.3);
        settle(0.5);
    }
    closePopups();
}

// Chests, debris and meteors lie on the floors in view; the view follows the drill.
void Player::clearFloorEvents() {
    if (!hEventManager::getInstance()->isEventPlanet() || !hPopupManager::getInstance()->popupStack.empty())
        return;
    for (const FloorButton kind : {FloorButton::Chest, FloorButton::Debris, FloorButton::Meteor}) {
        for (int hit = 0; hit < kMostMeteorHits; ++hit) {
            // Looked up again after each tap: a meteor may need several hits, and the next button
            // of the kind may lie elsewhere.
            const auto button = buttonIn<TunnelLayer>(toInt(kind));
            if (!button)
                break;
            press(*button, 0.1);
        }
    }
}

void Player::collectSearch() {
    const hGameControl& state = game();
    // The remaining time is that of the current planet, but the shuttle is looked for on the start
    // planet wherever the player is.
    if (state.spaceSearchRemaindTime[state.nowPlanetKind] > 0 ||
        !state.buildingMarking[kStartPlanet][_buildingKind::Shuttle])
        return;
    tap(HudButton::ScrollToSurface);
    settle(1);
    if (const auto button = buttonIn<HeadquarterLayer>(toInt(SurfaceButton::SearchReward))) {
        driver_.tap(button->rect.centre());
        acted();
        settle(1);
    }
    // Scrolls back even if no reward was found, because clearFloorEvents needs the drill's floors
    // in view.
    tap(HudButton::ScrollToDrill);
    settle(1);
}

// Hammers at a steady beat until the run ends, then leaves.
void Player::playMiniGame() {
    constexpr double kBeat = 0.2;
    // At 0.2 seconds a beat, 90 seconds allow 450 beats. The Retry button shows that the run is
    // over and ends the loop early.
    for (int beat = 0; beat * kBeat < kMiniGameSeconds; ++beat) {
        if (buttonIn<miniGameLayer>(toInt(MiniGameButton::Retry)))
            break;
        if (const auto hammer = buttonIn<miniGameLayer>(toInt(MiniGameButton::Hammer)))
            driver_.tap(hammer->rect.centre());
        settle(kBeat);
    }
    if (const auto exit = buttonIn<miniGameLayer>(toInt(MiniGameButton::Exit)))
        driver_.tap(exit->rect.centre());
    else
        driver_.back();
    // The whole run counts as one act, noted at its end.
    acted();
    settle(0.5);
}

// A new planet is where the money is: the player moves there as soon as it opens.
void Player::moveToNewestPlanet() {
    // The last open planet in kPlanetOrder wins, so the order of that list decides what counts as
    // newest.
    _planetKind newest = kStartPlanet;
    for (const _planetKind planet : kPlanetOrder)
        if (game().isPlanetOpen(planet))
            newest = planet;
    if (newest == game().nowPlanetKind || !hPopupManager::getInstance()->popupStack.empty())
        return;
    if (!reachableButton(planetButtonCode(newest))) {
        tap(HudButton::PlanetList);
        settle(0.5);
    }
    // Only a tap that found its button is followed by the wait for the planet to change; otherwise
    // a later claim tries again.
    if (tap(planetButtonCode(newest))) {
        acted();
        driver_.waitUntil([newest] { return game().nowPlanetKind == newest; }, 10);
        settle(1);
    }
}
