/*
 * Turns kinds and numbers into picture paths. Most functions put the number into a fixed pattern;
 * itemPicture first gets a stem for the kind from itemStem, and a few cases are mapped to another
 * number. Nothing here checks that the picture exists.
 */
#include "MyUtil/Pictures.h"

#include <fmt/core.h>

namespace {

const char* itemStem(_popupKind kind) {
    switch (kind) {
    case _popupKind::DrillHead:
        return "game/drill/ingame_popup_drill_head";
    case _popupKind::DrillBody:
        return "game/drill/ingame_popup_drill_body";
    case _popupKind::DrillTail:
        return "game/drill/ingame_popup_drill_tail";
    case _popupKind::Equip:
        return "game/unittool/game_img_unittool";
    case _popupKind::Elevator:
        return "game/elevator/game_img_elevator";
    // Each kind not listed above gets the vehicle pictures, so a new kind of item needs its own
    // case.
    default:
        return "game/car/ingame_vehicle_";
    }
}

} // namespace

std::string planetPicture(_planetKind planet) {
    return fmt::format("game/space/space_img_planet{}.webp", planet);
}

std::string mineralPicture(_resourceKind resource) {
    return fmt::format("game/resource/ingame_popup_resources_{}.webp", resource);
}

std::string buildingPicture(_buildingKind building) {
    // The pictures of these two are numbered the other way round.
    if (building == _buildingKind::Launcher)
        return "game/game_btn_building5.webp";
    if (building == _buildingKind::Shuttle)
        return "game/game_btn_building4.webp";
    return fmt::format("game/game_btn_building{}.webp", toInt(building));
}

std::string itemPicture(_popupKind kind, int item) {
    // The number follows the stem directly: drill head 3 is
    // "game/drill/ingame_popup_drill_head3.webp".
    return fmt::format("{}{}.webp", itemStem(kind), item);
}

const char* lockPicture(bool locked) {
    return locked ? "game/popup/popup_img_lock.webp" : "game/popup/popup_img_unlock.webp";
}

std::string packagePicture(PackageOffer offer) {
    // Each offer other than the first is shown with the second one's picture.
    const PackageOffer shown = offer == PackageOffer::First ? PackageOffer::First : PackageOffer::Second;
    return fmt::format("game/shop/shop_pakage_{}.webp", toInt(shown));
}
