// A family is the popup kinds that share one frame; this is what each family looks like and where the manager keeps it.
// It is the one place that says which kinds a family holds: its tabs, tables and pictures all follow from it.
#pragma once

#include "popups/hPopupManager.h"

struct FrameLook {
    const char* background;
    engine::Color titleColor;
    const char* cursor = nullptr; // points down at the family's button in the bottom bar
    float cursorX = 0;            // as a fraction of the frame's width
};

enum class TitleForm { Plain, AfterPlanet };

struct TabLook {
    const char* chosen;
    const char* other;
    float y; // as a fraction of the frame's height
    float fontSize;
};

// Where the manager keeps a family's tables or tab buttons, by the kind's place among the family's kinds; null past the
// last one that it keeps.
using TableSlot = engine::Weak<engine::TableView>* (*)(hPopupManager& manager, std::size_t tab);
using TabSlot = engine::Weak<engine::MenuItem>* (*)(hPopupManager& manager, std::size_t tab);

struct TabBar {
    TabSlot buttons;
    float gap;
    TabLook look;
};

// Tags a family's frame and its title, counted from PopupTag::FirstFrame. An untagged frame's title never changes.
enum class FrameNumber {
    Untagged = 0,
    Units = 1,
    Drill = 2,
    Resources = 3,
    Buildings = 4,
    Missions = 5,
    Managers = 6,
    Shop = 7,
    Bonus = 8,
};

struct PopupFamily {
    constexpr bool contains(_popupKind kind) const { return kind >= first && kind <= last; }

    _popupKind first;
    _popupKind last;
    engine::Weak<engine::Node> hPopupManager::*frame;
    void (hPopupManager::*showFrame)();
    _popupKind hPopupManager::*lastTab; // null for a family without tabs, and then so is the tab bar
    FrameNumber frameNumber;
    Text title;
    TitleForm titleForm;
    FrameLook look;
    TableSlot tables; // null for a family without lists
    const TabBar* tabBar = nullptr;
};

// Null for a kind without a frame.
const PopupFamily* familyOf(_popupKind kind);
// What the tab bar of the kind's family shows; nothing for a family without tabs.
std::vector<std::string> tabPictures(_popupKind kind);

constexpr _popupKind nextKind(_popupKind kind) {
    return static_cast<_popupKind>(toInt(kind) + 1);
}

// The place of a kind among the kinds of its family.
constexpr std::size_t tabIndex(_popupKind kind, const PopupFamily& family) {
    return static_cast<std::size_t>(toInt(kind) - toInt(family.first));
}

// Whether the kind belongs to the family that opens with `first`.
bool isInFamily(_popupKind kind, _popupKind first);

inline bool isShop(_popupKind kind) {
    return isInFamily(kind, _popupKind::ShopGold);
}

inline bool isBonusPopup(_popupKind kind) {
    return isInFamily(kind, _popupKind::BonusBox);
}
