/*
 * Builds a dimmed screen with a picture on it, and gives it the ways to close.
 */
#include "popups/DialogParts.h"

#include "MyUtil/Pictures.h"

using namespace engine;

namespace {

MenuItem::Callback removing(MenuItem* dimmer) {
    // The parent is looked up now and removed later, which takes the dimmer and the panel with it.
    return [menu = dimmer->parent()](MenuItem*) { menu->removeFromParent(); };
}

} // namespace

void ModalPanel::addCloseButton(Place place) const {
    addButton(panel, kCloseButtonPicture, kLockedButton, place)->setCallback(removing(dimmer));
}

void ModalPanel::closeOnTapOutside() const {
    dimmer->setCallback(removing(dimmer));
}

ModalPanel addModalPanel(Node* parent, const std::string& picture, int dimming, Id z, Id tag) {
    parent->removeChildByTag(tag);
    MenuItem* dimmer = addDimmer(parent, dimming, z, tag);
    return {dimmer, addPicture(dimmer, picture, kCentre)};
}
