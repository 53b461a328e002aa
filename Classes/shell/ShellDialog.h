// What the review prompt and the quit dialog share: they cover the game, and the Java side hears of it.
#pragma once

#include "MyUtil/ScreenKit.h"

class ShellDialog : public engine::Layer, public ButtonHandler {
public:
    ~ShellDialog() override;

protected:
    // Announces the dialog, darkens the screen and gives the frame.
    engine::Sprite* open(engine::Size frameSize);
};
