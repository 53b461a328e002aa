// The missing-resource popup: what an item needs against what is stored, with the difference for sale in rubies.
#pragma once

#include "popups/hPopupManager.h"

// It covers the frame that hosts it. Its close and add-rubies buttons go to the popup manager.
class DeficientPopup : public engine::Node {
public:
    explicit DeficientPopup(const _costRelevant& cost);

    void showRubies();

private:
    // A resource that is short, as it stood when the popup opened.
    struct deficientRow {
        _resourceKind resourceKind = kNoResource;
        int64_t missing = 0;
        int64_t rubyPrice = 0;
        engine::Weak<MYLabelPerChar> ownedLabel;
    };

    void addColumn(int column, _resourceKind resource, int64_t needed);
    void addBuyButton(int column);
    void needRSSButtonCallback(engine::MenuItem* button, int column);
    void fadeAway(engine::MenuItem* button);
    void removeNeedRSSAllCheck();

    engine::Weak<engine::Sprite> deficientPanel;
    engine::Weak<MYLabelPerChar> deficientRubyLabel;
    std::array<deficientRow, kCostResourceCount> deficientRows;
};
