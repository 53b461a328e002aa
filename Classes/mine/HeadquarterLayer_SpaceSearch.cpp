// The countdown of the shuttle's exploration, and the collecting of its reward.
#include "mine/HeadquarterLayer.h"

#include "MyUtil/MYGauge.h"
#include "mine/GravensoleGame.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLandingSeconds = 2;
constexpr int kRewardZ = 1;
constexpr Color kRewardCaptionColor{157, 10, 10};

// Returns a reference into the current planet's own slot, so collectSpaceSearch restarts the
// countdown by assigning to the call. Nothing here counts down; this code only reads the value and
// resets it.
int& searchSecondsLeft() {
    hGameControl& game = *hGameControl::getInstance();
    return game.spaceSearchRemaindTime[game.nowPlanetKind];
}

// The stored value may run below zero, which refreshSpaceSearch also allows for; -3 is shown as
// zero.
std::string countdownText() {
    return getTimerText(std::max(searchSecondsLeft(), 0), true);
}

void saveSearchTime() {
    hGameControl& game = *hGameControl::getInstance();
    game.gameData_Save(_saveGameDataKind::SpaceSearchTime, game.nowPlanetKind);
}

void addRewardButton(Node* panel) {
    MenuItem* button = addButton(panel, "game/ingame_spaceexplore_btn_reward.webp", SurfaceButton::SearchReward,
                                 at(0.5f, 0.37f), kRewardZ, SurfaceTag::SearchReward);
    addLabel(button, Text::Collect, kCentre,
             {.size = 27, .color = kRewardCaptionColor, .fitWidth = button->width() - 10});
}

} // namespace

void HeadquarterLayer::setSpaceSearch() {
    // Dropping the old panel first keeps repeated calls from stacking panels. A reward button goes
    // with it, being its child, and the next refresh puts it back if the time is still up.
    topBackground->removeChildByTag(SurfaceTag::SearchPanel);
    Sprite* panel = addPicture(topBackground, "game/ingame_spaceexplore_panel.webp", kScreen.at(0.165f, 0.089f), 0,
                               SurfaceTag::SearchPanel);
    addDigits(panel, Digits::Small, countdownText(), at(0.52f, 0.35f), {}, 0, SurfaceTag::SearchTime);
}

void HeadquarterLayer::refreshSpaceSearch() {
    Node* panel = topBackground->getChildByTag(SurfaceTag::SearchPanel);
    if (!panel)
        return;
    panel->getChildByTag<MYLabelPerChar>(SurfaceTag::SearchTime)->setString(countdownText());
    // The exact match starts the landing at 2 only: at 1 just the text changes, and from 0 down
    // the reward button is due.
    if (searchSecondsLeft() == kLandingSeconds) {
        setBuilding(_buildingKind::Launcher, _buildType::ShuttleArriving);
    } else if (searchSecondsLeft() <= 0 && !panel->hasChild(SurfaceTag::SearchReward)) {
        // The hasChild test above makes the button and the save happen once, however many
        // refreshes follow at zero.
        addRewardButton(panel);
        saveSearchTime();
    }
}

void HeadquarterLayer::collectSpaceSearch() {
    hGameControl& game = *hGameControl::getInstance();
    // Lives until the function returns, so it spans both the saved time and the mission counter.
    const hGameControl::SaveBatch batch(game);
    GravensoleGame::getInstance()->OpenSpaceSearchPopup();
    topBackground->getChildByTag(SurfaceTag::SearchPanel)->removeChildByTag(SurfaceTag::SearchReward);
    // The new time has to be set before the refresh below, which would otherwise still find zero
    // and add the button that was just removed.
    searchSecondsLeft() = hGameData::getInstance()->getSpaceSearchTime(game.nowPlanetKind);
    saveSearchTime();
    refreshSpaceSearch();
    setBuilding_Delay(_buildingKind::Launcher, _buildType::ShuttleStarting);

    hMissionManager::getInstance()->raiseCounter(MissionCounter::SpaceSearches);
}
