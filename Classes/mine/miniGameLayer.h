// The hammer mini-game.
#pragma once

#include "engine/scene/Layer.h"

class miniGameLayer : public engine::Layer {
public:
    bool init() override;
};
