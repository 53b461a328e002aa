// The lists inside the frames: where they lie, what their rows are, and when they are reloaded and scrolled.
#include "popups/PopupFamily.h"
#include "popups/popupSlotImg.h"
#include "shell/BridgeProtocol.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>

using namespace engine;

namespace {

using Kind = _popupKind;

// Each list is a TableView that showTable builds once, stores in the reference found by tableOf,
// and afterwards only reloads. The table then asks this manager for its row count, row size and
// cells, and those callbacks learn which list is meant from the kind in the table's user data.
// setViewTable is the entry when a tab is shown, and it needs the frame to exist already.
// reloadTable refreshes lists whose data has changed.
constexpr Size kListRow{672, 144.9f};
constexpr Size kBuildingRow{672, 153.18f};
constexpr Size kCardRow{672, 262.2f};
// The number of card rows is an integer division by this, so the card count should be a multiple
// of 4: 22 cards would give only 5 rows.
constexpr int kCardsPerRow = 4;
constexpr int kTextListRows = 511;

// What a list does each time that its tab is shown.
enum class OnShow { GoToTop, GoToCurrentItem, KeepView };

// Where a list lies in its frame, as a fraction of the frame's size from its origin.
struct Placement {
    // In the frame's own units; only share is a fraction.
    Vec2 position;
    // Multiplied by the frame's width and height: {0.96, 0.505} in a frame of 700 by 1000 gives a
    // list of 672 by 505.
    Vec2 share;
};

constexpr Placement kPartList{{24, 150}, {0.96f, 0.505f}};
constexpr Placement kShopList{{24, 8}, {0.96f, 0.8f}};
constexpr Placement kResourceList{{24, 148}, {0.96f, 0.448f}};
constexpr Placement kWideList{{24, 120}, {0.96f, 0.8f}};

// A kind's own list. Which family holds the kind, and where its table is kept, PopupFamily says.
struct TableLayout {
    Kind kind;
    Placement placement;
    int rows;
    OnShow onShow = OnShow::GoToTop;
    Size rowSize = kListRow;
};

// Stands for a number that changes during play. A kind marked with it needs its own case in
// rowCount, or the table would be told that it has -1 rows.
constexpr int kCountedRows = -1;

// A kind missing here gets no table from showTable. The order is free, as layoutOf searches by
// kind.
constexpr TableLayout kLayouts[] = {
    {Kind::Mission, {{24, 146}, {0.96f, 0.77f}}, kCountedRows},
    {Kind::DrillHead, kPartList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::DrillBody, kPartList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::DrillTail, kPartList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::Unit, kPartList, kUnitSlotCount, OnShow::GoToCurrentItem},
    {Kind::Equip, kPartList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::Elevator, kPartList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::ShopGold, kShopList, kGoldPackCount},
    {Kind::ShopRuby, kShopList, kRubyPackCount},
    {Kind::ResourceSell, kResourceList, kResourceCount},
    {Kind::ResourceBuy, kResourceList, kResourceCount},
    {Kind::Car, kResourceList, kItemCount, OnShow::GoToCurrentItem},
    {Kind::Manager, kWideList, kManagerCount},
    {Kind::BonusBox, {{24, 150}, {0.96f, 0.39f}}, kResourceCount},
    {Kind::BonusCard, {{25, 230}, {0.98f, 0.65f}}, kBonusCardCount / kCardsPerRow, OnShow::GoToTop, kCardRow},
    {Kind::SpaceBuild, {{24, 565}, {0.96f, 0.45f}}, kCountedRows, OnShow::GoToTop, kBuildingRow},
    {Kind::HeadquarterBuild, {{24, 35}, {0.96f, 0.45f}}, kHeadquarterRowCount, OnShow::GoToTop, kBuildingRow},
    {Kind::AdvanceLab, kWideList, kLabRowCount, OnShow::KeepView},
    {Kind::Purification, {{24, 150}, {0.96f, 0.77f}}, kResourceCount, OnShow::KeepView},
};

// Null for a kind without a list.
const TableLayout* layoutOf(Kind kind) {
    const auto* found = std::ranges::find(kLayouts, kind, &TableLayout::kind);
    return found == std::end(kLayouts) ? nullptr : found;
}

bool isItemList(Kind kind) {
    return isPart(kind) || kind == Kind::Car;
}

int currentItem(Kind kind) {
    const hGameControl* game = hGameControl::getInstance();
    return kind == Kind::SpaceBuild ? game->spaceDevInfo.devStep : game->getState(kind, StateField::Item);
}

Node* makeRow(Kind kind, int row) {
    if (kind == Kind::BonusCard)
        return hPopupManager::makeBonusCardRow(row);
    Node* slot = popupSlotImg::createSlotImg(kind, row, 0);
    if (slot)
        slot->setPosition(slot->size().centre());
    return slot;
}

} // namespace

