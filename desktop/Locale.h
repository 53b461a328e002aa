// Translates between the system's locale names and the game's languages.
#pragma once

#include "state/ShortWords.h"

#include <optional>
#include <string>
#include <string_view>

// The locale of the user's messages, such as "pt_BR.UTF-8"; empty when none is set.
std::string userLocale();
// Nothing for a language that the game doesn't speak.
std::optional<Language> languageOfLocale(std::string_view locale);
// "BR" of "pt_BR.UTF-8"; empty when the locale names no country.
std::string countryOfLocale(std::string_view locale);
// The two-letter code.
std::string languageTag(Language language);
