#include "mine/ScreensAhead.h"

#include "engine/graphics/Texture.h"
#include "popups/PopupFamily.h"

#include <algorithm>

namespace {

// Besides the popup frames, what takes longest to decode on each screen's first frame: the popups' rows and panels, the
// notices, the box presentation and the mini-game.
constexpr const char* kLargePictures[] = {
    "game/popup/popup_btn_lock.webp",
    "game/popup/popup_img_unitbg.webp",
    "game/popup/popup_img_sellpannel0.webp",
    "spine/offline_reward.webp",
    "game/popup/ingame_img_bonusbox_normal.webp",
    "game/popup/ingame_img_bonusbox_special.webp",
    "spine/bonus_box.webp",
    "game/popup/ingame_popup_bonus_1.webp",
    "game/popup/ingame_img_popuppanel.webp",
    "game/popup/popup_img_resource_info.webp",
    "game/popup/ingame_img_bonusbox_probability.webp",
    "game/shop/shop_img_slotbg.webp",
    "spine/tutorial_box.webp",
    "game/minigame/mini_panel.webp",
    "game/minigame/mini_bg.webp",
    "game/minigame/mini_btn.webp",
    "game/minigame/mini_rail.webp",
};

// Each family's frame and the cursor that points at its button, in the order of the popup kinds.
std::vector<std::string> framePictures() {
    std::vector<std::string> names;
    const auto add = [&](const char* name) {
        if (name && std::ranges::find(names, name) == names.end())
            names.emplace_back(name);
    };
    for (int kind = toInt(_popupKind::Mission); kind < kPopupKindCount; ++kind)
        if (const PopupFamily* family = familyOf(static_cast<_popupKind>(kind))) {
            add(family->look.background);
            add(family->look.cursor);
        }
    return names;
}

} // namespace

void decodeScreensAhead() {
    std::vector<std::string> names = framePictures();
    names.insert(names.end(), std::begin(kLargePictures), std::end(kLargePictures));
    engine::Texture::decodeAhead(names);
}
