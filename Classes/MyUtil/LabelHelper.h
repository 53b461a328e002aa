// Fitting a label to a width, and the pictures that differ by language.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace LabelHelper {

// Lowers the font size by `step` until the label is narrower than the width (less 10 with the margin), or the font
// cannot get smaller.
void CheckFontSize(engine::Label* label, float width, bool margin = false, float step = 0.5f);

} // namespace LabelHelper

// "<prefix>_<language>.webp", or the English picture when that language has none.
std::string languagePicture(const std::string& prefix);
// Null when neither exists.
engine::Sprite* languageWithSprite_3(const std::string& prefix);
