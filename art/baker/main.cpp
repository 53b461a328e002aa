// gravensole-bake: turns the sources under art/ into the game's pictures and skeletons.
#include <fmt/core.h>

#include <optional>

#include "Bake.h"

namespace {

// Printed when parse() rejects the arguments, which ends the program with status 2.
constexpr const char* kUsage = "usage: gravensole-bake [--source ART_DIR] --out ASSETS_DIR\n"
                               "       gravensole-bake [--source ART_DIR] [--scale S] --sheet OUT.png PATTERN...\n";

struct Options {
    std::string source = "art";
    std::string out;
    std::string sheet;
    std::string scale = "1";
    std::vector<std::string> patterns;
};

// Returns nothing for an unknown option, for an option without a value, and when neither --out nor
// --sheet is given. Words without a leading "--" become patterns, wherever they stand.
std::optional<Options> parse(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            options.patterns.push_back(argument);
            continue;
        }
        std::string* value = argument == "--source"  ? &options.source
                             : argument == "--out"   ? &options.out
                             : argument == "--sheet" ? &options.sheet
                             : argument == "--scale" ? &options.scale
                                                     : nullptr;
        // The increment steps onto the value, so that the loop does not take it for a pattern.
        // With "--out" as the last word, i reaches the size and the command line is refused.
        if (!value || ++i == arguments.size())
            return std::nullopt;
        *value = arguments[i];
    }
    if (options.out.empty() && options.sheet.empty())
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    // Declared outside the try block, so that the errors it holds are still printed when a later
    // step throws; the exception's text joins them.
    baker::Catalogue catalogue;
    try {
        catalogue = baker::readCatalogue(options->source);
        if (!options->out.empty())
            baker::bake(catalogue, options->out);
        // Text that std::stod cannot read as a scale throws here, and so ends as an error with
        // status 1, without the usage text.
        if (!options->sheet.empty()) {
            baker::writeSheet(catalogue, options->sheet, options->patterns, std::stod(options->scale));
        }
    } catch (const std::exception& error) {
        catalogue.errors.emplace_back(error.what());
    }
    for (const auto& error : catalogue.errors)
        fmt::print(stderr, "art: error: {}\n", error);
    return catalogue.errors.empty() ? 0 : 1;
}
