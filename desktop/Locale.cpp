/*
 * Finds the user's locale in the environment and takes such names apart. The encoding is cut off
 * first; then the part before the mark picks the language, and the rest is the country, which for
 * Chinese picks the script.
 */
#include "desktop/Locale.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, 4> kTraditionalChinese = {"TW", "HK", "MO", "Hant"};
constexpr std::string_view kCountryMarks = "_-";

std::string_view withoutEncoding(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

} // namespace

std::string userLocale() {
    // LC_ALL overrides the others and LANG is the fallback, so the order matters. An empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

std::optional<Language> languageOfLocale(std::string_view locale) {
    // The mark may lie beyond the cut, like the hyphen of "en.UTF-8"; substr then simply stops at
    // the end of "en".
    const std::string_view tag = withoutEncoding(locale).substr(0, locale.find_first_of(kCountryMarks));
    // "zh" without a listed country or script, like "zh_CN", is simplified.
    if (tag == "zh")
        return std::ranges::count(kTraditionalChinese, countryOfLocale(locale)) > 0 ? Language::ChineseTraditional
                                                                                    : Language::ChineseSimplified;
    const auto found = std::ranges::find(kLanguageTags, tag);
    return found == kLanguageTags.end() ? std::nullopt
                                        : std::optional(static_cast<Language>(found - kLanguageTags.begin()));
}

std::string countryOfLocale(std::string_view locale) {
    const std::string_view name = withoutEncoding(locale);
    const std::size_t mark = name.find_first_of(kCountryMarks);
    return mark == std::string_view::npos ? std::string() : std::string(name.substr(mark + 1));
}

std::string languageTag(Language language) {
    return std::string(kLanguageTags.at(static_cast<std::size_t>(language)), 2);
}
