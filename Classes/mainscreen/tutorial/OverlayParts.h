// The small pieces that both the tutorial's driver and its steps put on the overlay.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "mainscreen/tutorial/TutorialIds.h"

inline constexpr int kLessonFontSize = 24;
inline constexpr int kLightShade = 160;
inline constexpr int kDarkShade = 200;

engine::Node* addShade(engine::Node* overlay, int opacity, TutorialZ z, TutorialTag tag);
void addLessonPointer(engine::Node* overlay, engine::Vec2 point, bool rect, TutorialZ z, TutorialTag tag);
engine::Sprite* addBouncingArrow(engine::Node* parent, engine::Vec2 point, TutorialZ z, TutorialTag tag);
void removeFocus(engine::Node* overlay);
