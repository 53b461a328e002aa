// A scroll view of rows, of which only those in view exist.
#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableSource {
public:
    virtual ~TableSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    // Asked each time a row comes into view. The cell is placed by its origin and keeps its own z-order.
    virtual Node* tableCellAtIndex(TableView* table, int index) = 0;
};

enum class FillOrder { TopDown, BottomUp };

class TableView final : public ScrollView {
public:
    // The source must outlive the table, as an ancestor does. The table is empty until its first reload.
    TableView(TableSource& source, Size viewSize, FillOrder order = FillOrder::TopDown);

    // Builds the rows anew and shows the top.
    void reloadData();
    // Builds the rows anew and shows them at `offset`: only the rows seen there are built.
    void reloadDataAt(double offset);
    // Builds the rows anew at the same offset, plus `shift`; a drag or a running scroll goes on.
    void reloadKeepingOffset(double shift = 0);
    // The cell of a row while it is in view, else null.
    Node* cellAtIndex(int index) const;
    const std::map<int, Ref<Node>>& shownCells() const { return cells_; }

protected:
    void onScrolled() override;

private:
    void measureRows();
    void dropCells(int firstKept, int lastKept);
    void showRowsInView();
    std::pair<int, int> rowsInView() const;
    void place(int index, Node& cell) const;

    TableSource& source_;
    FillOrder order_;
    std::vector<double> rowStarts_{0}; // distance of each row from the first, then the whole height
    std::map<int, Ref<Node>> cells_;
    bool updating_ = false;
    bool outdated_ = false;
    bool cellsOutdated_ = false;
};

} // namespace engine
