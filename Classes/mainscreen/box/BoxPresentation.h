// The show of a bonus box that opens and deals its cards. They are the player's already, so it may end at any moment.
#pragma once

#include "engine/scene/Node.h"
#include "mainscreen/HudIds.h"
#include "state/BonusCard.h"

// Its origin belongs at the centre of the main screen, which gets the presses of its buttons.
class BoxPresentation : public engine::Node {
public:
    BoxPresentation(_actionKind kind, std::vector<BonusCard> cards);
    // Lays the cards out face down and turns them.
    void dealCards();

private:
    bool isSingle() const { return cards_.size() == 1; }
    void openBox(bool royal);
    void addControls(_actionKind kind);

    std::vector<BonusCard> cards_;
};
