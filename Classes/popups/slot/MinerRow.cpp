// The row of a miner, who is hired once and then trained level after level.
#include "MyUtil/MYGauge.h"
#include "MyUtil/Miners.h"
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/slot/HoldButton.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Draws a miner as a candidate or as a hired hand, depending on how the row's index compares with
// the number of miners. Hiring creates the record and reloads the tables. Training leaves the row
// standing and rewrites its labels through updateUnitInfo(), so the button stays under a finger
// that holds it. Each training step takes gold, draws a gain of experience, raises either the
// experience or the level, saves through HoldButton::saveStep() and plays a burst over the gauge.
constexpr Color kMinerColour{162, 255, 166};
constexpr int kQuestMiner = 1;
constexpr int kOverTheGauge = 10;

// A miner needs this much experience, and one more for each level, to leave a level.
constexpr int kExpToLeaveLevelZero = 50;

// Level 0 needs 50 and level 7 needs 57. train() moves on as soon as this is reached, so the
// experience it stores stays below it.
constexpr int expToLeave(int level) {
    return level + kExpToLeaveLevelZero;
}

// The two rarest gains of experience jump higher, grow larger and stay longer.
struct BurstLook {
    float jump = 10;
    float growth = 0;
    float linger = 0;
    Color colour = kWhite;
};

// The gains are matched exactly and not as thresholds: a gain of 6 would get the ordinary look.
BurstLook burstLook(int gain) {
    constexpr int kLargeGain = 5;
    constexpr int kHugeGain = 10;
    if (gain == kHugeGain)
        return {25, 0.5f, 0.25f, kYellow};
    if (gain == kLargeGain)
        return {22, 0.2f, 0.1f, {125, 125, 0}};
    return {};
}

// Grows to `scale` with a wobble.
Action popTo(float scale) {
    // For a scale of 1.3 it passes through 1.4, 1.2 and 1.35 before it settles, 0.4 seconds in
    // all.
    return act::sequence(act::scaleTo(0.1, scale + 0.1f), act::scaleTo(0.1, scale - 0.1f),
                         act::scaleTo(0.1, scale + 0.05f), act::scaleTo(0.1, scale));
}

Sprite* addBurst(Node* gauge, const char* picture) {
    Sprite* burst = addPicture(gauge, picture, kOrigin, kOverTheGauge);
    // Starts tiny because both callers let popTo() grow it.
    burst->setScale(0.1f);
    return burst;
}

void showLevelUp(Node* gauge) {
    Sprite* burst = addBurst(gauge, kMinerRowPictures.levelUpBurst);
    // Runs alongside the wobble below, which takes 0.4 seconds and so is over before the burst
    // removes itself after 0.95.
    burst->runAction(act::sequence(act::moveBy(0.7, {0, 45}), act::fadeOut(0.25), act::removeSelf()));
    burst->runAction(popTo(1.3f));
}

void showGain(Node* gauge, int gain) {
    const BurstLook look = burstLook(gain);
    Sprite* burst = addBurst(gauge, kMinerRowPictures.experienceBurst);
    // A gain of 1 shows the bare burst; larger ones move it left to make room for the factor
    // beside it.
    if (gain > 1) {
        burst->setX(-0.1f * gauge->width());
        MYLabelPerChar* factor = addDigits(burst, Digits::Large, fmt::format("X {}", gain), at(1, 0.4f),
                                           {.scale = 0.7f, .color = look.colour, .anchor = kAnchorLeft});
        factor->runAfter(look.linger + 0.4, [factor] { factor->setFadeOut(0.2f); });
    }
    burst->runAction(act::sequence(act::jumpBy(0.6, {0, 40}, look.jump, 1), act::removeSelf()));
    burst->runAction(act::sequence(popTo(1 + look.growth), act::fadeOut(look.linger + 0.2)));
}

class MinerRow final : public popupSlotImg {
    bool build() override;
    void setSlotInfo() override;
    void onButton(SlotCode code, Node* sender) override;

    // A reference into the game state, looked up at each call, so it follows the current planet
    // and writes take effect directly.
    _unitInfo& miner() const { return gameState().unitInfo[gameState().nowPlanetKind][index]; }
    Price price() const { return Price::gold(gameData().getPayment(index, miner().level)); }
    SaveItem saveItem() const { return {_saveGameDataKind::UnitInfo, index}; }

    void addCandidate();
    void initUnitInfo();
    void updateUnitInfo();

    void hire();
    void train(bool held);
    void gainLevel();

    Weak<HoldButton> hold_;
    Weak<MYGauge> gauge_;
    Weak<MYLabelPerChar> levelLabel_, powerLabel_, priceLabel_;
};

bool MinerRow::build() {
    setSlotImg();
    setSlotInfo();
    return true;
}

void MinerRow::setSlotInfo() {
    // Miners are hired in row order, so the count is also the index of the next one. With 3 hired,
    // rows 0 to 2 can be trained, row 3 offers to hire and rows from 4 on are locked.
    if (index < gameState().getUnitNum())
        initUnitInfo();
    else
        addCandidate();
}

