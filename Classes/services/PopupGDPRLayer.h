// Stands for the Java side's privacy-options form: it opens the form and removes itself a moment later.
#pragma once

#include "engine/scene/Layer.h"

class PopupGDPRLayer : public engine::Layer {
public:
    PopupGDPRLayer();
    bool init() override;
    void viewPopupGDPR();

    // Called once the layer has removed itself.
    std::function<void()> onGone;

private:
    void removeMySelf();
};