// Points at the manager's own reference, so that showTable can fill it as well as read it. Null
// for a kind whose family keeps no tables.
Weak<TableView>* hPopupManager::tableOf(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    return family && family->tables ? family->tables(*this, tabIndex(kind, *family)) : nullptr;
}

// Null both for a kind without a table and for a table not built yet, so callers need only one
// check.
TableView* hPopupManager::getTable(_popupKind kind) {
    const Weak<TableView>* table = tableOf(kind);
    return table ? table->get() : nullptr;
}

void hPopupManager::setViewTable(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    if (!family || !(this->*family->frame))
        return;
    if (kind == Kind::ShopPackage)
        viewPackageLayer();
    else
        showTable(kind);
    // Without a lastTab the family has no tabs to switch between, and its other lists stay
    // visible.
    if (!family->lastTab)
        return;

    this->*family->lastTab = kind;
    // Steps through the family with nextKind, which requires its kinds to follow one another
    // without a gap. The other views are hidden, not destroyed, so each can be shown again later.
    for (Kind other = family->first; family->contains(other); other = nextKind(other)) {
        Node* view = other == Kind::ShopPackage ? static_cast<Node*>(packagePanel) : getTable(other);
        if (view && other != kind)
            view->setVisible(false);
    }
}

void hPopupManager::showTable(_popupKind kind) {
    const TableLayout* layout = layoutOf(kind);
    Weak<TableView>* slot = tableOf(kind);
    Node* frame = familyOf(kind) ? (this->*familyOf(kind)->frame).get() : nullptr;
    if (!layout || !slot || !frame)
        return;
    Weak<TableView>& table = *slot;
    // Noted before the table is created, because a new list has no offset to keep and must take
    // the plain reload.
    const bool isNew = !table;
    if (isNew) {
        const Placement& placement = layout->placement;
        const Size size{frame->width() * placement.share.x, frame->height() * placement.share.y};
        auto* built = make<TableView>(*this, size, isShop(kind) ? FillOrder::BottomUp : FillOrder::TopDown);
        // Set before the first reload below, since the row callbacks read the kind from here.
        built->setUserData(kind);
        table = addAt(frame, built, placement.position, 0, PopupTag::Table);
    }

    table->setVisible(true);
    // getOffset assumes the same view height for every kind, but the car list takes 0.448 of the
    // frame against 0.505 for the parts, so its offset is moved by this much.
    constexpr float kShorterCarList = 69;
    // Straight to the current item, so that the rows at the top are not built for nothing.
    if (layout->onShow == OnShow::GoToCurrentItem)
        table->reloadDataAt(getOffset(kind) - (kind == Kind::Car ? kShorterCarList : 0));
    else if (layout->onShow == OnShow::KeepView && !isNew)
        table->reloadKeepingOffset();
    else
        table->reloadData();
}

