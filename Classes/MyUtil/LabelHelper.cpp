/*
 * Shrinks a label's font until its text fits a width, and picks the picture for the player's
 * language, falling back to the one numbered 0.
 */
#include "MyUtil/LabelHelper.h"

#include "engine/graphics/Texture.h"
#include "state/Ports.h"

#include <fmt/core.h>

using namespace engine;

void LabelHelper::CheckFontSize(Label* label, float width, bool margin, float step) {
    constexpr float kMargin = 10;
    constexpr float kFontFloor = 1;
    const float limit = margin ? width - kMargin : width;
    // The step must be above zero for this to end. At size 1.5 with step 0.5 it stops, because 1
    // is not above the floor.
    while (label->width() >= limit && label->fontSize() - step > kFontFloor)
        label->setFontSize(label->fontSize() - step);
}

std::string languagePicture(const std::string& prefix) {
    const std::string own = fmt::format("{}_{}.webp", prefix, port<BridgePort>().getLanguageCode());
    return Texture::loadIfPresent(own) ? own : prefix + "_0.webp";
}

Sprite* languageWithSprite_3(const std::string& prefix) {
    return Sprite::create(languagePicture(prefix));
}
