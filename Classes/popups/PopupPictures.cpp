/*
 * Builds lists of picture file names, one for each popup kind and a fixed one each for notices,
 * boxes and the mini game. picturesOf starts with the pictures that all lists share, then adds the
 * frame's, the family's from familyPictures and, for parts and cars, those of the items. Some
 * names depend on the current planet or package offer, read from hGameControl during the call, so
 * a list describes that moment. Repeated names are not removed.
 */
#include "popups/PopupPictures.h"

#include "MyUtil/Miners.h"
#include "MyUtil/Pictures.h"
#include "popups/PopupFamily.h"
#include "popups/frames/OptionButtons.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// These counts bound numbered series that start at 0: six offers give shop_img_gold0 to
// shop_img_gold5. A longer series needs its count raised here, or its last pictures are left out.
constexpr int kShopOffers = 6;
constexpr int kBoxButtons = 4;
constexpr int kCardClasses = 6;

// Part of every list that picturesOf returns, even for a kind that has no family.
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

// Expects the kind that opens a family, since the switch has cases for those alone. Any other kind
// of the family would end in the default case and give an empty list.
std::vector<std::string> familyPictures(_popupKind first) {
    // The pattern arrives as a parameter, so fmt cannot check it while compiling, and fmt::runtime
    // is needed to accept it.
    const auto series = [](const char* form, int count) {
        std::vector<std::string> names;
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
        // Miners differ by planet, so the names hold for the planet that is current now and go
        // stale once it changes.
        for (int slot = 0; slot < kUnitSlotCount; ++slot)
            names.push_back(fmt::format("game/ingame_popup_unit_character{}.webp",
                                        minerPicture(hGameControl::getInstance()->nowPlanetKind, slot)));
        break;
    case _popupKind::ShopGold:
        add({"game/shop/shop_btn_tapon.webp", "game/shop/shop_btn_tapoff.webp"});
        add(series("game/shop/shop_img_gold{}.webp", kShopOffers));
        add(series("game/shop/shop_img_ruby{}.webp", kShopOffers));
        // Only the picture of the present offer state is listed, not one for each state.
        names.push_back(packagePicture(hGameControl::getInstance()->packageOfferState));
        break;
    case _popupKind::ResourceSell:
        add({"game/popup/popup_img_infopanelline2.webp", "game/popup/popup_img_resourceinfobg.webp",
             "game/popup/ingame_popup_bg_resource_bar.webp"});
        // The cast relies on the resource kinds being numbered from 0 without gaps.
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
        // This series pads its numbers to two digits, unlike the others: card 7 is
        // ingame_img_bonusinfo_07.webp.
        add(series("game/popup/ingame_img_bonusinfo_{:02}.webp", kBonusCardCount));
        break;
    case _popupKind::SpaceBuild:
        add({"game/popup/ingame_popup_btn_box2.webp"});
        break;
    // Missions, the laboratory and the refinery end here and add nothing beyond the shared
    // pictures and their frame.
    default:
        break;
    }
    return names;
}

} // namespace

// The steps only append, so the shared pictures come first and the item pictures last.
std::vector<std::string> picturesOf(_popupKind kind) {
    std::vector<std::string> names(std::begin(kRowPictures), std::end(kRowPictures));
    const PopupFamily* family = familyOf(kind);
    if (!family)
        return names;
    names.emplace_back(family->look.background);
    // The cursor may be null, and a std::string must not be built from a null pointer.
    if (family->look.cursor)
        names.emplace_back(family->look.cursor);
    // Passes the family's first kind instead of `kind`, so that each tab of a family finds its
    // case in the switch.
    std::ranges::copy(familyPictures(family->first), std::back_inserter(names));
    // Items go by the kind itself and not by the family, so a tab lists its own kItemCount items
    // and not those of its neighbours.
    if (isPart(kind) || kind == _popupKind::Car)
        for (int item = 0; item < kItemCount; ++item)
            names.push_back(itemPicture(kind, item));
    return names;
}

// Reads no game state, so the list is the same at each call; the two below are alike in this.
std::vector<std::string> noticePictures() {
    return {"spine/offline_reward.webp", "game/popup/ingame_popup_bonus_1.webp",
            "game/popup/ingame_img_popuppanel.webp"};
}

std::vector<std::string> boxPictures() {
    return {"game/popup/ingame_img_bonusbox_normal.webp", "game/popup/ingame_img_bonusbox_special.webp",
            "spine/bonus_box.webp", "game/popup/ingame_img_bonusbox_probability.webp"};
}

std::vector<std::string> miniGamePictures() {
    return {"game/minigame/mini_panel.webp", "game/minigame/mini_bg.webp", "game/minigame/mini_btn.webp",
            "game/minigame/mini_rail.webp"};
}
