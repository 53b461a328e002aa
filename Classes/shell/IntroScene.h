// The logo, shown for a second before the game.
#pragma once

#include "engine/scene/Layer.h"

class IntroScene : public engine::Layer {
public:
    static engine::Scene* scene();
    bool init() override;

    int tickCount = 0;

private:
    void moveOn();
    void readNextSkeleton();

    std::size_t skeletonsRead_ = 0;
};
