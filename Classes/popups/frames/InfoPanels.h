// The head of the drill and unit popups: a picture with one total on the left, the total's three factors on the right.
#pragma once

#include "popups/hPopupManager.h"

struct BonusPercents;

// The left panel, which the resource popup has too. Gives the picture box that lies on it.
engine::Sprite* addPictureBox(engine::Node* parent, const std::string& background);

class InfoPanels : public engine::Node {
public:
    static constexpr int kLineCount = 3;

    struct Design {
        const char* icon;
        PopupButton specButton;
        std::array<Text, kLineCount> titles;
        NewsKind goodNews;
        NewsKind badNews;
    };

    // It covers the frame, at the frame's origin.
    InfoPanels(hPopupManager& popups, const Design& design);

    engine::Node* pictureBox() const { return pictureBox_; }
    void setFigures(const std::string& total, const std::array<std::string, kLineCount>& lines);
    void addNewsBadge(bool good);
    void removeNewsBadge();
    // Opens the tooltip that breaks the total down, or closes the open one. `position` is on the total's label.
    void toggleTooltip(const BonusPercents& percents, engine::Vec2 position);

private:
    void addTotal(const Design& design);
    void addLines(hPopupManager& popups, const Design& design);

    engine::Weak<engine::Sprite> pictureBox_;
    engine::Weak<MYLabelPerChar> total_;
    std::array<engine::Weak<MYLabelPerChar>, kLineCount> lines_;
};

inline constexpr engine::Color kPanelTitleColor{206, 193, 169};
