// The buttons of the option popup: their pictures in each language, and what each does.
#pragma once

#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"
#include "popups/PopupIds.h"

#include <string>
#include <vector>

inline constexpr const char* kBlankOptionPicture = "game/option/option_btn_null.webp";

// The picture of that name in the player's language, or the English one.
engine::Sprite* OptionPopup_LanguageSprite(const char* name);
// What the option popup shows, for decoding ahead.
std::vector<std::string> optionPictures();

engine::MenuItem* makeOptionButton(PopupButton code);
// Gives the button another code and the picture that goes with it.
void changeOptionButton(engine::MenuItem* button, PopupButton code);

// False when the sender carries a code that it does not know.
bool handleOptionButton(engine::Node* sender);
