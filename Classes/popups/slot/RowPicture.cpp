// The picture at the left of a row.
#include "MyUtil/Miners.h"
#include "popups/slot/RowKit.h"

#include <fmt/core.h>

using namespace engine;

namespace {

using Kind = _popupKind;

constexpr const char* kPartBox = "game/popup/ingame_popup_btn_box1.webp";
constexpr const char* kBuildingBox = "game/popup/ingame_popup_btn_box2.webp";

struct RowPicture {
    std::string picture;
    const char* box = nullptr;
    float scale = 1;
    Place place = kRowPicture;
    Place boxPlace = kRowPicture;
};

std::string numbered(const char* stem, int number) {
    return fmt::format("{}{}.webp", stem, number);
}

RowPicture buildingRowPicture(Kind kind, int row) {
    if (kind == Kind::HeadquarterBuild || row != toInt(SpaceStep::Launch))
        return {buildingPicture(buildingOfRow(kind, row)), kBuildingBox};
    return {planetPicture(std::max(hGameControl::findNextDevPlanet(gameState().nowPlanetKind), 0)), kBuildingBox, 0.5f};
}

RowPicture pictureOf(Kind kind, int index) {
    switch (kind) {
    case Kind::DrillHead:
        return {itemPicture(kind, index), kPartBox, 1, at(0.095f, 0.45f)};
    case Kind::DrillBody:
        return {itemPicture(kind, index), kPartBox, 0.7f};
    case Kind::DrillTail:
        return {itemPicture(kind, index), kPartBox, 1, at(0.095f, 0.42f)};
    case Kind::Unit:
        return {numbered("game/ingame_popup_unit_character", minerPicture(gameState().nowPlanetKind, index))};
    case Kind::Equip:
        return {itemPicture(kind, index), kPartBox};
    case Kind::Elevator:
        return {itemPicture(kind, index), kPartBox, 0.85f};
    case Kind::Car:
        return {itemPicture(kind, index), kResourceBox, 0.42f};
    case Kind::Manager:
        return {numbered("game/manager/manager_img_manager", index)};
    case Kind::SpaceBuild:
    case Kind::HeadquarterBuild:
        return buildingRowPicture(kind, index);
    case Kind::AdvanceLab:
        return {numbered("game/advancelab/advancelab_img_research", index)};
    case Kind::Purification:
        return {mineralPicture(index), kResourceBox, 1, kRowPicture, at(0.09f, 0.51f)};
    default:
        return {mineralPicture(index), kResourceBox};
    }
}

// It tells whether the thing belongs to this planet or serves them all.
std::string planetBadge(Kind kind) {
    const bool ofThisPlanet = isPart(kind) || kind == Kind::Unit || kind == Kind::SpaceBuild;
    return ofThisPlanet ? numbered("game/popup/ingame_img_planetequip_", gameState().nowPlanetKind)
                        : kAllPlanetsPicture;
}

} // namespace

void popupSlotImg::setSlotImg() {
    constexpr int kOverThePicture = 1;
    const RowPicture shown = pictureOf(kind, index);
    if (shown.box)
        addPicture(slotBg, shown.box, shown.boxPlace);
    addPicture(slotBg, shown.picture, shown.place)->setScale(shown.scale);
    if (kind != Kind::BonusBox)
        addPicture(slotBg, planetBadge(kind), at(0.153f, 0.23f), kOverThePicture);
}
