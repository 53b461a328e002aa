/*
 * Turns the command line into Options in one pass from left to right. The language is taken from
 * the locale first and overwritten by an option, while the save directory is worked out after the
 * loop, and only if it is still needed. A bad option or value ends the parsing with a StartError.
 */
#include "desktop/Options.h"

#include "desktop/Locale.h"
#include "desktop/StartError.h"

#include <cstdlib>

// The numbers must keep to the order of Language, because parseLanguage casts them unchanged.
const char* const kUsage = R"(Usage: gravensole [OPTION]...

  --data-dir DIR      where the saves lie (default: $XDG_DATA_HOME/gravensole, or ~/.local/share/gravensole)
  --language LANG     a code or its number (default: from the locale):
                        0 en   1 ko      2 ja    3 zh_TW   4 es   5 ru   6 pt   7 de
                        8 fr   9 zh_CN  10 it   11 th     12 id  13 vi  14 hi  15 tr
  --sandbox-store     confirm every purchase, free of charge
  --consent-host URL  where the version of the terms is published
  --terms-host URL    where the terms and the privacy policy are published
  --more-host URL     where the list of more games is published
  --help              show this text

The mouse is your finger and Escape is the back key.
)";

namespace {

std::string defaultDataDirectory() {
    // A relative XDG path is invalid by that standard, and ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::string(dataHome) + "/gravensole";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/gravensole";
    throw StartError("HOME is not set; say where to save with --data-dir");
}

// Numbers are compared as text, so "4" is taken as a number and "04" is not. Anything else is read
// as a locale, so "pt_BR" works as well as "pt".
Language parseLanguage(const std::string& text) {
    for (int number = 0; number < kLanguageCount; ++number)
        if (text == std::to_string(number))
            return static_cast<Language>(number);
    if (const auto language = languageOfLocale(text))
        return *language;
    throw StartError("unknown language '" + text + "' (see --help)");
}

} // namespace

Options parseOptions(std::span<const std::string> arguments) {
    Options options;
    options.language = languageOfLocale(userLocale()).value_or(Language::English);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        // Steps on to the next argument, which the loop then passes over; `name` still refers to
        // the option. A leading "--" means that the value was left out: "--data-dir --help" is an
        // error, not a directory.
        const auto value = [&] {
            if (++index == arguments.size() || arguments[index].starts_with("--"))
                throw StartError(name + " needs a value (see --help)");
            return arguments[index];
        };
        if (name == "--data-dir") {
            options.dataDirectory = value();
            // Empty stands for "not given" after the loop, so an empty value would silently become
            // the default directory.
            if (options.dataDirectory.empty())
                throw StartError("--data-dir needs a value (see --help)");
        } else if (name == "--language")
            options.language = parseLanguage(value());
        else if (name == "--sandbox-store")
            options.sandboxStore = true;
        else if (name == "--consent-host")
            options.hosts.consent = value();
        else if (name == "--terms-host")
            options.hosts.terms = value();
        else if (name == "--more-host")
            options.hosts.moreGames = value();
        else if (name == "--help")
            options.help = true;
        else
            throw StartError("unknown option '" + name + "' (see --help)");
    }
    // Waiting until here lets --help and --data-dir work without HOME.
    if (options.dataDirectory.empty() && !options.help)
        options.dataDirectory = defaultDataDirectory();
    return options;
}
