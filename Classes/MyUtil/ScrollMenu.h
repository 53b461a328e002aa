// A menu for buttons inside a scrolling list: it shares its touches with the list, and a drag presses nothing.
#pragma once

#include "engine/ui/Menu.h"

#include <concepts>

// The heights on screen between which a touch must start.
struct TouchBand {
    float bottom = 0;
    float top = 1280;
};

class ScrollMenu : public engine::Menu {
public:
    explicit ScrollMenu(const std::vector<engine::MenuItem*>& items, TouchBand band = {});
    static ScrollMenu* createWithItem(engine::MenuItem* item) { return createWithArray({item}); }
    static ScrollMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::make<ScrollMenu>(items);
    }
    template <std::same_as<engine::MenuItem>... Items>
    static ScrollMenu* create(Items*... items) {
        return createWithArray({items...});
    }

    bool acceptsTouch(engine::Vec2 point) const override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    float bandTop;
    float bandBottom;
    engine::Vec2 touchStart; // of the touch being tracked
    engine::Vec2 touchEnd;   // of the last touch that ended
};
