// A spinner that holds up the start until the platform's privacy-consent process has ended.
#pragma once

#include "MyUtil/ScreenKit.h"

// It has no buttons and listens to no key, so that the back key cannot cut the wait short: both handlers stay empty.
class GdprScene : public engine::Layer, public ButtonHandler {
public:
    static engine::Scene* scene();
    bool init() override;
    void ButtonCallback(engine::Node* sender) override;
    void onKeyReleased(engine::Key key) override;

private:
    void viewLoading();
    void sceneChange();
};
