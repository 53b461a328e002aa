// The list of stored resources on the main screen.
#pragma once

#include "engine/scene/Layer.h"

class resourceTableLayer : public engine::Layer {
public:
    bool init() override;
};
