#include "mine/ScreensAhead.h"

#include "MyUtil/Pictures.h"
#include "engine/graphics/Texture.h"
#include "popups/PopupFamily.h"

#include <algorithm>
#include <utility>

namespace {

// What most rows of the popups show.
constexpr const char* kRowPictures[] = {
    "game/popup/popup_btn_lock.webp",
    "game/popup/popup_img_unitbg.webp",
    "game/popup/popup_img_sellpannel0.webp",
    kPriceButtonPicture,
    kOneLineButtonPicture,
    kSmallButtonPicture,
    kCompleteButtonPicture,
};

// What takes longest to decode on the first frame of the other screens: the notices, the box presentation, the
// popups' panels and the mini-game.
constexpr const char* kLargePictures[] = {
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

// The popups in the order of their kinds: each family's frame and the cursor that points at its button, and the items
// of a series, all twenty of which may have a row.
std::vector<std::string> popupPictures() {
    std::vector<std::string> names(std::begin(kRowPictures), std::end(kRowPictures));
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::ranges::find(names, name) == names.end())
            names.push_back(name);
    };
    for (int number = toInt(_popupKind::Mission); number < kPopupKindCount; ++number) {
        const auto kind = static_cast<_popupKind>(number);
        if (const PopupFamily* family = familyOf(kind)) {
            add(family->look.background);
            add(family->look.cursor ? family->look.cursor : "");
        }
        if (isPart(kind) || kind == _popupKind::Car)
            for (int item = 0; item < kItemCount; ++item)
                add(itemPicture(kind, item));
    }
    return names;
}

} // namespace

void decodeScreensAhead() {
    // A new main scene after a long absence finds the pictures decoded or uploaded already.
    static bool asked = false;
    if (std::exchange(asked, true))
        return;
    std::vector<std::string> names = popupPictures();
    names.insert(names.end(), std::begin(kLargePictures), std::end(kLargePictures));
    engine::Texture::decodeAhead(names);
}
