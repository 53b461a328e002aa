/*
 * A reload measures the rows into a list of running heights and then passes through resizeContent,
 * which calls onScrolled. From there the offset is turned into a range of rows; cells outside it
 * are dropped, absent ones are requested from the source, and those in range are placed again.
 * Calls that arrive while this runs only mark the table as outdated, and the outer call repeats
 * its pass.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(TableSource& source, Size viewSize, FillOrder order)
    : ScrollView(viewSize), source_(source), order_(order) {}

void TableView::reloadData() {
    stopScrolling();
    measureRows();
    // The shift replaces the current offset by the new top offset. With a view of 500, rows of
    // 2000 in all and an offset of -300 it is -1200, which leads to -1500.
    resizeContent(rowStarts_.back(), height() - rowStarts_.back() - contentOffset());
}

void TableView::reloadDataAt(double offset) {
    stopScrolling();
    measureRows();
    resizeContent(rowStarts_.back(), offset - contentOffset());
}

void TableView::reloadKeepingOffset(double shift) {
    measureRows();
    resizeContent(rowStarts_.back(), shift);
}

void TableView::measureRows() {
    // Rows of 100, 50 and 80 give 0, 100, 150, 230. An empty table keeps the single 0, so back()
    // is valid.
    rowStarts_.assign(1, 0);
    for (int row = 0, count = source_.numberOfCellsInTableView(this); row < count; ++row)
        rowStarts_.push_back(rowStarts_.back() + source_.tableCellSizeForIndex(this, row).height);
    cellsOutdated_ = true;
}

Node* TableView::cellAtIndex(int index) const {
    const auto cell = cells_.find(index);
    return cell == cells_.end() ? nullptr : cell->second.get();
}

void TableView::onScrolled() {
    // Building or destroying a cell may reload or scroll the table; that is caught up with afterwards.
    outdated_ = true;
    if (std::exchange(updating_, true))
        return;
    // Bounds the catching up, which would not end with a source that scrolls the table whenever it
    // builds a cell.
    constexpr int kMostPasses = 4;
    for (int pass = 0; pass < kMostPasses && std::exchange(outdated_, false); ++pass) {
        // An empty range to keep, so all cells go.
        if (std::exchange(cellsOutdated_, false))
            dropCells(0, -1);
        showRowsInView();
    }
    updating_ = false;
}

void TableView::dropCells(int firstKept, int lastKept) {
    for (auto entry = cells_.begin(); entry != cells_.end();) {
        if (entry->first >= firstKept && entry->first <= lastKept) {
            ++entry;
            continue;
        }
        // Holds the cell until removeChild is done, while the map no longer lists it.
        const Ref<Node> cell = entry->second;
        entry = cells_.erase(entry);
        removeChild(cell);
    }
}

void TableView::showRowsInView() {
    const auto [first, last] = rowsInView();
    dropCells(first, last);
    for (int index = first; index <= last && !outdated_; ++index) {
        if (!cells_.contains(index)) {
            Node* cell = source_.tableCellAtIndex(this, index);
            // A null cell leaves its row blank, to be asked for again on the next pass. If the
            // request outdated the table, the new cell is discarded, as its index may no longer
            // fit.
            if (!cell || outdated_)
                continue;
            cells_[index] = cell;
            addChild(cell, cell->zOrder());
        }
        place(index, *cells_[index]);
    }
}

std::pair<int, int> TableView::rowsInView() const {
    // The distance from the first row's outer edge to the view's edge on that side.
    const double near = order_ == FillOrder::TopDown ? contentOffset() - topOffset() : -contentOffset();
    // Rows that merely touch the view's edge are left out. With starts 0, 100, 150, 230, a
    // distance of 100 and a view of 50, both searches give row 1. An empty table yields a last row
    // of -1, so nothing is shown.
    const auto first = std::ranges::upper_bound(rowStarts_, near) - rowStarts_.begin() - 1;
    const auto last = std::ranges::lower_bound(rowStarts_, near + height()) - rowStarts_.begin() - 1;
    return {std::max(static_cast<int>(first), 0),
            std::min(static_cast<int>(last), static_cast<int>(rowStarts_.size()) - 2)};
}

void TableView::place(int index, Node& cell) const {
    const auto row = static_cast<std::size_t>(index);
    if (row + 1 >= rowStarts_.size())
        return;
    // The same rows from the top down put row 1 at 230 - 150 = 80 above the content's lower edge.
    const double bottom = order_ == FillOrder::TopDown ? rowStarts_.back() - rowStarts_[row + 1] : rowStarts_[row];
    // Placed relative to the view and on whole points: rows stay sharp and seamless however deep the table is.
    cell.setPosition({0, static_cast<float>(std::floor(bottom + contentOffset() + 0.5))});
}

} // namespace engine
