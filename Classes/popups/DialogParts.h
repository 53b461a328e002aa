// Pieces that the notices, the card dialogs and the information panels share.
#pragma once

#include "MyUtil/ScreenKit.h"

// A picture in the middle of a dimmed screen.
struct ModalPanel {
    engine::MenuItem* dimmer;
    engine::Sprite* panel;

    // Both remove the dimmer and all that stands on it.
    void addCloseButton(Place place) const;
    void closeOnTapOutside() const;
};

// The dimmer's menu gets the z-order and the tag, and replaces an older child of that tag.
ModalPanel addModalPanel(engine::Node* parent, const std::string& picture, int dimming, engine::Id z, engine::Id tag);
