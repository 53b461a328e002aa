// The row of a drill part, a tool or an elevator: it is built, and then levelled up twenty times.
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/slot/BuildRow.h"
#include "popups/slot/HoldButton.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"

using namespace engine;

namespace {

using Kind = _popupKind;

// Rows of the tool list that reportLevel treats specially: the first ends a lesson, the second
// counts for a quest.
constexpr int kLessonTool = 0;
constexpr int kQuestTool = 1;

// Expects the ability as hGameData gives it. Tools and elevators are multiplied by kMiningScale
// here, for display, so a caller must not scale the value beforehand.
std::string abilityText(Kind kind, float ability) {
    switch (kind) {
    case Kind::DrillTail:
        return getCipher_asFloat(ability, 3);
    case Kind::Equip:
        return getCipher_asFloat(kMiningScale * ability, 2);
    case Kind::Elevator:
        return getCipher_asFloat(kMiningScale * ability, 3);
    default:
        return getCipher_asFloat(ability, 1);
    }
}

// The pips take consecutive tags from 500 on: pip 0 has 500 and pip 7 has 507. The next tag in
// SlotTag is 1000, which the range must not reach.
Id pipTag(int pip) {
    return toInt(SlotTag::FirstPip) + pip;
}

class PartRow final : public BuildRow {
    bool build() override;
    void setSlotInfo() override;
    void onButton(SlotCode code, Node* sender) override;
    void addSummary() override { addFigure(slotBg, icon(), abilityText(kind, cost.ability)); }

    const char* icon() const { return isDrillPart(kind) ? kPartRowPictures.drillPower : kPartRowPictures.digPower; }
    // A negative level from getLv counts as 0, so the lookups of price and ability get no level
    // below that.
    int level() const { return std::max(gameState().getLv(kind, index), 0); }
    std::string levelAbility() const { return abilityText(kind, gameData().getAbility(kind, index, level())); }
    void loadLevelPrice();

    void addOwned();
    void addLevelUpButton();
    void addWaitingSign();
    Skeleton* addPip(int pip, bool complete);
    void initUpgradeInfo();
    void updateUpgradeInfo();
    void resetUpgrade();

    void levelUp(bool held);
    void reportLevel();
    void reachTopLevel();

