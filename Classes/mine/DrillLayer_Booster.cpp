// The booster panel beside the drill, and the dispatcher of the drill's buttons.
#include "mine/DrillLayer.h"

#include "MyUtil/MYGauge.h"
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "mine/MineParts.h"
#include "mine/TunnelLayer.h"
#include "popups/Price.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

using Save = _saveGameDataKind;

enum class BoosterTag { Buttons = 16, Gauge = 17, VideoIcon = 23 };

constexpr int kBaseBoosterSeconds = 300;
constexpr int kRubyBoosterPrice = 100;
constexpr std::string_view kBoosterTimer = "booster";

hGameControl& game() {
    return *hGameControl::getInstance();
}

BoosterKind runningBooster() {
    return game().boosterKind[game().nowPlanetKind];
}

// Returns a reference into the current planet's entry, so callers write the countdown through it
// as well as read it. A switch of planet changes which entry is meant, so fetch it anew instead of
// keeping it.
int& secondsLeft() {
    return game().boosterTime[game().nowPlanetKind];
}

// Starts from 300 seconds and passes the local variable to the bonus calculation, which can change
// it in place before it is returned.
int boosterDuration() {
    int seconds = kBaseBoosterSeconds;
    hGameData::getInstance()->getBonusReckoning(BonusCard::BoosterTime, seconds);
    return seconds;
}

// Kind and time describe one booster, so both are written for the current planet in the same call.
void saveBooster() {
    game().gameDatas_Save({{Save::BoosterTime, game().nowPlanetKind}, {Save::BoosterKind, game().nowPlanetKind}});
}

// Holds on to no drill: a video's reward may come long after the one that asked for it is gone.
void grantBooster(BoosterKind kind) {
    // The batch lives to the end of the function, so the booster's save and whatever the quest
    // check saves fall within it.
    const hGameControl::SaveBatch batch(game(), hGameControl::WriteOrder::OptionsFirst);
    // Kind and time must be set before the drill is told, because startBooster() takes no argument
    // and reads both back from the game state.
    game().boosterKind[game().nowPlanetKind] = kind;
    secondsLeft() = boosterDuration();
    saveBooster();
    game().checkMainQuest(_questKind::UseBooster, 1, true);
    // getInstance() would build a whole main scene if there were none, so the check comes first.
    // Without a scene the booster is still granted and saved, and the next drill to be built shows
    // it.
    if (GravensoleGame::isInstance())
        GravensoleGame::getInstance()->setDrillTunnelLayer();
}

const char* statusPicture(BoosterKind kind) {
    if (kind == BoosterKind::None)
        return "game/ingame_drillbooster_textbox.webp";
    return kind == BoosterKind::RubyX4 ? "game/ingame_drillbooster_timegage_x4.webp"
                                       : "game/ingame_drillbooster_timegage_x2.webp";
}

} // namespace

// The panel hangs on drillButton, which therefore has to exist already. A drill built while a
// booster runs goes through startBooster(), as it needs its own one-second timer; otherwise the
// idle panel is enough.
void DrillLayer::initBooster() {
    boosterPanel = addPicture(drillButton, "game/ingame_drillbooster_panel.webp", at(1.22f, 0.5f));
    boosterBox = addPicture(boosterPanel, statusPicture(BoosterKind::None), at(0.5f, 1.2f));
    if (runningBooster() != BoosterKind::None)
        startBooster();
    else
        StandbyBooster();
}

// The flag has to be set before the buttons are rebuilt, because x4Price() reads it: the new label
// then shows and stores 0 instead of 100.
void DrillLayer::setTutorialMode() {
    tutorialMode = true;
    addBoosterButtons(runningBooster());
}

int DrillLayer::x4Price() const {
    return tutorialMode ? 0 : kRubyBoosterPrice;
}

void DrillLayer::StandbyBooster() {
    const BoosterKind kind = runningBooster();
    boosterBox->removeAllChildren();
    boosterBox->setPicture(statusPicture(kind));
    // The old gauge was a child of the box that has just been emptied. Clearing the pointer lets
    // checkBooster() see that there is none while no booster runs.
    boosterGauge = nullptr;
    if (kind == BoosterKind::None) {
        unschedule(kBoosterTimer);
        // Only on a change: a drill is built each time that it scrolls into view.
        if (std::exchange(secondsLeft(), kNoTimer) != kNoTimer)
            saveBooster();
    } else {
        // The full scale is the duration with the bonus included, the same value that
        // grantBooster() starts the countdown from. The seconds that are left are then set on it.
        boosterGauge = MYGauge::createwithFileName("game/ingame_drillbooster_timegage_empty.webp",
                                                   "game/ingame_drillbooster_timegage.webp",
                                                   static_cast<float>(boosterDuration()), true);
        boosterGauge->setEnableTimer(true, Align::Centre);
        boosterGauge->setSecPercentage(secondsLeft(), false);
        addAt(boosterBox, boosterGauge.get(), at(0.635f, 0.5f), 0, BoosterTag::Gauge);
    }
    addBoosterButtons(kind);
}