// Works out the offset that brings the current item into view, for rows of kListRow's height. With
// 20 rows and item 3, 20 - (3 + 5) = 12 rows lie below, giving -12 * 144.9 - 72.45 = -1811.25. For
// item 19 the sum is positive, and the cap holds it at 0, the end of the list.
float hPopupManager::getOffset(_popupKind kind) const {
    if (kind == Kind::None)
        kind = getNowPopup();
    constexpr int kRowsInView = 5;
    const int rowsBelow = rowCount(kind) - (currentItem(kind) + kRowsInView);
    return std::min(static_cast<float>(rowsBelow) * -kListRow.height - kListRow.height / 2, 0.0f);
}

// Only the item lists heed scroll: the miners' list moves to the current item regardless, and the
// others here keep their place. Kinds such as the shops are ignored.
void hPopupManager::reloadTable(_popupKind kind, bool scroll) {
    switch (kind) {
    case Kind::Unit:
        reloadUnitTable();
        break;
    case Kind::SpaceBuild:
    case Kind::HeadquarterBuild:
        // Both building lists lie in one frame and are visible together, so a change to either
        // refreshes both.
        reloadInPlace(Kind::HeadquarterBuild);
        reloadInPlace(Kind::SpaceBuild);
        break;
    case Kind::Mission:
    case Kind::Manager:
    case Kind::AdvanceLab:
    case Kind::Purification:
        reloadInPlace(kind);
        break;
    default:
        if (isItemList(kind))
            reloadItemTable(scroll);
    }
}

void hPopupManager::reloadInPlace(_popupKind kind) {
    if (TableView* table = getTable(kind))
        table->reloadKeepingOffset();
}

// Only the list in view needs it: the others are reloaded when they are next shown.
void hPopupManager::reloadItemTable(bool scroll) {
    // Goes by the popup on top, not by the kind given to reloadTable, so a request for a hidden
    // list reloads the visible one.
    const Kind top = getNowPopup();
    TableView* table = getTable(top);
    if (!isItemList(top) || !table)
        return;
    table->reloadKeepingOffset();
    if (scroll)
        table->scrollTo(getOffset(top));
}

void hPopupManager::reloadUnitTable() {
    constexpr float kRunUp = 138;
    TableView* table = getTable(Kind::Unit);
    if (!table)
        return;
    // Starts 138 short of the target and leaves the rest to scrollTo: for a target of -500 the
    // list is reloaded at -638 and then scrolled to -500.
    table->reloadDataAt(getOffset(Kind::Unit) - kRunUp);
    table->scrollTo(getOffset(Kind::Unit));
}

void hPopupManager::resetSubQuestLayer() {
    // Missions that have just been cleared move to the head of the list, so the view drifts that way.
    constexpr double kTowardsTop = -220;
    if (questTable)
        questTable->reloadKeepingOffset(kTowardsTop);
}

int hPopupManager::rowCount(_popupKind kind) const {
    switch (kind) {
    case Kind::Mission:
        return hMissionManager::getInstance()->viewCount;
    case Kind::SpaceBuild: {
        // Both conditions must hold for the last stage's row to be dropped: no next planet is set
        // and the present planet is the last one.
        const bool nowhereToGo =
            nextPlanet == kNoNextPlanet && hGameControl::getInstance()->nowPlanetKind == kLastPlanet;
        return nowhereToGo ? kSpaceStageCount - 1 : kSpaceStageCount;
    }
    case Kind::TextList:
        return kTextListRows;
    default:
        return layoutOf(kind) ? layoutOf(kind)->rows : 0;
    }
}

int hPopupManager::numberOfCellsInTableView(TableView* table) {
    return rowCount(table->userData<Kind>());
}

Size hPopupManager::tableCellSizeForIndex(TableView* table, int /*row*/) {
    const TableLayout* layout = layoutOf(table->userData<Kind>());
    // The fallback serves a kind that has rows but no layout, such as TextList.
    return layout ? layout->rowSize : kListRow;
}

// Every call builds a new cell and row, so the number of rows a reload passes through has a direct
// cost.
Node* hPopupManager::tableCellAtIndex(TableView* table, int row) {
    auto* cell = make<Node>();
    cell->addChild(makeRow(table->userData<Kind>(), row));
    return cell;
}
