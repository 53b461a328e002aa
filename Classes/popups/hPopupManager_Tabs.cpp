// The tab bars of the families that have several kinds.
#include "popups/PopupFamily.h"

#include "MyUtil/Pictures.h"

#include <algorithm>

using namespace engine;

namespace {

// Builds a family's row of tabs from kTabs, marks the chosen one, and turns a tab's button code
// back into the popup it opens. addTabs stores each button in the manager's reference given by
// tabOf, and setTabBtnChange later finds it there, so it changes nothing until the bar has been
// built. Kinds belong to one bar when their families point to the same TabBar.
constexpr Color kChosenCaption{255, 234, 183};
constexpr Color kOtherCaption{197, 184, 161};
constexpr float kCaptionMargin = 15;
constexpr int kAbovePicture = 1;

struct Tab {
    _popupKind kind;
    PopupButton code;
    Text caption;
    // setTabBtnChange finds the caption on its button by this tag in order to recolour it.
    PopupTag captionTag = PopupTag::TabCaption;
    const char* icon = nullptr;
};

// The order here is the order in which a bar's buttons are handed to addButtonRow. Each code must
// appear once, because openTab takes the first match.
constexpr Tab kTabs[] = {
    {_popupKind::DrillHead, PopupButton::DrillHeadTab, Text::DrillHead},
    {_popupKind::DrillBody, PopupButton::DrillBodyTab, Text::DrillBody},
    {_popupKind::DrillTail, PopupButton::DrillTailTab, Text::Cooler},
    {_popupKind::Unit, PopupButton::UnitTab, Text::Miners},
    {_popupKind::Equip, PopupButton::EquipTab, Text::Tools},
    {_popupKind::Elevator, PopupButton::ElevatorTab, Text::Elevator},
    {_popupKind::ShopGold, PopupButton::GoldTab, Text::Gold, PopupTag::GoldTabCaption, kSmallCoinPicture},
    {_popupKind::ShopRuby, PopupButton::RubyTab, Text::Rubies, PopupTag::RubyTabCaption, kSmallRubyPicture},
    {_popupKind::ShopPackage, PopupButton::PackageTab, Text::PackageTab, PopupTag::PackageTabCaption},
    {_popupKind::ResourceSell, PopupButton::SellTab, Text::SellTab},
    {_popupKind::ResourceBuy, PopupButton::BuyTab, Text::BuyTab},
    {_popupKind::Car, PopupButton::CarTab, Text::VehicleTab},
    {_popupKind::BonusBox, PopupButton::BonusBoxTab, Text::BonusBoxesTab},
    {_popupKind::BonusCard, PopupButton::BonusCardTab, Text::BonusCardsTab},
};

// Null for a kind without tabs.
const TabBar* tabBarOf(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    return family ? family->tabBar : nullptr;
}

// Every tab starts with the look of one not chosen; setTabBtnChange has to run afterwards to mark
// the current one.
MenuItem* makeTab(hPopupManager& popups, const Tab& tab, const TabLook& look) {
    MenuItem* button = makeButton(look.other, tab.code);
    // A button 150 wide leaves 135 for the caption, or 75 when an icon takes up its left part.
    TextStyle style{.size = look.fontSize, .color = kOtherCaption, .fitWidth = button->width() - kCaptionMargin};
    Place place = kCentre;
    if (tab.icon) {
        addPicture(button, tab.icon, at(0.2f, 0.5f), kAbovePicture);
        style.fitWidth = button->width() / 2;
        place = at(0.55f, 0.5f);
    }
    popups.addCaption(button, tab.caption, place, style, kAbovePicture, tab.captionTag);
    return button;
}

} // namespace

Weak<MenuItem>* hPopupManager::tabOf(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    return family && family->tabBar ? family->tabBar->buttons(*this, tabIndex(kind, *family)) : nullptr;
}

// Lists the pictures a kind's bar uses: its two button states, then the icons of its own tabs.
// Empty for a kind without tabs.
std::vector<std::string> tabPictures(_popupKind kind) {
    const TabBar* bar = tabBarOf(kind);
    if (!bar)
        return {};
    std::vector<std::string> names{bar->look.chosen, bar->look.other};
    for (const Tab& tab : kTabs)
        if (tab.icon && tabBarOf(tab.kind) == bar)
            names.emplace_back(tab.icon);
    return names;
}

// Null for a kind without a tab as well as for a bar not built yet.
MenuItem* hPopupManager::getTab(_popupKind kind) {
    const Weak<MenuItem>* tab = tabOf(kind);
    return tab ? tab->get() : nullptr;
}

void hPopupManager::addTabs(Node* frame, _popupKind kind) {
    const TabBar* bar = tabBarOf(kind);
    if (!bar)
        return;
    std::vector<MenuItem*> buttons;
    // Goes through the tabs of all families and keeps those of this bar, storing each new button
    // in the manager and in the row at once.
    for (const Tab& tab : kTabs)
        if (Weak<MenuItem>* slot = tabOf(tab.kind); slot && tabBarOf(tab.kind) == bar)
            buttons.push_back(*slot = makeTab(*this, tab, bar->look));
    addButtonRow(frame, buttons, bar->gap, at(0.5f, bar->look.y));
}

void hPopupManager::setTabBtnChange(_popupKind kind) {
    const TabBar* bar = tabBarOf(kind);
    if (!bar)
        return;
    for (const Tab& tab : kTabs) {
        MenuItem* button = getTab(tab.kind);
        if (!button || tabBarOf(tab.kind) != bar)
            continue;
        const bool chosen = tab.kind == kind;
        setButtonPicture(button, chosen ? bar->look.chosen : bar->look.other);
        // The chosen tab is disabled, so pressing it cannot open the same popup again.
        button->setEnabled(!chosen);
        button->getChildByTag(tab.captionTag)->setColor(chosen ? kChosenCaption : kOtherCaption);
    }
}

// Receives whatever code ButtonCallback could not place, so one without a tab is quietly ignored.
void hPopupManager::openTab(PopupButton code) {
    if (const auto* tab = std::ranges::find(kTabs, code, &Tab::code); tab != std::end(kTabs))
        setPopupLayer(tab->kind, true);
}
