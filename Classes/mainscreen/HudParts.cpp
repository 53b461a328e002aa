/*
 * Builds the parts of a slide-out panel as children of its button, so that they move and vanish
 * with it, and picks the main music.
 */
#include "mainscreen/HudParts.h"

#include "engine/platform/Random.h"
#include "shell/hSound.h"

using namespace engine;

namespace {

// Negative layers lie behind the button, so the panel comes out from under it.
enum class SlideZ { Arrow = -2, Panel = -1, Backdrop = 0 };

} // namespace

void startMainTheme() {
    hSound::getInstance()->Sound_StartBg(engine::random().uniform(0, 1) == 1 ? Sound::MainThemeB : Sound::MainThemeA);
}

MenuItem* addSlidingPanel(MenuItem* button, const std::string& picture, Vec2 anchor, Place place) {
    auto* panel = addButton(button, make<MenuItem>(makePicture(picture), nullptr), place, SlideZ::Panel);
    panel->setUserData(kLockedButton);
    panel->setAnchor(anchor);
    addButton(button, "game/game_img_slidepopup_arrow.webp", button->userData(), at(1.1f, 0.5f), SlideZ::Arrow);
    return panel;
}

void showBackdrop(Node* button, HudTag tag) {
    // A second call while the panel is open adds no second frame.
    if (!button->hasChild(tag))
        addPicture(button, "game/game_img_slidepopup_back.webp", kCentre, SlideZ::Backdrop, tag);
}
