#include "popups/PopupFamily.h"

#include <algorithm>

namespace {

using Kind = _popupKind;
using Manager = hPopupManager;

constexpr FrameLook kPlainLook{"global/ingame_popup_bg.webp", {197, 184, 161}};
constexpr FrameLook kLaboratoryLook{"global/ingame_popup_bg.webp", {196, 204, 211}};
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

constexpr PopupFamily kFamilies[] = {
    {Kind::Mission, Kind::Mission, &Manager::questFrame, &Manager::setQuestLayer, nullptr, FrameNumber::Missions,
     Text::MissionsTitle, TitleForm::Plain, kMissionLook},
    {Kind::DrillHead, Kind::DrillTail, &Manager::drillFrame, &Manager::setDrillLayer, &Manager::lastDrillTab,
     FrameNumber::Drill, Text::DrillTitle, TitleForm::AfterPlanet, kDrillLook},
    {Kind::Option, Kind::Option, &Manager::optionFrame, &Manager::setOptionLayer, nullptr, FrameNumber::Untagged,
     Text::OptionsTitle, TitleForm::Plain, kPlainLook},
    {Kind::Unit, Kind::Elevator, &Manager::unitFrame, &Manager::setUnitLayer, &Manager::lastUnitTab, FrameNumber::Units,
     Text::UnitsTitle, TitleForm::AfterPlanet, kUnitLook},
    {Kind::ShopGold, Kind::ShopPackage, &Manager::shopFrame, &Manager::setShopLayer, &Manager::lastShopTab,
     FrameNumber::Shop, Text::ShopTitle, TitleForm::Plain, kPlainLook},
    {Kind::ResourceSell, Kind::Car, &Manager::resourceFrame, &Manager::setResourceLayer, &Manager::lastResourceTab,
     FrameNumber::Resources, Text::ResourcesTitle, TitleForm::AfterPlanet, kResourceLook},
    {Kind::Manager, Kind::Manager, &Manager::managerFrame, &Manager::setManagerLayer, nullptr, FrameNumber::Managers,
     Text::ManagersTitle, TitleForm::Plain, kManagerLook},
    {Kind::BonusBox, Kind::BonusCard, &Manager::bonusFrame, &Manager::setResourceInfoLayer, &Manager::lastBonusTab,
     FrameNumber::Bonus, Text::SpaceCenter, TitleForm::Plain, kPlainLook},
    {Kind::SpaceBuild, Kind::HeadquarterBuild, &Manager::buildFrame, &Manager::setBuildManagerLayer, nullptr,
     FrameNumber::Buildings, Text::SpaceBuildingsTitle, TitleForm::AfterPlanet, kBuildLook},
    {Kind::AdvanceLab, Kind::AdvanceLab, &Manager::advanceLabFrame, &Manager::setAdvanceLabLayer, nullptr,
     FrameNumber::Untagged, Text::Laboratory, TitleForm::Plain, kLaboratoryLook},
    {Kind::Purification, Kind::Purification, &Manager::purificationFrame, &Manager::setPurificationLayer, nullptr,
     FrameNumber::Untagged, Text::Refinery, TitleForm::Plain, kPlainLook},
};

} // namespace

const PopupFamily* familyOf(_popupKind kind) {
    const auto* found = std::ranges::find_if(kFamilies, [kind](const auto& family) { return family.contains(kind); });
    return found == std::end(kFamilies) ? nullptr : found;
}
