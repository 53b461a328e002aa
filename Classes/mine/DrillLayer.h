// The drill on the floor being drilled, with its damage numbers and the booster panel.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/Kinds.h"

class MYGauge;

enum class DrillButton { Drill = 14, VideoBooster = 15, RubyBooster = 16 };

enum class DrillTag { Rubble = 19, Damage = 21 };
enum class DrillEffectZ { Rubble = 100, Damage = 101 };

// Its origin is the centre of the drill's body.
class DrillLayer : public engine::Layer, public ButtonHandler {
public:
    bool init() override;
    // Makes this the booster lesson's sample: x4 is free, and either button moves the lesson on.
    void setTutorialMode();

    // Shows the planet's running booster.
    void startBooster();
    // Rebuilds the panel from the planet's booster state.
    void StandbyBooster();
    void checkDrillDamage(float damage, CriticalKind critical);

    void ButtonCallback(engine::Node* sender) override;

    bool tutorialMode = false;
    engine::Weak<engine::Sprite> headSprite, bodySprite, tailSprite;
    engine::Weak<engine::MenuItem> x2Button, x4Button;

protected:
    // The drills on stage listen to the drill tick, the latest first.
    void onEnter() override;
    void onExit() override;

private:
    void initDrillImg();
    void setDrillCallback();
    void initBooster();
    void addBoosterButtons(BoosterKind running);
    void checkBooster();
    int x4Price() const;
    void buyRubyBooster();

    engine::Weak<engine::MenuItem> drillButton;
    engine::Weak<engine::Sprite> boosterPanel, boosterBox;
    engine::Weak<MYGauge> boosterGauge;
    engine::Weak<MYLabelPerChar> x4PriceLabel; // its user data is the price that a press pays
    // The small digits and the letters of shortened numbers: all that the drill's numbers need.
    std::vector<std::string> digitPictures;
};
