/*
 * Sorts out which touches belong to a row of buttons and which to the list around them. A touch is
 * taken only inside a band of heights, its start is remembered, and its end is passed on as a
 * press or as a cancel.
 */
#include "MyUtil/ScrollMenu.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kLongestTapTravel = 30;

} // namespace

ScrollMenu::ScrollMenu(const std::vector<MenuItem*>& items, TouchBand band)
    : Menu(items), bandTop(band.top), bandBottom(band.bottom) {
    setTouchMode(TouchMode::Share);
}

bool ScrollMenu::acceptsTouch(Vec2 point) const {
    return point.y >= bandBottom && point.y <= bandTop && Menu::acceptsTouch(point);
}

void ScrollMenu::onTouchBegan(const Touch& touch) {
    touchStart = touch.start;
    Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    touchEnd = touch.location;
    const Vec2 travel = touchEnd - touchStart;
    // Each axis is tested by itself: a travel of (25, 25) still presses, (0, 31) cancels. Only the
    // end point counts, so a finger that wanders off and comes back presses.
    if (std::abs(travel.x) > kLongestTapTravel || std::abs(travel.y) > kLongestTapTravel)
        Menu::onTouchCancelled(touch);
    else
        Menu::onTouchEnded(touch);
}
