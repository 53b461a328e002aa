#include "popups/slot/HoldButton.h"

#include "popups/slot/RowKit.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kLongestTapTravel = 30;
constexpr double kPauseBeforeWrite = 0.2;

// The button whose row has just gone from under the finger. It ends with the frame unless a new row takes it.
Weak<HoldButton> orphan;

} // namespace

HoldButton::HoldButton(MenuItem* item, const ScheduleSlot& row, Codes codes)
    : MYMenu({item}), item_(item), rowKind_(row.getSlotKind()), rowIndex_(row.getSlotIndex()), codes_(codes) {
    settouchCallback([this](MYMenu*) { takeHeldStep(); });
    settouchCallback_End([this](MYMenu*) { finishHold(); });
}

HoldButton* HoldButton::addTo(Node* background, const ScheduleSlot& row, Codes codes) {
    HoldButton* button = orphan;
    if (button && button->underFinger_ && button->rowKind_ == row.getSlotKind() &&
        button->rowIndex_ == row.getSlotIndex()) {
        orphan = nullptr;
        button->item_->removeAllChildren();
        setButtonPicture(button->item_, kPriceButtonPicture);
        button->item_->setPressed(true);
    } else {
        button = make<HoldButton>(makeButton(kPriceButtonPicture, codes.released), row, codes);
    }
    return addAt(background, button, kRowButton, 0, SlotTag::HoldMenu);
}

void HoldButton::saveStep(bool held, std::initializer_list<SaveItem> bought) {
    hGameControl& game = gameState();
    game.stageProgress(bought);
    if (held)
        game.stageProgress({_saveGameDataKind::Coin});
    else
        game.gameData_Save(_saveGameDataKind::Coin);
}

void HoldButton::stop() {
    if (underFinger_)
        onTouchCancelled({});
}

void HoldButton::onTouchBegan(const Touch& touch) {
    underFinger_ = true;
    MYMenu::onTouchBegan(touch);
}

void HoldButton::onTouchMoved(const Touch& touch) {
    // The row travels with a finger that scrolls the list, so the finger never slides off the button.
    const Vec2 travel = touch.location - touch.start;
    if (!isRepeating() && std::max(std::abs(travel.x), std::abs(travel.y)) > kLongestTapTravel)
        stop();
    if (underFinger_)
        MYMenu::onTouchMoved(touch);
}

void HoldButton::onTouchEnded(const Touch& touch) {
    if (underFinger_)
        MYMenu::onTouchEnded(touch);
}

void HoldButton::onExit() {
    if (!underFinger_ || !hGameControl::isInstance())
        return;
    writeHeldSteps();
    holdUntilFrameEnd(this);
    orphan = this;
}

void HoldButton::takeHeldStep() {
    stepsUnwritten_ = true;
    // The steps may cease while the finger stays, as when the popup is closed under it.
    scheduleOnce("write", kPauseBeforeWrite, [this] { writeHeldSteps(); });
    item_->setUserData(codes_.held);
    item_->activate();
    item_->setUserData(codes_.released);
}

void HoldButton::finishHold() {
    underFinger_ = false;
    writeHeldSteps();
}

void HoldButton::writeHeldSteps() {
    // Any write of the progress carries the staged steps along.
    if (std::exchange(stepsUnwritten_, false))
        gameState().gameData_Save(_saveGameDataKind::Coin);
}
