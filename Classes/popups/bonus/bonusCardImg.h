// One bonus card as the popups show it. It shows the player's record as it was when it was last decorated.
#pragma once

#include "engine/ui/Sprite.h"
#include "state/BonusCard.h"

class MYGauge;
class MYLabelPerChar;

class bonusCardImg : public engine::Node {
public:
    // With the gauge it is a card of the list, which can be tapped once the gauge is full.
    static bonusCardImg* createBonusCardImg(BonusCard card, bool withGauge, bool nextLevel);
    // Shows the copies held in place of the level and the bonus.
    static bonusCardImg* createBonusCardImg_Exchange(BonusCard card);

    bool initBonusCardImg(BonusCard card, bool withGauge, bool nextLevel);
    bool initBonusCardImg_Exchange(BonusCard card);

    // Decorate the face again, after the record has changed.
    void setresetInfo();
    void resetExchangeInfo();
    // The next level is shown as a card of its own beside this one, so a card draws no graph of its levels.
    void setUpgreadGraph() {}

private:
    void addFace(BonusCard card);
    void setInfo();
    void setExchangeInfo();
    // Answers the plate that carries the level.
    engine::Sprite* addClassAndMotif();
    void addLevel(engine::Sprite* plate, int level, engine::Color color);
    void addGauge();
    void openDialog();

    BonusCard cardIndex{};
    bool withGauge = false;
    bool nextLevel = false;
    engine::Ref<engine::Sprite> cardSprite;
    engine::Weak<MYLabelPerChar> valueLabel;
    engine::Weak<MYLabelPerChar> levelLabel; // none beside the top level's mark
    engine::Weak<MYGauge> cardGauge;         // on a card of the list only
};
