// The prompt that asks the player to rate the game. Make it with makeAndInit; it removes itself.
#pragma once

#include "shell/ShellDialog.h"

class ReviewLayer : public ShellDialog {
public:
    enum class Button { Close = 0, Rate = 1 };

    bool init() override;
    void ButtonCallback(engine::Node* sender) override;
};
