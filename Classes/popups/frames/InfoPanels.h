// The head of the drill and unit popups: a picture with one total on the left, the total's three factors on the right.
#pragma once

#include "popups/hPopupManager.h"

struct BonusPercents;

// The left panel, which the resource popup has too. Gives the picture box that lies on it.
engine::Sprite* addPictureBox(engine::Node* parent, const std::string& background);

inline constexpr int kInfoLineCount = 3;

struct InfoDesign {
    const char* icon;
    PopupButton specButton;
    std::array<Text, kInfoLineCount> titles;
    NewsKind goodNews;
    NewsKind badNews;
};

// What the popup manager keeps of the panels, to refresh them.
struct InfoParts {
    engine::Sprite* picture;
    MYLabelPerChar* total; // carries the spec button, the news badge and the tooltip
    std::array<MYLabelPerChar*, kInfoLineCount> lines;
};

InfoParts addInfoPanels(engine::Node* frame, hPopupManager& popups, const InfoDesign& design);
// The badge stands beside the total while a news of the design changes it, and only then.
void showNewsBadge(MYLabelPerChar* total, const InfoDesign& design);
// Opens the tooltip that breaks the total down, or closes the open one. `position` is on the total's label.
void toggleTooltip(MYLabelPerChar* total, const BonusPercents& percents, engine::Vec2 position);
// An open tooltip shows these percents instead; a closed one stays closed.
void refreshTooltip(MYLabelPerChar* total, const BonusPercents& percents);

inline constexpr engine::Color kPanelTitleColor{206, 193, 169};
