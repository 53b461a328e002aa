// A spinner that holds up the start until the platform's privacy-consent process has ended.
#pragma once

#include "engine/scene/Layer.h"

class GdprScene : public engine::Layer {
public:
    static engine::Scene* scene();
    bool init() override;

private:
    void viewLoading();
    void sceneChange();
};
