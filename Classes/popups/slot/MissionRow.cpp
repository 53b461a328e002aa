// The row of a mission, with the button that collects its reward.
#include "MyUtil/NumberFormat.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/hMissionManager.h"

using namespace engine;

namespace {

// Shows the mission that stands at this position in the manager's order, with a complete mark once
// it is finished and a reward button until then. build() stores the mission in auxValue, and
// mission() and state() read from there, so each check sees the mission's present state and not
// the one that was drawn. A press on a cleared mission sends the reward to the HUD, lifts the row
// out of its cell to shrink away, and then moves the mission on.
class MissionRow final : public popupSlotImg {
    bool build() override;
    void onButton(SlotCode code, Node* sender) override;

    Mission mission() const { return static_cast<Mission>(auxValue); }
    MissionState state() const { return hMissionManager::getInstance()->mission[mission()].state; }
    void addRewardButton();
    void shrinkAway();
};

bool MissionRow::build() {
    constexpr float kTextWidth = 400;
    const hMissionManager* missions = hMissionManager::getInstance();
    const Mission shown = missions->getIdxOrder(index);
    // No mission is left for this position, so the row is refused before anything is drawn.
    if (shown == Mission::None)
        return false;
    // Must be set before state() is first asked below. It also ties the row to this mission even
    // if the order changes later.
    auxValue = toInt(shown);
    addLabel(slotBg, missions->getMissionTitle(shown), at(0.04f, 0.8f),
             {.color = kNameColour, .anchor = kAnchorLeft, .fitWidth = kTextWidth});
    addDescription(slotBg, missions->getMissionText(shown), at(0.04f, 0.43f), {.box = {kTextWidth, 70}});
    if (state() == MissionState::Finished)
        addCompleteMark(slotBg);
    else
        addRewardButton();
    return true;
}

void MissionRow::addRewardButton() {
    const Reward reward = hMissionManager::getInstance()->getRewardMission(mission());
    // Kept in the row so that a press pays the amounts reckoned for this drawing.
    rewardRuby = reward.ruby;
    rewardCoin = reward.coin;
    mainButton =
        addScrollButton(slotBg, makeButton(kMissionRowPictures.button, SlotCode::Plain), kRowButton, kListBand);
    addPicture(mainButton, languagePicture(kRewardWordStem), kUpperLine);
    // Coins take the label when there are any; a reward of 0 coins and 5 rubies shows the 5 with
    // the ruby picture.
    MYLabelPerChar* amount = rewardCoin > 0 ? addPrice(mainButton, kMissionRowPictures.coin, getReduceWord(rewardCoin))
                                            : addPrice(mainButton, kMissionRowPictures.ruby, getReduceWord(rewardRuby));
    if (state() != MissionState::Cleared) {
        setButtonUsable(mainButton, false);
        amount->setLabelColor(kGrey);
    }
}

// The mission moves on in the same write as its reward, so nothing that happens to the row can pay it twice.
void MissionRow::onButton(SlotCode /*code*/, Node* /*sender*/) {
    // The state tells whether the reward is due, and the button tells whether this row has already
    // been pressed, which matters while the row is still shrinking.
    if (state() != MissionState::Cleared || !mainButton->isEnabled())
        return;
    mainButton->setEnabled(false);
    playEffect(Sound::MissionReward);
    // Measured before shrinkAway(), which gives the row another parent and starts to scale it.
    const Vec2 start = mainButton->worldPosition() + mainButton->size().at(-0.28f, -0.25f);
    shrinkAway();
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, start, rewardCoin, 1, true);
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, start, rewardRuby, 1, true);
    // Comes after shrinkAway(), so the row is already out of its cell when the mission changes.
    hMissionManager::getInstance()->setRewardComplet(mission());
}

// The row leaves its cell and lingers over the list, which is rebuilt beneath it.
void MissionRow::shrinkAway() {
    constexpr int kOverTheCells = 1;
    // Without a table the row stays where it is and skips the animation, but the reward is still
    // paid.
    Node* table = hPopupManager::getInstance()->getTable(kind);
    if (!table)
        return;
    // The position is converted into the table's own coordinates, so the row does not jump when
    // its parent changes.
    addAt(table, this, table->toLocal(worldPosition()), kOverTheCells);
    runAction(act::sequence(act::scaleTo(0.1, 1.1f), act::scaleTo(0.15, 0.05f), act::removeSelf()));
}

} // namespace

popupSlotImg* makeMissionRow() {
    return make<MissionRow>();
}
