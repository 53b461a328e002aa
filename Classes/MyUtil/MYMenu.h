// A menu for press-and-hold buttons. It shares its touches with what lies below.
#pragma once

#include "engine/ui/Menu.h"

#include <concepts>

class MYMenu : public engine::Menu {
public:
    using Callback = std::function<void(MYMenu* menu)>;

    explicit MYMenu(const std::vector<engine::MenuItem*>& items);
    static MYMenu* createWithItem(engine::MenuItem* item) { return createWithArray({item}); }
    static MYMenu* createWithArray(const std::vector<engine::MenuItem*>& items) { return engine::make<MYMenu>(items); }
    template <std::same_as<engine::MenuItem>... Items>
    static MYMenu* create(Items*... items) {
        return createWithArray({items...});
    }

    // Runs after half a second of holding, and from then on about thirty times a second.
    void settouchCallback(Callback callback) { holdCallback = std::move(callback); }
    // Runs when the touch ends or is cancelled, before the item's own activation. It does not run when the menu is
    // destroyed under the finger.
    void settouchCallback_End(Callback callback) { endCallback = std::move(callback); }
    // Stops the repeating; the touch itself still ends as usual.
    void unSelect();
    // Whether the hold callback has run during the current touch.
    bool isRepeating() const { return repeating; }

    engine::MenuItem* itemAt(engine::Vec2 point) const override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void repeatAfter(double seconds);
    void finishTouch();

    Callback holdCallback;
    Callback endCallback;
    bool touching = false; // a touch that the menu took is down
    bool repeating = false;
};
