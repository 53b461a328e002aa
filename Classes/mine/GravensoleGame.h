// The main scene object: the heads-up display with the table of the mine's floors under it.
#pragma once

#include "engine/ui/TableView.h"
#include "mainscreen/GameUI.h"

class GravensoleGame : public GameUI, public MinePort, public engine::TableSource {
public:
    // Builds the object on first use, so code that may run without a main scene asks isInstance() first.
    static GravensoleGame* getInstance();
    static bool isInstance();
    static void destroyInstance();
    static engine::Scene* createScene();

    void setScrollFirst() override;
    void setScrollLast() override;
    void reloadInfo() override;
    engine::MenuItem* boosterVideoButton() override;
    void setDrillTunnelLayer();
    void destroyPopup(MainTag tag);

    void setFloorOpen(int64_t floor) override;
    bool isFloorOnScreen(int floor) override;
    void reloadFloorTable() override;
    void leaveForRestReward() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int index) override;

    engine::Weak<engine::TableView> floorTable;
    engine::Ref<engine::Node> surfaceCell;
};
