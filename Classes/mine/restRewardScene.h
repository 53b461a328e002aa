// The short scene behind which the main scene is rebuilt after a long absence.
#pragma once

#include "engine/scene/Layer.h"

class restRewardScene : public engine::Layer {
public:
    static engine::Scene* scene();
    bool init() override;

private:
    void tick();

    int waitTicks = 0;
};