void MinerRow::addCandidate() {
    addLabel(slotBg, minerName(minerPicture(gameState().nowPlanetKind, index)), kRowName,
             {.size = 22, .anchor = kAnchorLeft, .fitWidth = kNameWidth});
    addFigure(slotBg, kMinerRowPictures.digPower, getCipher_asInt(hGameData::getStatus(index, 0)));
    if (index > gameState().getUnitNum()) {
        addLock(slotBg);
        return;
    }
    MenuItem* button = addButton(slotBg, kMinerRowPictures.buyButton, SlotCode::Buy, kRowButton);
    addCaption(button, Text::Hire, 27);
    addPrice(button, kMinerRowPictures.coin, getReduceWord(price().amount));
}

void MinerRow::initUnitInfo() {
    addPicture(slotBg, kMinerRowPictures.level, kRowName)->setAnchor(kAnchorLeft);
    levelLabel_ = addDigits(slotBg, Digits::Small, "", kRowName.plus(35, 0),
                            {.color = kMinerColour, .anchor = kAnchorLeft}, 0, SlotTag::MinerLevel);

    addPicture(slotBg, kMinerRowPictures.gauge, kRowGauge);
    gauge_ =
        addAt(slotBg,
              MYGauge::createwithFileName(kMinerRowPictures.gaugeEmpty, kMinerRowPictures.gaugeFull, kFullGauge, true),
              at(0.452f, 0.55f), 0, SlotTag::ExpGauge);
    gauge_->setLabel(addDigits(gauge_, Digits::Small, "", kOrigin, {.scale = 0.7f, .color = kMinerColour}));
    powerLabel_ = addFigure(slotBg, kMinerRowPictures.digPower, "", kFigureUnderGauge);

    // The button comes with a bare face even when it is taken over from the row before, so the
    // caption and the price are added each time.
    hold_ = HoldButton::addTo(slotBg, *this, {SlotCode::TrainHeld, SlotCode::Train});
    addCaption(hold_->item(), Text::LevelUp);
    priceLabel_ = addPrice(hold_->item(), kMinerRowPictures.coin, "");
    // Fills the labels and the gauge, which were created empty above, and so has to come last.
    updateUnitInfo();
}

void MinerRow::updateUnitInfo() {
    // Copies the record and binds its members by position, so a member added to _unitInfo or moved
    // within it has to be followed here.
    const auto [level, exp] = miner();
    levelLabel_->setString(std::to_string(level + 1));
    gauge_->setLabelText(fmt::format("{}/{}", exp, expToLeave(level)));
    // Divided as floats, since whole numbers would give 0 for any unfinished level. 25 of 50 fills
    // half of the gauge.
    gauge_->setPercentage(static_cast<float>(exp) / static_cast<float>(expToLeave(level)) * kFullGauge);
    powerLabel_->setString(std::to_string(hGameData::getStatus(index, level)));
    priceLabel_->setString(getReduceWord(price().amount));
}

void MinerRow::onButton(SlotCode code, Node* /*sender*/) {
    // Only a hired miner's row creates the hold button, so its presence tells training from
    // hiring.
    if (hold_)
        train(code == SlotCode::TrainHeld);
    else
        hire();
}

void MinerRow::hire() {
    hGameControl& game = gameState();
    // The index is compared before paying, so a row that is no longer next in line takes no gold.
    if (index != game.getUnitNum() || !payToSound(price(), Sound::Click, Refusal::Silent))
        return;
    // Replaces the whole record, so no earlier experience is carried into the new miner.
    miner() = {.level = 0};
    if (game.nowPlanetKind == kStartPlanet && index == kQuestMiner)
        game.checkMainQuest(_questKind::HireMiner, 1, false);
    game.gameDatas_Save({saveItem(), _saveGameDataKind::MainQuest});

    port<PopupPort>().resetUnitInfo(true);
    reloadTable(true);
    port<MinePort>().reloadFloorTable();
    port<BridgePort>().setAchievementRecode(_achieveType::MinerHired);
}

void MinerRow::train(bool held) {
    // The gold is not saved here, because each way through the rest of the method ends in
    // saveStep(), which saves it with the miner.
    if (!payToSound(price(), Sound::TrainMiner, Refusal::Silent, PriceSaving::LeftToCaller)) {
        // Ends the hold at the first step that cannot be paid, and the release then buys nothing
        // either.
        hold_->stop();
        return;
    }
    const int gain = hGameData::getAddExp();
    // At level 0 with 44 experience, a gain of 5 stays in the level at 49. With 48 it makes 53,
    // which reaches 50 and goes to gainLevel().
    if (miner().exp + gain >= expToLeave(miner().level)) {
        gainLevel();
        return;
    }
    miner().exp += gain;
    HoldButton::saveStep(held, {saveItem()});
    updateUnitInfo();
    showGain(gauge_, gain);
}

// Experience beyond the level is dropped.
void MinerRow::gainLevel() {
    miner() = {.level = miner().level + 1};
    gameState().checkMainQuest(_questKind::TrainMiner, 1, true);
    // Passed as not held even in the middle of a hold, so a new level is written at once, together
    // with steps staged before it.
    HoldButton::saveStep(false, {saveItem(), _saveGameDataKind::MainQuest});
    updateUnitInfo();
    showLevelUp(gauge_);
    port<PopupPort>().resetUnitInfo(false);
    // Outside the tutorial the row stays in place and a hold runs on into the next level.
    if (!tutorialMode)
        return;
    // Has to come before the reload: a button still under the finger would be handed to the new
    // row and go on training.
    hold_->stop();
    reportToLesson();
    port<PopupPort>().reloadTable(kind, true);
}

} // namespace

popupSlotImg* makeMinerRow() {
    return make<MinerRow>();
}
