// gravensole-drive: plays the game by commands, one a line, and answers each with a line of JSON.
#include "engine/platform/PropertyList.h"
#include "state/ShortWords.h"
#include "state/hGameControl.h"
#include "state/save/SaveKeys.h"
#include "state/save/SaveText.h"
#include "tools/drive/Commands.h"
#include "tools/drive/GameDriver.h"
#include "tools/drive/Words.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

constexpr const char* kUsage = R"(Usage: gravensole-drive --data-dir DIR [--assets DIR] [--seed N] [--time UNIX_SECONDS]
         [--language 0..15] [--java METHOD=VALUE]... [--consent-host URL] [--terms-host URL] [--more-host URL]

The wall clock starts at --time, a Unix time in seconds, or else at the present time, or later where an earlier
run on DIR played past it; from then on it moves only with the commands. Local time follows TZ.

Commands, in design points with the origin at the bottom left:
  wait S | tap X Y | hold X Y S | drag X1 Y1 X2 Y2 S | back
  background | foreground | clock S
  bytes N... | int KIND VALUE | prices A|B | achievements 0|1 | language N
  more-set OS TYPE COUNTRY PACKAGE FLAG | installed PACKAGE | cross-set | settle
  calls | state | nodes | shot FILE.png
`wait` runs frames of 1/60 s as time passes; `clock` sets the wall clock alone, as a player may.
)";
constexpr int kExitBadUsage = 2;

void setOption(DriverOptions& options, const std::string& name, const std::string& value) {
    const std::size_t equals = value.find('=');
    if (name == "--data-dir")
        options.dataDirectory = value;
    else if (name == "--assets")
        options.assetDirectory = value;
    else if (name == "--seed")
        options.seed = static_cast<std::uint32_t>(parseNumber<std::int64_t>(value));
    else if (name == "--time")
        options.time = parseNumber<std::int64_t>(value);
    else if (name == "--language")
        options.language = parseNumber<int>(value);
    else if (name == "--java" && equals != std::string::npos)
        options.javaAnswers[value.substr(0, equals)] = value.substr(equals + 1);
    else if (name == "--consent-host")
        options.hosts.consent = value;
    else if (name == "--terms-host")
        options.hosts.terms = value;
    else if (name == "--more-host")
        options.hosts.moreGames = value;
    else
        throw std::runtime_error("bad option: " + name + " " + value);
}

// The latest time that the saves in the directory have counted, or 0. A run plays faster than the present moves, so
// the next run on the same saves would otherwise start with the clock set back.
std::int64_t latestSavedTime(const std::string& dataDirectory) {
    std::ifstream file(std::filesystem::path(dataDirectory) / kProgressFileName);
    const std::string xml{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto entries = engine::PropertyList::parse(xml);
    const std::string* times = entries ? entries->find(savekey::kSaveTimeUtc) : nullptr;
    const auto fields = times ? splitRecord(*times) : std::vector<std::string_view>();
    std::int64_t latest = 0;
    // After the local stamp come the Unix times: the time counted and the wall clock as last found right.
    for (std::size_t index = 1; index < fields.size(); ++index)
        latest = std::max(latest, parseInteger(fields[index]));
    return latest;
}

DriverOptions parseOptions(const std::vector<std::string>& arguments) {
    DriverOptions options;
    // A real save was stamped at about this time; an earlier clock would count as set back.
    options.time = std::time(nullptr);
    if (arguments.size() % 2 != 0)
        throw std::runtime_error("every option takes one value (see --help)");
    for (std::size_t index = 0; index < arguments.size(); index += 2)
        setOption(options, arguments[index], arguments[index + 1]);
    if (options.dataDirectory.empty())
        throw std::runtime_error("--data-dir is required (see --help)");
    if (std::ranges::find(arguments, "--time") == arguments.end())
        options.time = std::max<std::int64_t>(options.time, latestSavedTime(options.dataDirectory));
    if (options.language < 0 || options.language >= kLanguageCount)
        throw std::runtime_error("--language takes 0 to 15");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--help") {
        std::cout << kUsage;
        return 0;
    }
    DriverOptions options;
    try {
        options = parseOptions(arguments);
        std::filesystem::create_directories(options.dataDirectory);
    } catch (const std::runtime_error& error) {
        std::cerr << "gravensole-drive: " << error.what() << '\n';
        return kExitBadUsage;
    }

    GameDriver driver(options);
    driver.launch();
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << '\n' << std::flush;
    return 0;
}
