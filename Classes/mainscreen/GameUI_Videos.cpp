// The rewarded-video buttons of the main screen, their rewards and their timers.
// A reward may come after this screen has been rebuilt, so none holds on to it: each goes through the port.
#include "mainscreen/GameUI.h"

#include "MyUtil/MYGauge.h"
#include "mainscreen/HudParts.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

// Nine videos from zero reach the limit below: 9 * 600 = 5400. At 5399 seconds one more can still
// be started, which leads to 5999.
constexpr int kSpeedVideoSeconds = 600;
constexpr int kMostSpeedSeconds = 5400; // from here on no further video is offered
constexpr int kRubyVideoRubies = 10;
constexpr int kRubyVideoWait = 600;
constexpr float kVideoButtonGap = 16;

constexpr int kTimerZ = 1;
constexpr DigitStyle kTimerStyle{.scale = 0.8f, .color = {77, 255, 245}, .spacing = -2};

// Each planet has its own remaining time; this is the one of the planet on screen.
int speedSecondsLeft() {
    const hGameControl& game = *hGameControl::getInstance();
    return game.speedX2Time[game.nowPlanetKind];
}

void showTimer(Node* button, HudTag tag, int seconds) {
    const std::string text = getTimerText(seconds, false);
    // An existing label just gets a new text. The callers take the timer away by removing the tag.
    if (auto* label = button->getChildByTag<MYLabelPerChar>(tag))
        label->setString(text);
    else
        addDigits(button, Digits::Small, text, kCentre, kTimerStyle, kTimerZ, tag);
}

} // namespace

void GameUI::addVideoButtons() {
    speedX2Button = makeButton("game/game_btn_adsviewspeed2.webp", HudButton::SpeedVideo);
    rubyVideoButton = makeButton("game/game_btn_adsviewruby.webp", HudButton::RubyVideo);
    Menu* column = addButtonColumn(this, {speedX2Button, rubyVideoButton}, kVideoButtonGap, kOrigin,
                                   MainZ::VideoButtons, MainTag::VideoButtons);
    // A greyed button still takes its tap, so that the tap does not open the floor behind it.
    const Size columnSize{speedX2Button->width(), 2 * speedX2Button->height() + kVideoButtonGap};
    // The -1 puts the tap area behind the two buttons, so a usable button still gets its own tap.
    column->addChild(makeTapArea(columnSize, kLockedButton), -1);
    placeVideoButtons(!hGameControl::getInstance()->isMainQuestOver());
    // Only the greying is needed here, as the buttons are made usable.
    if (!hNetworkMessage::getInstance()->rewardAdReady)
        setRewardAdBtn(false);
}

void GameUI::placeVideoButtons(bool belowQuestButton) {
    // The lower place leaves room for the quest button; the upper one is 50 below that button's
    // usual height.
    const float y = belowQuestButton ? 0.66f * kScreen.height - 15 : kQuestButtonHeight - 50;
    getChildByTag(MainTag::VideoButtons)->setPosition({kLeftColumn * kScreen.width, y});
}

void GameUI::setRewardAdBtn(bool enable) {
    const hGameControl& game = *hGameControl::getInstance();
    // Greying applies at once, but turning on spares a planet that has reached the limit of its
    // speed time.
    if (!enable || speedSecondsLeft() < kMostSpeedSeconds - 1)
        setButtonUsable(speedX2Button, enable);
    setButtonUsable(rubyVideoButton, enable);
    setButtonUsable(veinVideoButton, enable);
    // The booster's video comes back only while no booster is set for the current planet.
    if (!enable || game.boosterKind[game.nowPlanetKind] == BoosterKind::None)
        setButtonUsable(boosterVideoButton(), enable);
    setButtonUsable(hPopupManager::getInstance()->sellAllX2Btn, enable);
}

void GameUI::requestSpeedVideo() {
    // The planet is fixed when the video is asked for, so the time goes to it even if the player
    // has moved on before the reward comes.
    hNetworkMessage::getInstance()->requestRewardedVideo([planet = hGameControl::getInstance()->nowPlanetKind] {
        hGameControl& game = *hGameControl::getInstance();
        const hGameControl::SaveBatch batch(game, hGameControl::WriteOrder::OptionsFirst);
        game.speedX2Time[planet] += kSpeedVideoSeconds;
        game.gameData_Save(_saveGameDataKind::SpeedX2Time, kAllEntries);
        // Shows the time of the planet now on screen, which need not be the one that was rewarded.
        port<HudPort>().resetSpeedX2Time();
    });
}

void GameUI::requestRubyVideo() {
    // The button's look is not enough to go by: setRewardAdBtn turns it on without asking whether
    // the wait still runs.
    if (hGameControl::getInstance()->rubyDelayTime > 0)
        return;
    // The position is copied now, because the button may be gone when the reward comes.
    hNetworkMessage::getInstance()->requestRewardedVideo([from = rubyVideoButton->worldPosition()] {
        hGameControl& game = *hGameControl::getInstance();
        const hGameControl::SaveBatch batch(game);
        // The wait is set before the timer is refreshed below, so the countdown starts from the
        // full 600 seconds.
        game.rubyDelayTime = kRubyVideoWait;
        game.gameData_Save(_saveGameDataKind::RubyDelayTime, kRubyVideoWait);
        port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, from, kRubyVideoRubies, kRubyVideoRubies, true);
        port<HudPort>().resetRubyDelayTime();
    });
}

void GameUI::requestVeinVideo() {
    hNetworkMessage::getInstance()->requestRewardedVideo([] {
        hGameControl& game = *hGameControl::getInstance();
        // Unlike the speed video, this one looks up the planet when the reward comes, not when the
        // video was asked for.
        const VeinKind kind = hEventManager::getInstance()->veinInfo[game.nowPlanetKind].veinKind;
        game.setPercent(-static_cast<float>(hEventManager::getADSubPer(kind)));
        // The refresh comes before the save. If it finds the disturbance over, it removes it and
        // pays, and the save then writes the state after that.
        port<HudPort>().resetVeinBtn(kCurrentPlanet);
        game.gameData_Save(_saveGameDataKind::Vein, game.nowPlanetKind);
    });
}

void GameUI::resetSpeedX2Time() {
    const int seconds = speedSecondsLeft();
    // Also with no time left: the planet just left may have been at the limit.
    setButtonUsable(speedX2Button, seconds < kMostSpeedSeconds && hNetworkMessage::getInstance()->rewardAdReady);
    if (seconds > 0)
        showTimer(speedX2Button, HudTag::SpeedTimer, seconds);
    else
        speedX2Button->removeChildByTag(HudTag::SpeedTimer);
}

void GameUI::resetRubyDelayTime() {
    const int seconds = hGameControl::getInstance()->countDownRubyDelay();
    if (seconds == kNoTimer) {
        // The button is turned on only in the call that takes the timer away. Later calls leave it
        // alone, so one that was greyed for lack of a video stays grey.
        if (rubyVideoButton->removeChildByTag(HudTag::RubyTimer))
            setButtonUsable(rubyVideoButton, true);
        return;
    }
    // Must run before showTimer, which creates the label that this test looks for.
    if (!rubyVideoButton->hasChild(HudTag::RubyTimer))
        setButtonUsable(rubyVideoButton, false);
    showTimer(rubyVideoButton, HudTag::RubyTimer, seconds);
}
