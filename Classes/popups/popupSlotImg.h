// One row of a popup's list, or a row that a lesson shows alone. Each kind of row is a subclass in slot/.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "popups/Price.h"
#include "state/BalanceRecords.h"
#include "state/Ports.h"
#include "state/Sounds.h"

// A ruby pack's button carries its product number instead.
enum class SlotCode {
    Plain = 0, // the only button of its row
    ToggleLock = 36,
    SellTenth = 37,
    SellAll = 38,
    BuyResource = 39,
    Buy = 50, // also makes the item that has been paid for, and hires a miner
    TrainHeld = 51,
    Train = 52,
    LevelUpHeld = 53,
    LevelUp = 54,
    ExchangeHeld = 55,
    Exchange = 56,
    Video = 57,
    Finish = 58,
    ManagerLevelUp = 60,
    ManagerWork = 61,
};

// What stands beside a row's button: the item's value, what making it takes, or the build's countdown.
enum class SlotPanel { Value = 0, Needs = 1, Countdown = 2 };

// The slot values: an ordinary row, and one whose running build offers no video.
inline constexpr int kPlainSlot = 0;
inline constexpr int kSlotWithoutVideo = 1;

// It is placed by its centre. A row shows the state as it was when the row was built; a change of phase rebuilds it.
class popupSlotImg : public engine::Node, public ScheduleSlot, public ButtonHandler {
public:
    // Null when that row shows nothing.
    static popupSlotImg* createSlotImg(_popupKind kind, int index, int slotValue = kPlainSlot);

    // Called in tutorial mode when the row's action has done what the lesson asks. It may remove the row.
    void setCompleteListener(std::function<void()> listener) { completeListener = std::move(listener); }

    // Every row of that kind on stage, in a list or alone, is built again from the state as it stands.
    static void redrawRows(_popupKind kind);

    void ButtonCallback(engine::Node* sender) final;
    void checkSchedule() override {}
    _popupKind getSlotKind() const final { return kind; }
    int getSlotIndex() const final { return index; }

    // A lesson's row tests no price: it takes what the player has.
    bool tutorialMode = false;

protected:
    // Fills slotBg; false when there is nothing to show.
    virtual bool build() = 0;
    // All that a press saves reaches the disk in one write.
    virtual void onButton(SlotCode code, engine::Node* sender) = 0;

    void onEnter() override;
    void onExit() override;

    // The picture at the left, with its box and its planet badge.
    void setSlotImg();
    // After setSlotImg, in the rows of an item: its name, and what its phase calls for.
    virtual void setSlotInfo() {}
    // A row without a side panel adds nothing.
    virtual void setSlotPannelInfo(SlotPanel /*panel*/) {}
    // Has checkSchedule called every second while the row is on stage.
    void refreshEverySecond() { scheduled_ = true; }
    // Rebuilds the rows of this row's list, and so ends this row unless it stands alone.
    void reloadTable(bool moveToOffset);
    // Builds this row again in place, keeping its lesson's listener.
    void redraw();
    // A row that shows what is no longer so: its list is rebuilt, or, when it stands alone, the row itself.
    void redrawOutdated();
    void reportToLesson();

    // Whether the price may be taken; a player who is short finds the shop open.
    bool mayPay(Price price) const;
    enum class Refusal { Silent, Complain };
    // As mayPay; then, where it may, plays the press's sound and takes the price. A complaint is heard when it may not.
    bool payToSound(Price price, Sound sound, Refusal refusal, PriceSaving saving = PriceSaving::AtOnce) const;

    _popupKind kind = _popupKind::None;
    int index = 0;
    int slotValue = kPlainSlot;
    _costRelevant cost;
    engine::Weak<engine::Sprite> slotBg;
    engine::Weak<engine::MenuItem> mainButton; // a mission's reward button, the exchange button
    // A mission's row: the mission. A running build's row: the finish price last shown.
    int auxValue = 0;
    // A mission's reward.
    int64_t rewardRuby = 0;
    int64_t rewardCoin = 0;

private:
    bool initSlotImg(_popupKind rowKind, int rowIndex, int value);

    std::function<void()> completeListener;
    bool scheduled_ = false;
};
