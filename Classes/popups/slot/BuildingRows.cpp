// The rows of the things that are built but have no levels: vehicles, headquarters buildings and the space steps.
#include "MyUtil/NumberFormat.h"
#include "popups/slot/BuildRow.h"
#include "popups/slot/Rows.h"
#include "state/Saturate.h"

using namespace engine;

namespace {

// Puts three kinds of rows on top of BuildRow: each build() fills `cost` first and then draws from
// it, and the overrides supply the parts in which the kinds differ. Vehicles and headquarters
// buildings get their cost through loadCost(), while a space step puts it together from the data
// of the current planet. Paying, starting and finishing a build stay in BuildRow, which calls back
// into onBuildStarted() once a build is under way. The functions at the end hand the rows out as
// plain popupSlotImg pointers.
class VehicleRow final : public BuildRow {
    bool build() override {
        loadCost(gameData().partCost[CostKind::Car][index]);
        setSlotImg();
        setSlotInfo();
        return true;
    }

    void setSlotInfo() override {
        addName(slotBg, localized(cost.nameText));
        if (index == currentItem())
            addEquipBadge();
        addBuiltOrUnbuilt();
    }

    void addSummary() override {
        addFigure(slotBg, kRowPictures.loadIcon, getReduceWord(saturate<int64_t>(cost.ability)));
    }
};

void describeBuilding(Node* row, Text description, Color colour) {
    addDescription(row, localized(description), at(0.21f, 0.45f), {.size = 22, .color = colour, .box = {300, 70}});
}

struct Building {
    Text name;
    Text description;
};

// Indexed by row, so the order here is the order of the rows. If the row count grows without a new
// entry, this still compiles and the extra row gets value-initialised texts.
constexpr std::array<Building, kHeadquarterRowCount> kBuildings = {{
    {Text::SpaceCenter, Text::SpaceCenterInfo},
    {Text::Laboratory, Text::LaboratoryInfo},
    {Text::Refinery, Text::RefineryInfo},
}};

class BuildingRow final : public BuildRow {
    bool build() override {
        loadCost(gameData().buildCost[index]);
        setSlotImg();
        setSlotInfo();
        return true;
    }

    void setSlotInfo() override {
        addName(slotBg, localized(kBuildings[index].name));
        addBuiltOrUnbuilt();
    }

    void addSummary() override { describeBuilding(slotBg, kBuildings[index].description, kPanelColour); }
    bool pointsAtMakeButton() const override { return false; }
    // make() calls this after the state and the timer are set and before the build is saved.
    void onBuildStarted() override {
        port<SurfacePort>().setBuilding(buildingOfRow(kind, index), _buildType::UnderConstruction);
    }
};

constexpr std::array kSpaceDescriptions = {Text::LauncherInfo, Text::ShuttleInfo, Text::ExpeditionInfo};

class SpaceRow final : public BuildRow {
    bool build() override {
        const int slot = planetSlot(gameState().nowPlanetKind);
        // A negative slot would index outside the planet data, so the row gives up before it reads
        // or draws anything.
        if (slot < 0)
            return false;
        // No card makes these cheaper.
        const _planetData& planet = gameData().planetData[slot];
        // Taken from the same function that isOutdated() asks, so a price that changes after this
        // drawing is noticed at the next press.
        cost.cost = goldInForce();
        cost.buildTime = planet.stageTime[index];
        cost.resourceKind = planet.stageResourceKind[index];
        cost.resourceAmount = planet.stageResourceAmount[index];

        setSlotImg();
        addName(slotBg, name(slot));
        // With currentItem() at 1, row 0 gets the complete mark, row 1 shows its phase, and rows 0
        // and 2 both get the value panel.
        if (index < nextRow())
            addCompleteMark(slotBg);
        if (index == nextRow())
            addPhase();
        else
            setSlotPannelInfo(SlotPanel::Value);
        return true;
    }

    SpaceStep step() const { return static_cast<SpaceStep>(index); }

    std::string name(int slot) const {
        // The launch is named after the planet one place further on than the slot, so slot 0 takes
        // planetName(1).
        if (step() == SpaceStep::Launch)
            return localized(planetName(slot + 1)) + " " + localized(Text::Expedition);
        return localized(step() == SpaceStep::Launcher ? Text::Launcher : Text::Shuttle);
    }

    void addSummary() override { describeBuilding(slotBg, kSpaceDescriptions[index], kWhite); }
    // A press on a space row other than this one counts as outdated and only redraws.
    int nextRow() const override { return currentItem(); }
    int64_t goldInForce() const override {
        return gameData().planetData[planetSlot(gameState().nowPlanetKind)].stageCost[index];
    }
    bool pointsAtMakeButton() const override { return false; }

    void onBuildStarted() override {
        // The launch puts nothing on the surface; the two steps before it show their building
        // under construction.
        if (step() != SpaceStep::Launch)
            port<SurfacePort>().setBuilding(buildingOfRow(kind, index), _buildType::UnderConstruction);
    }
};

} // namespace

popupSlotImg* makeVehicleRow() {
    return make<VehicleRow>();
}

popupSlotImg* makeBuildingRow() {
    return make<BuildingRow>();
}

popupSlotImg* makeSpaceRow() {
    return make<SpaceRow>();
}