    // Empty on a row that has no level-up button, and the button is removed at the top level, so
    // onButton tests it before it levels up.
    Weak<HoldButton> hold_;
    Weak<MYLabelPerChar> priceLabel_, abilityLabel_, levelLabel_;
};

bool PartRow::build() {
    loadCost(gameData().partCost[getPopupPerCostKind(kind)][index]);
    // An unbuilt row advertises the ability at level 1, which addSummary shows. Owned rows read
    // the ability of their real level through levelAbility().
    cost.ability = gameData().getAbility(kind, index, 1);
    setSlotImg();
    setSlotInfo();
    return true;
}

// Picks one of three looks. With currentItem() at 3, rows 0 to 3 are owned; the next row shows the
// waiting sign while the kind's state is Leveling, and otherwise the row is drawn as unbuilt.
void PartRow::setSlotInfo() {
    addName(slotBg, localized(cost.nameText));
    if (index <= currentItem())
        addOwned();
    else if (index == nextRow() && gameState().getBuildState(kind) == BuildState::Leveling)
        addWaitingSign();
    else
        addUnbuilt();
}

// Replaces the building price in cost.cost with the price of the step up from the current level.
// levelUp() charges cost.cost, so this has to run again after each level gained.
void PartRow::loadLevelPrice() {
    cost.cost = gameData().getUpgradeCost(getPopupPerCostKind(kind), index, level());
    gameData().getBonusReckoning(BonusCard::LevelPrice, cost.cost);
}

void PartRow::addOwned() {
    if (index == currentItem())
        addEquipBadge();
    if (level() < kMaxItemLevel)
        addLevelUpButton();
    else
        addCompleteMark(slotBg);
    initUpgradeInfo();
}

void PartRow::addLevelUpButton() {
    loadLevelPrice();
    // The two codes tell onButton whether the step came from a held button or a single press,
    // which decides how levelUp() saves it.
    hold_ = HoldButton::addTo(slotBg, *this, {SlotCode::LevelUpHeld, SlotCode::LevelUp});
    addCaption(hold_->item(), Text::LevelUp);
    priceLabel_ = addPrice(hold_->item(), kPartRowPictures.coin, getReduceWord(cost.cost));
}

// This item is for sale only once the one before it has reached the top level.
void PartRow::addWaitingSign() {
    constexpr float kMargins = 20;
    Sprite* sign = addPicture(slotBg, kPartRowPictures.waitingSign, kRowButton);
    sign->setColor(kGrey);
    addPicture(sign, kPartRowPictures.topLevel, kUpperLine);
    // The sign names the item that still has to be finished, which is the current one, not the
    // item of this row.
    const Text owned = gameData().partCost[getPopupPerCostKind(kind)][currentItem()].nameText;
    addLabel(sign, "(" + localized(owned) + ")", at(0.5f, 0.3f), {.size = 27, .fitWidth = sign->width() - kMargins});
    setSlotPannelInfo(SlotPanel::Value);
}

// Pips stand 13 apart from a common start: pip 0 on it, pip 3 at 39 to the right. The tag lets
// resetUpgrade() find each pip again.
Skeleton* PartRow::addPip(int pip, bool complete) {
    constexpr float kPitch = 13;
    const Place place = at(0.27f, 0.55f).plus(kPitch * static_cast<float>(pip), 0);
    Skeleton* added = addSkeleton(slotBg, kLevelPipSkeleton, place, 0, pipTag(pip));
    added->setSkin(complete ? "yellow" : "green");
    return added;
}

void PartRow::initUpgradeInfo() {
    abilityLabel_ = addFigure(slotBg, icon(), levelAbility(), kFigureUnderGauge);
    addPicture(slotBg, kPartRowPictures.levelGauge, kRowGauge);
    levelLabel_ = addDigits(slotBg, Digits::Small, std::to_string(level()), at(0.24f, 0.55f), {.scale = 0.7f}, 0,
                            SlotTag::ItemLevel);
    // Level 3 draws pips 0, 1 and 2 in green. At the top level they are all drawn yellow at once,
    // and the limit keeps a higher level from adding pips beyond the gauge.
    for (int pip = 0; pip < std::min(level(), kMaxItemLevel); ++pip)
        addPip(pip, level() >= kMaxItemLevel);
}

// The new level must already be stored: the step from 4 to 5 adds pip 4, which is level() - 1. The
// labels are changed in place, so the row needs no rebuild for an ordinary step.
void PartRow::updateUpgradeInfo() {
    constexpr double kLastPipSeconds = 0.15;
    Skeleton* pip = addPip(level() - 1, false);
    pip->setAnimation("animation", false);
    if (level() >= kMaxItemLevel)
        runAfter(kLastPipSeconds, [this] { resetUpgrade(); });
    levelLabel_->setString(std::to_string(level()));
    abilityLabel_->setString(levelAbility());
}

// Only a row that stands alone lives to see this: a list is rebuilt at the top level.
void PartRow::resetUpgrade() {
    // Swaps each green pip for a yellow one under the same tag. A tag with no pip is skipped, so
    // no pip appears where none stood.
    for (int pip = 0; pip < kMaxItemLevel; ++pip)
        if (slotBg->removeChildByTag(pipTag(pip)))
            addPip(pip, true)->setAnimation("animation", false);
    playEffect(Sound::MaxLevel);
}

void PartRow::onButton(SlotCode code, Node* sender) {
    if (code != SlotCode::LevelUp && code != SlotCode::LevelUpHeld)
        BuildRow::onButton(code, sender);
    else if (hold_ && !pressOnlyEndsSpeech())
        levelUp(code == SlotCode::LevelUpHeld);
}

void PartRow::levelUp(bool held) {
    const Price price = Price::gold(cost.cost);
    // The level is tested first, so no gold is taken at the top. Saving is left to this method,
    // which does it through saveStep once the new level is stored. Either refusal also stops the
    // hold, or it would go on asking for steps.
    if (level() >= kMaxItemLevel || !payToSound(price, Sound::LevelUp, Refusal::Complain, PriceSaving::LeftToCaller)) {
        hold_->stop();
        return;
    }
    _propertyInfo& part = *gameState().getPropertyKindInfo(kind);
    part.nowLv = level() + 1;
    const bool atTop = part.nowLv == kMaxItemLevel;
    // setSlotInfo() shows the waiting sign on the next row while the state is Leveling. The state
    // therefore has to change before the save and before the list is reloaded, so that the next
    // item can be offered.
    if (atTop)
        part.state = BuildState::Buy;
    reportLevel();
    // The step that reaches the top is passed as not held, even under a held button, since the
    // hold ends with it.
    HoldButton::saveStep(held && !atTop, {hGameControl::getgameDataAsPopupKind(kind), _saveGameDataKind::MainQuest});

    updateUpgradeInfo();
    port<PopupPort>().resetInfo(kind, false);
    if (atTop) {
        reachTopLevel();
    } else {
        loadLevelPrice();
        priceLabel_->setString(getReduceWord(cost.cost));
    }
}

void PartRow::reportLevel() {
    hGameControl& game = gameState();
    if (kind != Kind::Equip)
        return;
    // A player who has found this button needs no lesson about it.
    if (index == kLessonTool && !std::exchange(game.tutorialDone[_tutorialKind::EquipAndElevator], true))
        game.gameData_Save(_saveGameDataKind::Tutorial, _tutorialKind::EquipAndElevator);
    if (index == kQuestTool)
        game.checkMainQuest(_questKind::LevelEquip, level(), false);
}

// The hold is stopped before its button is removed. The reload comes last because it rebuilds the
// list, and this row may be replaced by it.
void PartRow::reachTopLevel() {
    hold_->stop();
    hold_->removeFromParent();
    addCompleteMark(slotBg);
    reportToLesson();
    port<PopupPort>().reloadTable(kind, true);
}

} // namespace

popupSlotImg* makePartRow() {
    return make<PartRow>();
}
