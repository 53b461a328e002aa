// The picture at the left of a row.
#include "MyUtil/Miners.h"
#include "popups/slot/RowKit.h"

using namespace engine;

namespace {

using Kind = _popupKind;

// Short names for the boxes, which keep the table in pictureOf() readable.
constexpr const char* kPartBox = kRowPictures.partBox;
constexpr const char* kBuildingBox = kRowPictures.buildingBox;
constexpr const char* kResourceBox = kRowPictures.resourceBox;

// Describes the left side of a row without drawing it. A null box means that the picture stands
// alone. The scale applies to the picture and not to its box, and the two have separate places so
// that one can be shifted against the other.
struct RowPicture {
    std::string picture;
    const char* box = nullptr;
    float scale = 1;
    Place place = kRowPicture;
    Place boxPlace = kRowPicture;
};

RowPicture buildingRowPicture(Kind kind, int row) {
    // The launch row of the space buildings is the one exception: it shows a planet, the goal of
    // the launch, instead of a building. The same row number in the headquarters list is an
    // ordinary building.
    if (kind == Kind::HeadquarterBuild || row != toInt(SpaceStep::Launch))
        return {buildingPicture(buildingOfRow(kind, row)), kBuildingBox};
    // A negative result from the search falls back to planet 0, so the picture name stays valid.
    return {planetPicture(std::max(hGameControl::findNextDevPlanet(gameState().nowPlanetKind), 0)), kBuildingBox, 0.5f};
}

// The single source for both drawing a row and listing its pictures. A new kind of row with a
// picture of its own needs a case here, or it is shown as a mineral in a resource box.
RowPicture pictureOf(Kind kind, int index) {
    switch (kind) {
    case Kind::DrillHead:
        return {itemPicture(kind, index), kPartBox, 1, at(0.095f, 0.45f)};
    case Kind::DrillBody:
        return {itemPicture(kind, index), kPartBox, 0.7f};
    case Kind::DrillTail:
        return {itemPicture(kind, index), kPartBox, 1, at(0.095f, 0.42f)};
    case Kind::Unit:
        // Depends on the planet as well as the row, so the same index can show another miner
        // elsewhere.
        return {numberedPicture(kMinerPictureStem, minerPicture(gameState().nowPlanetKind, index))};
    case Kind::Equip:
        return {itemPicture(kind, index), kPartBox};
    case Kind::Elevator:
        return {itemPicture(kind, index), kPartBox, 0.85f};
    case Kind::Car:
        return {itemPicture(kind, index), kResourceBox, 0.42f};
    case Kind::Manager:
        return {numberedPicture(kManagerPictureStem, index)};
    case Kind::SpaceBuild:
    case Kind::HeadquarterBuild:
        return buildingRowPicture(kind, index);
    case Kind::AdvanceLab:
        return {numberedPicture(kResearchPictureStem, index)};
    case Kind::Purification:
        return {mineralPicture(index), kResourceBox, 1, kRowPicture, at(0.09f, 0.51f)};
    default:
        return {mineralPicture(index), kResourceBox};
    }
}

// It tells whether the thing belongs to this planet or serves them all; none on the rows of the bonus box.
std::string planetBadge(Kind kind) {
    if (kind == Kind::BonusBox)
        return {};
    // Parts, miners and space buildings get the badge of the current planet. Other kinds, such as
    // managers and research, get the one for all planets.
    const bool ofThisPlanet = isPart(kind) || kind == Kind::Unit || kind == Kind::SpaceBuild;
    return ofThisPlanet ? numberedPicture(kPlanetBadgeStem, gameState().nowPlanetKind) : kRowPictures.allPlanets;
}

} // namespace

void popupSlotImg::setSlotImg() {
    constexpr int kOverThePicture = 1;
    const RowPicture shown = pictureOf(kind, index);
    // The box is added before the picture so that it lies behind it, as both use the default
    // order. Just the badge is raised above them.
    if (shown.box)
        addPicture(slotBg, shown.box, shown.boxPlace);
    addPicture(slotBg, shown.picture, shown.place)->setScale(shown.scale);
    if (const std::string badge = planetBadge(kind); !badge.empty())
        addPicture(slotBg, badge, at(0.153f, 0.23f), kOverThePicture);
}

// Names the pictures that setSlotImg() would draw for the row, without needing the row itself.
// Whatever that method adds must be listed here too. A manager's row gives two names, its picture
// and the badge, since it has no box.
std::vector<std::string> rowLeftPictures(_popupKind kind, int row) {
    const RowPicture shown = pictureOf(kind, row);
    std::vector<std::string> names{shown.picture, planetBadge(kind)};
    if (shown.box)
        names.emplace_back(shown.box);
    // The bonus box has no badge and so leaves an empty name in the list, which must not reach the
    // caller.
    std::erase(names, std::string());
    return names;
}
