// The terms-consent screen: two check boxes, two page links and OK.
#pragma once

#include "engine/scene/KeyListener.h"
#include "engine/ui/Menu.h"

// Travels with a button as its user data; a new value needs its own case in cb_button_touched.
enum class AgreeButton { TermsBox = 0, PrivacyBox = 1, TermsLink = 2, PrivacyLink = 3, Ok = 4 };

class AgreeLayer : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;
    void onKeyReleased(engine::Key key) override;
    void cb_button_touched(engine::Node* sender);

private:
    // Gives the row's tick.
    engine::Node* addRow(engine::Node* board, const std::string& picture, float y, AgreeButton box, AgreeButton link);
    engine::MenuItem* addOwnButton(engine::Node* board, engine::MenuItem* button, engine::Vec2 position,
                                   engine::Vec2 anchor);
    void showTicks();
    void agree();

    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    // This and the two ticks are set in init before showTicks first uses them, which it does
    // without a null check.
    engine::Ref<engine::MenuItem> okButton;
    engine::Ref<engine::Node> serviceCheckMark;
    engine::Ref<engine::Node> privacyCheckMark;
    // Removed on both ways out of the screen, OK and back.
    engine::Ref<engine::KeyListener> keyListener;
    // Kept in memory alone: leaving with the back key stores no consent.
    bool serviceAgreed = false;
    bool privacyAgreed = false;
};
