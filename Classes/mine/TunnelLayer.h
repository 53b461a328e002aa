// One floor of the mine: dug and worked by miners, being drilled, or still solid rock.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/Kinds.h"

class DrillLayer;
class Elevator;
class eventInfo;

inline constexpr engine::Size kFloorSize{720, 220};

enum class FloorButton { Debris = 7, Chest = 8, Meteor = 9, Elevator = 13, Miners = 20 };

enum class FloorTag {
    EventSkeleton = 10,
    EventTapArea = 11,
    Meteor = 12,
    Elevator = 13,
    Bubble = 22,      // on a miner
    FirstMiner = 100, // plus the miner's slot
};

enum class FloorZ { Behind = -1, Elevator = 1, Rock = 1, Sign = 9, Event = 10, Drill = 11, Explosion = 12 };

// Built anew from the game's state each time that it comes into view.
class TunnelLayer : public engine::Layer, public ButtonHandler {
public:
    // With `tutorial`, the drill is the booster lesson's sample, whose x4 booster is free.
    static TunnelLayer* cratewithTunnelLayer(int floor, eventInfo* event, bool tutorial);

    // These two follow the storage: everything idles while it is full.
    void resetUnitAni();
    void resetElevatorAni();
    // One burst of rubble at the drill's head.
    void setBoosterEffect();

    void ButtonCallback(engine::Node* sender) override;

    int floorIndex = 0;
    int landTile = 0;                          // the rock's set of pictures
    engine::Weak<engine::Sprite> groundSprite; // the parent of everything on the floor
    engine::Weak<DrillLayer> drillLayer;       // on the floor being drilled

private:
    void initwithTunnelLayer(int floor, eventInfo* event);
    void setGround(const std::string& picture);
    void addTunnel(engine::Id z);
    void initDugFloor();
    void initDrillLayer();
    void setElevator();

    void initUnit();
    void addMiner(int slot, int minerCount);
    void showFind(engine::Skeleton* miner) const;
    void setUnitCallback();

    void setEvent();
    void checkEvent();
    void clearDebris();
    void openChest();
    void hitMeteor(engine::MenuItem* meteor);
    void resolveEvent();
    void destroyEvent_Callback();

    engine::Ref<eventInfo> floorEvent;       // null once it has expired
    bool eventResolved = false;              // taps have cleared the event, and take no more
    engine::Weak<engine::Sprite> groundMask; // the rock with the drill's way in cut out, while no vein runs
    engine::Weak<engine::Skeleton> beltAnimation;
    engine::Weak<Elevator> elevator_;
};
