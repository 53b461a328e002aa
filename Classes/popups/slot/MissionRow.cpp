// The row of a mission, with the button that collects its reward.
#include "MyUtil/NumberFormat.h"
#include "popups/hPopupManager.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/hMissionManager.h"

using namespace engine;

namespace {

class MissionRow final : public popupSlotImg {
    bool build() override;
    void onButton(SlotCode code, Node* sender) override;

    MissionState state() const { return hMissionManager::getInstance()->mission[mission_].state; }
    void addRewardButton();
    void shrinkAway();

    Mission mission_ = Mission::None;
    Reward reward_;
    Weak<MenuItem> button_;
};

bool MissionRow::build() {
    constexpr float kTextWidth = 400;
    const hMissionManager* missions = hMissionManager::getInstance();
    mission_ = missions->getIdxOrder(index);
    if (mission_ == Mission::None)
        return false;
    addLabel(slotBg, missions->getMissionTitle(mission_), at(0.04f, 0.8f),
             {.color = kNameColour, .anchor = kAnchorLeft, .fitWidth = kTextWidth});
    addDescription(slotBg, missions->getMissionText(mission_), 0.04f, {.box = {kTextWidth, 70}});
    if (state() == MissionState::Finished)
        addCompleteMark(slotBg);
    else
        addRewardButton();
    return true;
}

void MissionRow::addRewardButton() {
    reward_ = hMissionManager::getInstance()->getRewardMission(mission_);
    button_ = addScrollButton(slotBg, makeButton(kPriceButtonPicture, SlotCode::Plain), kRowButton, kListBand);
    addPicture(button_, languagePicture("game/ingame_popup_txt_reward"), kUpperLine);
    MYLabelPerChar* amount = reward_.coin > 0 ? addPrice(button_, kSmallCoinPicture, getReduceWord(reward_.coin))
                                              : addPrice(button_, kSmallRubyPicture, getReduceWord(reward_.ruby));
    if (state() != MissionState::Cleared) {
        setButtonUsable(button_, false);
        amount->setLabelColor(kGrey);
    }
}

// The mission moves on in the same write as its reward, so nothing that happens to the row can pay it twice.
void MissionRow::onButton(SlotCode /*code*/, Node* /*sender*/) {
    if (state() != MissionState::Cleared || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    playEffect(Sound::MissionReward);
    const Vec2 start = button_->worldPosition() + button_->size().at(-0.28f, -0.25f);
    shrinkAway();
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, start, reward_.coin, 1, true);
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, start, reward_.ruby, 1, true);
    hMissionManager::getInstance()->setRewardComplet(mission_);
}

// The row leaves its cell and lingers over the list, which is rebuilt beneath it.
void MissionRow::shrinkAway() {
    constexpr int kOverTheCells = 1;
    Node* table = hPopupManager::getInstance()->getTable(kind);
    if (!table)
        return;
    addAt(table, this, table->toLocal(worldPosition()), kOverTheCells);
    runAction(act::sequence(act::scaleTo(0.1, 1.1f), act::scaleTo(0.15, 0.05f), act::removeSelf()));
}

} // namespace

popupSlotImg* makeMissionRow() {
    return make<MissionRow>();
}
