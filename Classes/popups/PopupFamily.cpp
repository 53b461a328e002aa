/*
 * Keeps one constant table with a row for each popup frame, and finds the row that a kind belongs
 * to. A row joins a range of kinds to pointers to the manager's own members, so the table itself
 * holds no state: a caller passes the manager and gets back one of its slots. The templates turn
 * those members into plain functions that a constant table can store. familyOf searches the rows
 * and isInFamily builds on it, so a kind's tabs, tables, title and pictures all come from the same
 * row.
 */
#include "popups/PopupFamily.h"

#include <algorithm>

namespace {

using Kind = _popupKind;
using Manager = hPopupManager;

// The plain and laboratory looks name no cursor, so it stays null and cursorX stays 0. Code that
// draws or lists the cursor has to test for null first, as picturesOf does.
constexpr FrameLook kPlainLook{"global/ingame_popup_bg.webp", {197, 184, 161}};
constexpr FrameLook kLaboratoryLook{"global/ingame_popup_bg.webp", {196, 204, 211}};
// The last number places the cursor across the frame: 0.911 on a frame 1000 wide is 911 from its
// left edge.
constexpr FrameLook kMissionLook{
    "global/ingame_popup_bg_mission.webp", {165, 114, 232}, "game/popup/game_img_mission_cursor.webp", 0.911f};
constexpr FrameLook kDrillLook{
    "global/ingame_popup_bg_drill.webp", {203, 136, 132}, "game/popup/game_img_drillequip_cursor.webp", 0.745f};
constexpr FrameLook kUnitLook{
    "global/ingame_popup_bg_unit.webp", {93, 141, 173}, "game/popup/game_img_unitequip_cursor.webp", 0.579f};
constexpr FrameLook kResourceLook{
    "global/ingame_popup_bg_resource.webp", {237, 205, 170}, "game/popup/game_img_carequip_cursor.webp", 0.421f};
constexpr FrameLook kManagerLook{
    "global/ingame_popup_bg_manager.webp", {115, 166, 149}, "game/popup/game_img_managerequip_cursor.webp", 0.255f};
constexpr FrameLook kBuildLook{
    "global/ingame_popup_bg_build.webp", {120, 178, 185}, "game/popup/game_img_buildequip_cursor.webp", 0.089f};

// The small and the big tab pictures are named after the button, which is off while its tab is the chosen one.
constexpr TabLook kSmallTabs{"game/game_btn_tabsmalloff.webp", "game/game_btn_tabsmallon.webp", 0.862f, 32};
constexpr TabLook kBigTabs{"game/ingame_popup_tab_big_off.webp", "game/ingame_popup_tab_big_on.webp", 0.862f, 32};
// The names run the other way here: the chosen tab takes the picture ending in "on", while the two
// looks above give it the one ending in "off".
constexpr TabLook kShopTabs{"game/shop/shop_btn_tapon.webp", "game/shop/shop_btn_tapoff.webp", 0.85f, 34};

// An array member with a slot for each of the family's kinds.
template <auto Held>
auto* slotIn(Manager& manager, std::size_t tab) {
    // Bound by reference, so that the pointer handed out leads to the manager's own slot and not
    // to a copy.
    auto& held = manager.*Held;
    // A kind before the family's first makes tabIndex wrap round to a huge unsigned number, so
    // this one test turns it into null as well.
    return tab < held.size() ? &held[tab] : nullptr;
}

// Members of a slot each, in the order of the family's kinds.
template <auto... Held>
auto* slotsIn(Manager& manager, std::size_t tab) {
    // The array is local, but it holds addresses of the manager's members, so the pointer returned
    // outlives it. The listed members must share one type.
    const std::array slots{&(manager.*Held)...};
    return tab < slots.size() ? slots[tab] : nullptr;
}

// Each member given as a template argument yields a function of its own. That is what lets it fit
// TabSlot, a plain function pointer that can carry no captured state.
constexpr TabBar kDrillTabs{slotIn<&Manager::drillTabBtn>, 17, kSmallTabs};
constexpr TabBar kUnitTabs{slotIn<&Manager::unitTabBtn>, 17, kSmallTabs};
constexpr TabBar kShopTabBar{slotIn<&Manager::shopTabBtn>, 12, kShopTabs};
constexpr TabBar kResourceTabs{slotIn<&Manager::resourceTabBtn>, 18, kSmallTabs};
constexpr TabBar kBonusTabs{slotIn<&Manager::bonusTabBtn>, 14, kBigTabs};

// Both ends of a range belong to it, and the ranges rest on the numeric order of _popupKind: a
// kind added between a first and a last joins that family. The members given to slotsIn follow the
// same order, so SpaceBuild, at place 0, gets spaceBuildTable.
constexpr PopupFamily kFamilies[] = {
    {Kind::Mission, Kind::Mission, &Manager::questFrame, &Manager::setQuestLayer, nullptr, FrameNumber::Missions,
     Text::MissionsTitle, TitleForm::Plain, kMissionLook, slotsIn<&Manager::questTable>},
    {Kind::DrillHead, Kind::DrillTail, &Manager::drillFrame, &Manager::setDrillLayer, &Manager::lastDrillTab,
     FrameNumber::Drill, Text::DrillTitle, TitleForm::AfterPlanet, kDrillLook, slotIn<&Manager::drillTables>,
     &kDrillTabs},
    {Kind::Option, Kind::Option, &Manager::optionFrame, &Manager::setOptionLayer, nullptr, FrameNumber::Untagged,
     Text::OptionsTitle, TitleForm::Plain, kPlainLook, nullptr},
    {Kind::Unit, Kind::Elevator, &Manager::unitFrame, &Manager::setUnitLayer, &Manager::lastUnitTab, FrameNumber::Units,
     Text::UnitsTitle, TitleForm::AfterPlanet, kUnitLook, slotIn<&Manager::unitTables>, &kUnitTabs},
    {Kind::ShopGold, Kind::ShopPackage, &Manager::shopFrame, &Manager::setShopLayer, &Manager::lastShopTab,
     FrameNumber::Shop, Text::ShopTitle, TitleForm::Plain, kPlainLook, slotIn<&Manager::shopTables>, &kShopTabBar},
    {Kind::ResourceSell, Kind::Car, &Manager::resourceFrame, &Manager::setResourceLayer, &Manager::lastResourceTab,
     FrameNumber::Resources, Text::ResourcesTitle, TitleForm::AfterPlanet, kResourceLook,
     slotIn<&Manager::resourceTables>, &kResourceTabs},
    {Kind::Manager, Kind::Manager, &Manager::managerFrame, &Manager::setManagerLayer, nullptr, FrameNumber::Managers,
     Text::ManagersTitle, TitleForm::Plain, kManagerLook, slotsIn<&Manager::managerTable>},
    {Kind::BonusBox, Kind::BonusCard, &Manager::bonusFrame, &Manager::setResourceInfoLayer, &Manager::lastBonusTab,
     FrameNumber::Bonus, Text::SpaceCenter, TitleForm::Plain, kPlainLook, slotIn<&Manager::bonusTables>, &kBonusTabs},
    {Kind::SpaceBuild, Kind::HeadquarterBuild, &Manager::buildFrame, &Manager::setBuildManagerLayer, nullptr,
     FrameNumber::Buildings, Text::SpaceBuildingsTitle, TitleForm::AfterPlanet, kBuildLook,
     slotsIn<&Manager::spaceBuildTable, &Manager::hqBuildTable>},
    {Kind::AdvanceLab, Kind::AdvanceLab, &Manager::advanceLabFrame, &Manager::setAdvanceLabLayer, nullptr,
     FrameNumber::Untagged, Text::Laboratory, TitleForm::Plain, kLaboratoryLook, slotsIn<&Manager::advanceLabTable>},
    {Kind::Purification, Kind::Purification, &Manager::purificationFrame, &Manager::setPurificationLayer, nullptr,
     FrameNumber::Untagged, Text::Refinery, TitleForm::Plain, kPlainLook, slotsIn<&Manager::purificationTable>},
};

// A family that remembers its last tab has tab buttons, and one that has them remembers.
static_assert(std::ranges::all_of(kFamilies, [](const PopupFamily& family) {
    // Either pointer can therefore be tested alone to learn whether a family has tabs, as
    // ScreenPictures.cpp does with lastTab.
    return (family.lastTab == nullptr) == (family.tabBar == nullptr);
}));

} // namespace

// Takes the first row whose range holds the kind, so ranges must not overlap. The pointer leads
// into the constant table and stays valid for the whole run.
const PopupFamily* familyOf(_popupKind kind) {
    const auto* found = std::ranges::find_if(kFamilies, [kind](const auto& family) { return family.contains(kind); });
    // A failed search ends one past the last row, which must not be read, so it becomes null.
    return found == std::end(kFamilies) ? nullptr : found;
}

// Pass the kind that opens a row as `first`. With ShopPackage there the answer is false even for
// ShopPackage itself, because its family opens with ShopGold.
bool isInFamily(_popupKind kind, _popupKind first) {
    const PopupFamily* family = familyOf(kind);
    return family && family->first == first;
}
