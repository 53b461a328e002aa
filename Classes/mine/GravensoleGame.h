// The main scene object: the heads-up display with the table of the mine's floors under it.
#pragma once

#include "engine/ui/TableView.h"
#include "mainscreen/GameUI.h"

class DrillLayer;
class HeadquarterLayer;
class TunnelLayer;

class GravensoleGame : public GameUI, public MinePort, public engine::TableSource {
public:
    // Builds the object on first use, so code that may run without a main scene asks isInstance() first.
    static GravensoleGame* getInstance();
    static bool isInstance();
    static void destroyInstance();
    static engine::Scene* createScene();

    bool init() override;

    void setScrollFirst() override;
    void setScrollLast() override;
    void reloadInfo() override;
    engine::MenuItem* boosterVideoButton() override;
    // Shows the booster that has just been granted on the drill, if that is in view.
    void setDrillTunnelLayer();
    void destroyPopup(MainTag tag);

    void setFloorOpen(int64_t floor) override;
    bool isFloorOnScreen(int floor) override;
    void reloadFloorTable() override;
    void leaveForRestReward() override;

    // The surface is kept while it is out of view; a floor and its drill are null then.
    HeadquarterLayer* headquarters() const;
    TunnelLayer* shownFloor(int floor) const;
    DrillLayer* shownDrill() const;
    // Sets the miners, belts and elevators in view working or idling, as the storage allows.
    void resetShownFloors();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int index) override;

    bool floorOpening = false; // while the table reloads for a floor that has just broken
    int drillCellIndex = -1;   // the last cell that was built with a drill
    engine::Weak<engine::TableView> floorTable;
    engine::Ref<engine::Node> surfaceCell;

private:
    engine::Node* getSurfaceCell();
    engine::Node* makeFloorCell(int floor);
    void dropSurface();
    void offerReview(int64_t floor);
    void startLessonForDepth(int64_t floor);
};
