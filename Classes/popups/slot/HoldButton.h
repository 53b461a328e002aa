// The button of a row that takes step after step while it is held: levelling up, training and exchanging.
#pragma once

#include "MyUtil/MYMenu.h"
#include "popups/popupSlotImg.h"
#include "state/hGameControl.h"

// It presses its item with the held code at each repeat, and with the released code when the finger lifts. However a
// hold ends, the steps that it bought are written then.
class HoldButton final : public MYMenu {
public:
    struct Codes {
        SlotCode held;
        SlotCode released;
    };

    HoldButton(engine::MenuItem* item, const ScheduleSlot& row, Codes codes);

    // Adds one with a bare face. A row that is rebuilt under the finger gets the button of the row that it replaces,
    // so that the hold goes on.
    static HoldButton* addTo(engine::Node* background, const ScheduleSlot& row, Codes codes);

    engine::MenuItem* item() const { return item_; }
    // Saves the gold and what one step has bought with it; a held step only joins the next write.
    static void saveStep(bool held, std::initializer_list<SaveItem> bought);
    // Nothing more is bought by this touch, not even by its release.
    void stop();

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void takeHeldStep();
    void finishHold();
    void writeHeldSteps();

    engine::Weak<engine::MenuItem> item_;
    _popupKind rowKind_;
    int rowIndex_;
    Codes codes_;
    bool underFinger_ = false;
    bool stepsUnwritten_ = false;
};
