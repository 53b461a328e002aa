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

constexpr Size kListRow{672, 144.9f};
constexpr Size kBuildingRow{672, 153.18f};
constexpr Size kCardRow{672, 262.2f};
constexpr int kCardsPerRow = 4;
constexpr int kTextListRows = 511;

// What a list does each time that its tab is shown.
enum class OnShow { GoToTop, GoToCurrentItem, KeepView };

struct TableLayout {
    Kind first;
    Kind last;
    Vec2 position;
    Vec2 share; // of the frame's size
    int rows;
    OnShow onShow = OnShow::GoToTop;
    Size rowSize = kListRow;
};

constexpr int kCountedRows = -1;

constexpr TableLayout kLayouts[] = {
    {Kind::Mission, Kind::Mission, {24, 146}, {0.96f, 0.77f}, kCountedRows},
    {Kind::DrillHead, Kind::DrillTail, {24, 150}, {0.96f, 0.505f}, kItemCount, OnShow::GoToCurrentItem},
    {Kind::Unit, Kind::Unit, {24, 150}, {0.96f, 0.505f}, kUnitSlotCount, OnShow::GoToCurrentItem},
    {Kind::Equip, Kind::Elevator, {24, 150}, {0.96f, 0.505f}, kItemCount, OnShow::GoToCurrentItem},
    {Kind::ShopGold, Kind::ShopGold, {24, 8}, {0.96f, 0.8f}, kGoldPackCount},
    {Kind::ShopRuby, Kind::ShopRuby, {24, 8}, {0.96f, 0.8f}, kRubyPackCount},
    {Kind::ResourceSell, Kind::ResourceBuy, {24, 148}, {0.96f, 0.448f}, kResourceCount},
    {Kind::Car, Kind::Car, {24, 148}, {0.96f, 0.448f}, kItemCount, OnShow::GoToCurrentItem},
    {Kind::Manager, Kind::Manager, {24, 120}, {0.96f, 0.8f}, kManagerCount},
    {Kind::BonusBox, Kind::BonusBox, {24, 150}, {0.96f, 0.39f}, kResourceCount},
    {Kind::BonusCard,
     Kind::BonusCard,
     {25, 230},
     {0.98f, 0.65f},
     kBonusCardCount / kCardsPerRow,
     OnShow::GoToTop,
     kCardRow},
    {Kind::SpaceBuild, Kind::SpaceBuild, {24, 565}, {0.96f, 0.45f}, kCountedRows, OnShow::GoToTop, kBuildingRow},
    {Kind::HeadquarterBuild,
     Kind::HeadquarterBuild,
     {24, 35},
     {0.96f, 0.45f},
     kHeadquarterRowCount,
     OnShow::GoToTop,
     kBuildingRow},
    {Kind::AdvanceLab, Kind::AdvanceLab, {24, 120}, {0.96f, 0.8f}, kLabRowCount, OnShow::KeepView},
    {Kind::Purification, Kind::Purification, {24, 150}, {0.96f, 0.77f}, kResourceCount, OnShow::KeepView},
};

// Null for a kind without a table.
const TableLayout* layoutOf(Kind kind) {
    const auto* found = std::ranges::find_if(
        kLayouts, [kind](const TableLayout& layout) { return kind >= layout.first && kind <= layout.last; });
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

template <class Manager>
auto hPopupManager::tableOf(Manager& manager, _popupKind kind) {
    switch (kind) {
    case Kind::Mission:
        return &manager.questTable;
    case Kind::DrillHead:
    case Kind::DrillBody:
    case Kind::DrillTail:
        return &manager.drillTables[tabIndex(kind, Kind::DrillHead)];
    case Kind::Unit:
    case Kind::Equip:
    case Kind::Elevator:
        return &manager.unitTables[tabIndex(kind, Kind::Unit)];
    case Kind::ShopGold:
    case Kind::ShopRuby:
        return &manager.shopTables[tabIndex(kind, Kind::ShopGold)];
    case Kind::ResourceSell:
    case Kind::ResourceBuy:
    case Kind::Car:
        return &manager.resourceTables[tabIndex(kind, Kind::ResourceSell)];
    case Kind::Manager:
        return &manager.managerTable;
    case Kind::BonusBox:
    case Kind::BonusCard:
        return &manager.bonusTables[tabIndex(kind, Kind::BonusBox)];
    case Kind::SpaceBuild:
        return &manager.spaceBuildTable;
    case Kind::HeadquarterBuild:
        return &manager.hqBuildTable;
    case Kind::AdvanceLab:
        return &manager.advanceLabTable;
    case Kind::Purification:
        return &manager.purificationTable;
    default:
        return decltype(&manager.questTable){};
    }
}

TableView* hPopupManager::getTable(_popupKind kind) const {
    const Weak<TableView>* table = tableOf(*this, kind);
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
    if (!family->lastTab)
        return;

    this->*family->lastTab = kind;
    for (Kind other = family->first; family->contains(other); other = nextKind(other)) {
        Node* view = other == Kind::ShopPackage ? static_cast<Node*>(packagePanel) : getTable(other);
        if (view && other != kind)
            view->setVisible(false);
    }
}

void hPopupManager::showTable(_popupKind kind) {
    const TableLayout* layout = layoutOf(kind);
    if (!layout)
        return;
    Weak<TableView>& table = *tableOf(*this, kind);
    const bool isNew = !table;
    if (isNew) {
        Node* frame = this->*familyOf(kind)->frame;
        const Size size{frame->width() * layout->share.x, frame->height() * layout->share.y};
        auto* built = make<TableView>(*this, size, isShop(kind) ? FillOrder::BottomUp : FillOrder::TopDown);
        built->setUserData(kind);
        table = addAt(frame, built, layout->position, 0, PopupTag::Table);
    }

    table->setVisible(true);
    if (layout->onShow == OnShow::KeepView && !isNew)
        table->reloadKeepingOffset();
    else
        table->reloadData();
    if (layout->onShow == OnShow::GoToCurrentItem) {
        constexpr float kShorterCarList = 69;
        table->setContentOffset(getOffset(kind) - (kind == Kind::Car ? kShorterCarList : 0));
    }
}

float hPopupManager::getOffset(_popupKind kind) const {
    if (kind == Kind::None)
        kind = getNowPopup();
    constexpr int kRowsInView = 5;
    const int rowsBelow = rowCount(kind) - (currentItem(kind) + kRowsInView);
    return std::min(static_cast<float>(rowsBelow) * -kListRow.height - kListRow.height / 2, 0.0f);
}

void hPopupManager::reloadTable(_popupKind kind, bool scroll) {
    switch (kind) {
    case Kind::Unit:
        reloadUnitTable();
        break;
    case Kind::SpaceBuild:
    case Kind::HeadquarterBuild:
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
    table->reloadData();
    table->setContentOffset(getOffset(Kind::Unit) - kRunUp);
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
    return layout ? layout->rowSize : kListRow;
}

Node* hPopupManager::tableCellAtIndex(TableView* table, int row) {
    auto* cell = make<Node>();
    cell->addChild(makeRow(table->userData<Kind>(), row));
    return cell;
}
