#include "MyUtil/MYMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kRepeatTimer = "repeat";
constexpr double kHoldDelay = 0.5;
constexpr double kRepeatInterval = 0.03;

} // namespace

MYMenu::MYMenu(const std::vector<MenuItem*>& items) : Menu(items) {
    setTouchMode(TouchMode::Share);
}

void MYMenu::unSelect() {
    touching = false;
    unschedule(kRepeatTimer);
}

MenuItem* MYMenu::itemAt(Vec2 point) const {
    // While it repeats, the held item stays pressed wherever the finger goes.
    MenuItem* held = repeating ? selectedItem() : nullptr;
    return held && held->isVisible() && held->isEnabled() ? held : Menu::itemAt(point);
}

void MYMenu::onTouchBegan(const Touch& touch) {
    Menu::onTouchBegan(touch);
    touching = true;
    if (holdCallback)
        repeatAfter(kHoldDelay);
}

void MYMenu::repeatAfter(double seconds) {
    scheduleOnce(kRepeatTimer, seconds, [this] {
        // A button that was hidden, or that the finger slid off before it began, must not spend the player's gold.
        if (!touching || !isShown() || !selectedItem())
            return;
        repeatAfter(kRepeatInterval);
        repeating = true;
        const Callback callback = holdCallback;
        callback(this);
    });
}

void MYMenu::finishTouch() {
    unSelect();
    if (const Callback callback = endCallback)
        callback(this);
    repeating = false;
}

void MYMenu::onTouchEnded(const Touch& touch) {
    finishTouch();
    Menu::onTouchEnded(touch);
}

void MYMenu::onTouchCancelled(const Touch& touch) {
    finishTouch();
    Menu::onTouchCancelled(touch);
}
