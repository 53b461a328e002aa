// A family is the popup kinds that share one frame; this is what each family looks like and where the manager keeps it.
#pragma once

#include "popups/hPopupManager.h"

struct FrameLook {
    const char* background;
    engine::Color titleColor;
    const char* cursor = nullptr; // points down at the family's button in the bottom bar
    float cursorX = 0;            // as a fraction of the frame's width
};

enum class TitleForm { Plain, AfterPlanet };

inline constexpr int kUntaggedFrame = 0;

struct PopupFamily {
    constexpr bool contains(_popupKind kind) const { return kind >= first && kind <= last; }

    _popupKind first;
    _popupKind last;
    engine::Weak<engine::Node> hPopupManager::*frame;
    void (hPopupManager::*showFrame)();
    _popupKind hPopupManager::*lastTab; // null for a family without tabs
    int tagNumber;
    Text title;
    TitleForm titleForm;
    FrameLook look;
};

// Null for a kind without a frame.
const PopupFamily* familyOf(_popupKind kind);

constexpr _popupKind nextKind(_popupKind kind) {
    return static_cast<_popupKind>(toInt(kind) + 1);
}

constexpr bool isShop(_popupKind kind) {
    return kind >= _popupKind::ShopGold && kind <= _popupKind::ShopPackage;
}

constexpr bool isBonusPopup(_popupKind kind) {
    return kind == _popupKind::BonusBox || kind == _popupKind::BonusCard;
}
