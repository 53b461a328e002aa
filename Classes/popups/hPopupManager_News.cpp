// Where each figure that a news changes is shown, and its redraw when a news starts or ends.
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "state/tables/NewsTable.h"

namespace {

using Kind = _popupKind;
using enum NewsFigure;

enum class NewsPlace {
    Rows, // every row of one kind, in its list or alone
    SaleSum,
    MissingResources,
    DrillPanel,
    UnitPanel,
};

struct Shown {
    NewsFigure figure;
    NewsPlace place;
    Kind rows = Kind::None;
};

// A figure that a news changes and no place shows, such as the chance of debris or the wait for a chest, is not here.
constexpr Shown kNewsPlaces[] = {
    {SellPrice, NewsPlace::Rows, Kind::ResourceSell},
    {SellPrice, NewsPlace::Rows, Kind::ResourceBuy}, // rubies buy a resource at a multiple of its sell price
    {SellPrice, NewsPlace::SaleSum},
    {SellPrice, NewsPlace::MissingResources},
    {DrillPower, NewsPlace::DrillPanel},
    {MineSpeed, NewsPlace::UnitPanel},
    {ExchangePrice, NewsPlace::Rows, Kind::BonusBox},
    {EquipPrice, NewsPlace::Rows, Kind::Equip},
    {ElevatorPrice, NewsPlace::Rows, Kind::Elevator},
    {DrillHeadPrice, NewsPlace::Rows, Kind::DrillHead},
    {DrillBodyPrice, NewsPlace::Rows, Kind::DrillBody},
    {DrillTailPrice, NewsPlace::Rows, Kind::DrillTail},
    {CarPrice, NewsPlace::Rows, Kind::Car},
};

} // namespace

void hPopupManager::showNewsFigures(NewsKind news) {
    const NewsRule* rule = findNewsRule(news);
    if (!rule)
        return;
    for (const Shown& shown : kNewsPlaces) {
        if (shown.figure != rule->figure)
            continue;
        switch (shown.place) {
        case NewsPlace::Rows:
            popupSlotImg::redrawRows(shown.rows);
            break;
        case NewsPlace::SaleSum:
            resetResourceInfo(false);
            break;
        case NewsPlace::MissingResources:
            refreshDeficientPrices();
            break;
        case NewsPlace::DrillPanel:
            resetDrillInfo(false);
            refreshSpecPopup(PopupButton::DrillSpec);
            break;
        case NewsPlace::UnitPanel:
            resetUnitInfo(false);
            refreshSpecPopup(PopupButton::UnitSpec);
            break;
        }
    }
}
