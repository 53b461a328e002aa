// A menu for buttons inside a scrolling list: it shares its touches with the list, and a drag presses nothing.
#pragma once

#include "engine/ui/Menu.h"

// The heights on screen between which a touch must start.
struct TouchBand {
    float bottom = 0;
    float top = 1280;
};

class ScrollMenu : public engine::Menu {
public:
    explicit ScrollMenu(const std::vector<engine::MenuItem*>& items, TouchBand band = {});
    static ScrollMenu* createWithItem(engine::MenuItem* item) { return engine::make<ScrollMenu>(std::vector{item}); }

    bool acceptsTouch(engine::Vec2 point) const override;
    void onTouchEnded(const engine::Touch& touch) override;

    float bandTop;
    float bandBottom;
};
