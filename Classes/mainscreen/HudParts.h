// Small pieces that several panels of the heads-up display share.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "mainscreen/HudIds.h"

// How long a panel takes to slide open or shut.
inline constexpr double kSlideSeconds = 0.1;
// The buttons of the left column stand at this share of the screen's width.
inline constexpr float kLeftColumn = 0.07f;
inline constexpr float kQuestButtonHeight = 0.77f * kScreen.height - 15;
inline constexpr engine::Vec2 kScrollArrowsHome = kScreen.at(0.065f, 0.17f);

// One of the two themes, drawn at random.
void startMainTheme();

// The panel that slides out of a button of the left column, with the arrow that peeps out while it is shut.
// The panel swallows taps; the arrow sends the button's own code.
engine::MenuItem* addSlidingPanel(engine::MenuItem* button, const std::string& picture, engine::Vec2 anchor,
                                  Place place);
// The frame that marks such a button while its panel is open.
void showBackdrop(engine::Node* button, HudTag tag);