// Makes both buttons anew, so a change of price or of availability needs no update of the old
// ones. With no booster, x2 is usable if a video is ready, and so is x4. While x2 runs, x4 can
// still be bought over it; while x4 runs, both are off.
void DrillLayer::addBoosterButtons(BoosterKind running) {
    x2Button = makeButton("game/ingame_drillbooster_x2btn.webp", DrillButton::VideoBooster);
    addPicture(x2Button, kVideoPicture, at(0.5f, 0.35f), 0, BoosterTag::VideoIcon);
    setButtonUsable(x2Button, running == BoosterKind::None && hNetworkMessage::getInstance()->rewardAdReady);

    x4Button = makeButton("game/ingame_drillbooster_x4btn.webp", DrillButton::RubyBooster);
    addPicture(x4Button, kSmallRubyPicture, at(0.2f, 0.3f))->setScale(0.8f);
    x4PriceLabel = addAt(x4Button, MYLabelPerChar::create(getReduceWord(x4Price()), digitPictures, kShortNumberMap),
                         at(0.6f, 0.3f));
    // buyRubyBooster() charges this stored number, so the price paid is the one the label was
    // built with, even if tutorialMode changes later.
    x4PriceLabel->setUserData(x4Price());
    setButtonUsable(x4Button, running != BoosterKind::RubyX4);

    // The old row goes before the new one is added, since both bear the same tag.
    boosterPanel->removeChildByTag(BoosterTag::Buttons);
    addButtonRow(boosterPanel, {x2Button, x4Button}, 5, kCentre, 0, BoosterTag::Buttons);
}

void DrillLayer::startBooster() {
    // A player who has found the booster needs no lesson on it.
    if (!std::exchange(game().tutorialDone[_tutorialKind::Booster], true))
        game().gameData_Save(Save::Tutorial, _tutorialKind::Booster);
    playEffect(Sound::BoosterStart);
    StandbyBooster();
    // The fixed timer name lets StandbyBooster() cancel the timer once the planet has no booster.
    // The timer belongs to this layer, so each new drill has to start its own.
    if (runningBooster() != BoosterKind::None)
        schedule(kBoosterTimer, 1, [this] { checkBooster(); });
    // The floor is expected two levels up. A drill without a parent, or one whose grandparent is
    // no TunnelLayer, simply goes without the floor's effect.
    if (auto* floor = parent() ? dynamic_cast<TunnelLayer*>(parent()->parent()) : nullptr)
        floor->setBoosterEffect();
}

// Reads the countdown without lowering it. Below one second the whole panel is rebuilt from the
// planet's state; until then just the gauge moves.
void DrillLayer::checkBooster() {
    if (secondsLeft() < 1)
        StandbyBooster();
    else if (boosterGauge)
        boosterGauge->setSecPercentage(secondsLeft(), false);
}

void DrillLayer::buyRubyBooster() {
    // Payment and booster share one batch. If the payment fails, nothing is granted and the panel
    // stays as it was.
    const hGameControl::SaveBatch batch(game());
    if (pay(Price::rubies(x4PriceLabel->userData<int>())))
        grantBooster(BoosterKind::RubyX4);
}

void DrillLayer::setDrillCallback() {
    // The sample lies on the lesson's overlay, which no popup may open under.
    if (!tutorialMode)
        openPopupAfterLesson(_popupKind::DrillHead, _tutorialKind::DrillParts);
}

void DrillLayer::ButtonCallback(Node* sender) {
    switch (sender->userData<DrillButton>()) {
    case DrillButton::Drill:
        // Returns at once, so a press on the drill itself does not move the lesson on. The two
        // booster buttons break out of the switch and reach the step below.
        return setDrillCallback();
    case DrillButton::RubyBooster:
        buyRubyBooster();
        break;
    case DrillButton::VideoBooster:
        playEffect(Sound::Click);
        hNetworkMessage::getInstance()->requestRewardedVideo([] { grantBooster(BoosterKind::VideoX2); });
        break;
    }
    // The lesson moves on at the press: it waits neither for the video's reward nor for the
    // outcome of the payment.
    if (tutorialMode)
        GravensoleGame::getInstance()->nextTutorialStep();
}
