// The surface above the mine: its buildings, the space exploration, the vehicle and the top of the elevator.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/Ports.h"

class Elevator;

// The surface picture, which is the floor table's first cell.
inline constexpr engine::Size kSurfaceSize{720, 858};

// A finished building's button carries its _buildingKind.
enum class SurfaceButton {
    GameMachine = 0,
    AdvanceLab = 1,
    Refinery = 2,
    SpaceCenter = 3,
    Car = 6,
    Elevator = 13,
    SearchReward = 14,
};

// Below these, a building's node is tagged with its _buildingKind.
enum class SurfaceTag {
    SearchPanel = 12,
    Elevator = 13,
    SearchTime = 13,   // on the panel
    SearchReward = 14, // on the panel
    Car = 15,
    ConstructionSite = 1010,
};

// All that it shows follows from the saved state, so a new one can be built at any moment.
class HeadquarterLayer : public engine::Layer, public SurfacePort, public ButtonHandler {
public:
    bool init() override;

    // Where the building stands on the screen while the floor table shows the surface at its top.
    static engine::Vec2 buildingOnScreen(_buildingKind kind);

    // Replaces what stands on the building's plot; a construction site is laid over it instead.
    void setBuilding(_buildingKind kind, _buildType type) override;
    // A moment later, for a skeleton that asks for its own replacement.
    void setBuilding_Delay(_buildingKind kind, _buildType type);
    // What the delay ends with: the building's node is replaced, and the construction sites stay.
    void setBuilding_callback(_buildingKind kind, _buildType type);
    // Leaves a building that is already shown alone.
    void initBuilding(_buildingKind kind, _buildType type);

    // The refresh of the game machine and the exploration panel, once a second.
    void checkHeadQuarterSchedule() override;
    void setSpaceSearch() override;

    void setElevator();
    void resetElevatorAni();
    void enterCar(bool delayed);
    // Brings the vehicle and the elevator into line with the storage.
    void resetCar(bool delayed) override;

    void ButtonCallback(engine::Node* sender) override;

    engine::Weak<engine::Sprite> topBackground; // the parent of everything on the surface

protected:
    void onEnter() override;

private:
    void addBuildings();
    void removeBuilding(_buildingKind kind);
    void addGameMachine();
    void addLauncher(_buildType type);
    void followWith(engine::Skeleton* skeleton, _buildingKind kind, _buildType next);

    void setMachineReady(bool ready);
    void refreshGameMachine();
    void startMiniGame();
    void refreshSpaceSearch();
    void collectSpaceSearch();

    engine::Weak<engine::MenuItem> carItem, machineItem;
    engine::Weak<engine::Skeleton> machineSkeleton, machineSkeletonPressed;
    engine::Weak<MYLabelPerChar> machineTimeLabel;
    engine::Weak<Elevator> elevator_;
    int shownCar_ = 0;
};
