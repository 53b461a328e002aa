#include "mine/ScreensAhead.h"

#include "MyUtil/Miners.h"
#include "MyUtil/Pictures.h"
#include "engine/graphics/Texture.h"
#include "popups/PopupFamily.h"
#include "popups/frames/OptionButtons.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kShopOffers = 6;
constexpr int kBoxButtons = 4;
constexpr int kCardClasses = 6;

// What most rows of the popups show.
constexpr const char* kRowPictures[] = {
    "game/popup/popup_btn_lock.webp",
    "game/popup/popup_img_unitbg.webp",
    "game/popup/popup_img_sellpannel0.webp",
    kPriceButtonPicture,
    kOneLineButtonPicture,
    kSmallButtonPicture,
    kCompleteButtonPicture,
    kCoinPicture,
    kInfoButtonPicture,
    kDrillPowerPicture,
    "game/popup/ingame_img_levelgauge.webp",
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

// The panels, tabs and series of pictures of a popup family beyond its frame and rows, by its first kind.
std::vector<std::string> familyPictures(_popupKind first) {
    const auto series = [](const char* form, int count) {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(count));
        for (int number = 0; number < count; ++number)
            names.push_back(fmt::format(fmt::runtime(form), number));
        return names;
    };
    const std::vector<std::string> kSmallTabs{"game/game_btn_tabsmallon.webp", "game/game_btn_tabsmalloff.webp"};
    std::vector<std::string> names;
    const auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
    switch (first) {
    case _popupKind::DrillHead:
        add(kSmallTabs);
        add({"game/popup/popup_img_infopanelimg.webp", "game/popup/popup_img_infopanelline3.webp",
             "game/popup/ingame_popup_btn_box1.webp", "game/popup/ingame_popup_btn_buy2.webp",
             "game/popup/ingame_img_lv20.webp"});
        break;
    case _popupKind::Option:
        add(optionPictures());
        break;
    case _popupKind::Unit:
        add({"game/popup/ingame_img_lv.webp"});
        for (int slot = 0; slot < kUnitSlotCount; ++slot)
            names.push_back(fmt::format("game/ingame_popup_unit_character{}.webp",
                                        minerPicture(hGameControl::getInstance()->nowPlanetKind, slot)));
        break;
    case _popupKind::ShopGold:
        add({"game/shop/shop_btn_tapon.webp", "game/shop/shop_btn_tapoff.webp"});
        add(series("game/shop/shop_img_gold{}.webp", kShopOffers));
        add(series("game/shop/shop_img_ruby{}.webp", kShopOffers));
        names.push_back(packagePicture(hGameControl::getInstance()->packageOfferState));
        break;
    case _popupKind::ResourceSell:
        add({"game/popup/popup_img_infopanelline2.webp", "game/popup/popup_img_resourceinfobg.webp",
             "game/popup/ingame_popup_bg_resource_bar.webp"});
        for (int resource = 0; resource < kResourceCount; ++resource)
            names.push_back(mineralPicture(static_cast<_resourceKind>(resource)));
        break;
    case _popupKind::Manager:
        add(series("game/manager/manager_img_manager{}.webp", kUnitSlotCount));
        break;
    case _popupKind::BonusBox:
        add({"game/ingame_popup_tab_big_on.webp", "game/ingame_popup_tab_big_off.webp"});
        add(series("game/popup/ingame_btn_bonusbox_buy_{}.webp", kBoxButtons));
        add(series("game/popup/ingame_img_bonuscard_{}.webp", kCardClasses));
        add(series("game/popup/ingame_img_bonuscard_{}_bg.webp", kCardClasses));
        add(series("game/popup/ingame_img_bonusinfo_{:02}.webp", kBonusCardCount));
        break;
    case _popupKind::SpaceBuild:
        add({"game/popup/ingame_popup_btn_box2.webp"});
        break;
    default:
        break;
    }
    return names;
}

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
        if (const PopupFamily* family = familyOf(kind); family && family->first == kind) {
            add(family->look.background);
            add(family->look.cursor ? family->look.cursor : "");
            for (const std::string& name : familyPictures(kind))
                add(name);
        }
        if (isPart(kind) || kind == _popupKind::Car)
            for (int item = 0; item < kItemCount; ++item)
                add(itemPicture(kind, item));
    }
    return names;
}

// A frame that several families show stays uploaded once shown: the budget would otherwise evict it while other popups
// show, and the next of its families would decode it again on its first frame.
void keepSharedFrames() {
    std::map<std::string, int> families;
    for (int number = toInt(_popupKind::Mission); number < kPopupKindCount; ++number) {
        const auto kind = static_cast<_popupKind>(number);
        if (const PopupFamily* family = familyOf(kind); family && family->first == kind)
            ++families[family->look.background];
    }
    for (const auto& [name, count] : families)
        if (engine::Texture* frame = engine::Texture::load(name); frame && count > 1)
            frame->keepUploaded();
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
    keepSharedFrames();
}
