// The list of stored resources on the main screen, which also tells the game whether the storage has room.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "engine/ui/TableView.h"
#include "state/Kinds.h"

class resourceInfoPannel;

class resourceTableLayer : public engine::Layer, public engine::TableSource {
public:
    bool init() override;
    // Opens the resource popup, as a tap on the panel or on one of its rows does.
    static void resourceCallback();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void checkResource();
    void showLoad(double percent);

    engine::Weak<engine::TableView> tableView;
    engine::Weak<MYLabelPerChar> percentLabel;
    engine::Weak<engine::Sprite> maxSprite;
    std::array<engine::Ref<resourceInfoPannel>, kResourceCount> rows; // each is built once, on first demand
};
