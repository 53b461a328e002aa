// What moves a build from one phase to the next.
#include "mine/GravensoleGame.h"
#include "popups/Price.h"
#include "popups/hPopupManager.h"
#include "popups/slot/BuildRow.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"

using namespace engine;

namespace {

constexpr int kVideoSeconds = 1800;

// Names one build without its row, which may be long gone when a video ends.
struct Build {
    _popupKind kind;
    int row;
    _planetKind planet = gameState().nowPlanetKind;

    BuildState& state() const {
        return kind == _popupKind::SpaceBuild ? gameState().spaceDevInfo.state : record().state;
    }
    int& timeLeft() const {
        return kind == _popupKind::SpaceBuild ? gameState().spaceDevInfo.timeLeft : record().timeLeft;
    }
    _propertyInfo& record() const { return *gameState().getPropertyKindInfo(kind, planet); }
    int item() const { return gameState().getState(kind, StateField::Item, planet); }

    void save() const { gameState().gameData_Save(hGameControl::getgameDataAsPopupKind(kind), planet); }

    void shortenBy(int seconds) const {
        const hGameControl::SaveBatch batch(gameState());
        timeLeft() = std::max(timeLeft() - seconds, 0);
        gameState().checkComplete(kind, row, planet);
        save();
    }
};

} // namespace

bool BuildRow::pressOnlyEndsSpeech() const {
    return tutorialMode && GravensoleGame::isInstance() && !GravensoleGame::getInstance()->endTutorial_Speech();
}

// A row that shows another phase or another price than the one in force is drawn again before it takes a press.
bool BuildRow::isOutdated() const {
    return index != nextRow() || shownState_ != gameState().getBuildState(kind) ||
           (shownState_ == BuildState::Buy && cost.cost != goldInForce());
}

void BuildRow::onButton(SlotCode code, Node* sender) {
    sender->removeChildByTag(SlotTag::Pointer);
    if (pressOnlyEndsSpeech())
        return;
    if (isOutdated())
        redrawOutdated();
    else if (shownState_ == BuildState::Buy)
        buy();
    else if (shownState_ == BuildState::Make)
        make();
    else if (code == SlotCode::Finish)
        finishForRubies();
    else if (code == SlotCode::Video)
        requestVideo();
}

void BuildRow::buy() {
    if (!payToSound(Price::gold(cost.cost), Sound::Click, Refusal::Complain))
        return;
    Build{kind, index}.state() = BuildState::Make;
    saveAndRebuild();
}

void BuildRow::make() {
    playEffect(Sound::Click);
    if (tutorialMode)
        takeResources(cost);
    else if (!payResources(cost))
        return;
    const Build build{kind, index};
    build.state() = BuildState::Building;
    build.timeLeft() = std::max(cost.buildTime, 1); // only a running timer ends a build
    onBuildStarted();
    saveAndRebuild();
}

void BuildRow::finishForRubies() {
    playEffect(Sound::Click);
    const Price price = Price::rubies(auxValue);
    if (!mayPay(price))
        return;
    takePrice(price);
    const Build build{kind, index};
    build.shortenBy(build.timeLeft());
    saveAndRebuild();
}

void BuildRow::requestVideo() {
    playEffect(Sound::Click);
    const Build build{kind, index};
    hNetworkMessage::getInstance()->requestRewardedVideo([build, item = build.item()] {
        // The build may have ended by itself while the video ran.
        if (build.state() != BuildState::Building || build.item() != item)
            return;
        build.shortenBy(kVideoSeconds);
        port<PopupPort>().reloadTable(build.kind, false);
    });
    checkSchedule();
}

void BuildRow::saveAndRebuild() {
    Build{kind, index}.save();
    reportToLesson();
    reloadTable(false);
}
