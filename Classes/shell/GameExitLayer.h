// The dialog that offers to quit, to see more games or to stay. Make it with makeAndInit; it removes itself.
#pragma once

#include "shell/ShellDialog.h"

class GameExitLayer : public ShellDialog {
public:
    enum class Button { Quit = 10, Stay = 11, MoreGames = 12 };

    bool init() override;
    void ButtonCallback(engine::Node* sender) override;
};
