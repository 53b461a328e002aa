// The places, pictures and small pieces that the list rows share.
#pragma once

#include "MyUtil/Pictures.h"
#include "popups/ScreenPictures.h"
#include "popups/popupSlotImg.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

// On a row.
inline constexpr Place kRowPicture = at(0.095f, 0.51f);
inline constexpr Place kRowName = at(0.19f, 0.8f);
inline constexpr Place kRowButton = at(0.835f, 0.5f);
// The buttons of the mineral purchase, the laboratory and the refinery stand a little further right.
inline constexpr Place kPriceRowButton = at(0.84f, 0.5f);
inline constexpr Place kRowFigure = at(0.23f, 0.4f);
inline constexpr Place kRowGauge = at(0.417f, 0.55f);
inline constexpr Place kFigureUnderGauge = at(0.23f, 0.28f);
inline constexpr float kNameWidth = 325; // from the name's start to the buttons

// On a button.
inline constexpr Place kUpperLine = at(0.5f, 0.75f);
inline constexpr Place kLowerLine = at(0.5f, 0.25f);

inline constexpr TouchBand kListBand{150, 1135};
inline constexpr engine::Color kNameColour{254, 199, 50};
inline constexpr engine::Color kPanelColour{255, 248, 238};

enum class SlotTag {
    LockBadge = 104,
    StoredAmount = 114,
    HoldMenu = 206,
    Pointer = 209,
    FirstPip = 500,
    MinerLevel = 1000,
    ExpGauge = 1001,
    Figure = 1002,
    ItemLevel = 1003,
    Price = 1004,
};

inline hGameControl& gameState() {
    return *hGameControl::getInstance();
}

inline hGameData& gameData() {
    return *hGameData::getInstance();
}

void addName(engine::Node* row, const std::string& name, engine::Color colour = kNameColour, float width = kNameWidth);
// Wrapped text under the name, its left edge at `place`; the style gives the box.
void addDescription(engine::Node* row, const std::string& text, Place place, TextStyle style);
// An icon with a figure at its right.
MYLabelPerChar* addFigure(engine::Node* row, const char* icon, const std::string& figure, Place place = kRowFigure);
void addCompleteMark(engine::Node* row);
// Covers a row that the player has yet to reach.
void addLock(engine::Node* row);

// A button's upper line, shrunk to fit it.
void addCaption(engine::Node* button, const std::string& text, float size = 24);
void addCaption(engine::Node* button, _localizingKind text, float size = 24);
// A button's lower line: the currency and the amount.
MYLabelPerChar* addPrice(engine::Node* button, const char* icon, const std::string& amount, float scale = 1.2f);
// The same for one of a pair of small buttons.
MYLabelPerChar* addSmallPrice(engine::Node* button, const char* icon, const std::string& amount, float scale);

// A piece of news that changes a price, and its opposite.
struct NewsPair {
    NewsKind good = NewsKind::None;
    NewsKind bad = NewsKind::None;
};

// The arrow that marks a price while either news runs.
void addNewsArrow(engine::Node* parent, NewsPair news, Place place, float scale = 1);
