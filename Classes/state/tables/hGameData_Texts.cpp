// Localized texts and their placeholders.
#include "state/hGameData.h"

#include "engine/platform/Localization.h"
#include "engine/platform/Random.h"
#include "state/Ports.h"
#include "state/ShortWords.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// What the proofreading list puts in a text's placeholders.
enum class Sample { None, Hours, PlanetAndTitle, Planet, PlanetAndTarget, Target, Percent };

// Covers the texts from one to the other, both included. The first placeholder is filled before
// the second, and an empty one means that the text has no such placeholder.
struct PlaceholderRule {
    Text from;
    Text to;
    std::string_view first;
    std::string_view second;
    Sample sample;
};

// The ranges rest on the order of the Text enum: a text inserted between two ends falls under that
// rule. Where ranges overlap, the earlier rule wins.
constexpr PlaceholderRule kPlaceholderRules[] = {
    {managerDescription(0), managerDescription(kManagerCount - 1), "TIME", "", Sample::Hours},
    {Text::MissionBuild, Text::MissionBuild, "CONDITION1", "CONDITION2", Sample::PlanetAndTitle},
    {Text::MissionTitleDepth, Text::MissionTitleDepth, "CONDITION1", "", Sample::Planet},
    {Text::MissionVisit, Text::MissionVisit, "CONDITION1", "", Sample::Planet},
    {Text::MissionDepth, Text::MissionDepth, "CONDITION1", "TARGET", Sample::PlanetAndTarget},
    {Text::MissionChests, Text::MissionMiniGame, "TARGET", "", Sample::Target},
    {Text::MissionEarn, Text::MissionHold, "CONDITION1", "TARGET", Sample::PlanetAndTarget},
    {Text::MissionManagerWork, Text::MissionResearch, "TARGET", "", Sample::Target},
    {Text::MissionRaise, Text::MissionRaise, "CONDITION1", "TARGET", Sample::PlanetAndTarget},
    {newsContent(0), newsContent(kFirstLaterNewsKind - 1), "PER", "", Sample::Percent},
    {newsContent(kFirstLaterNewsKind), newsContent(kNewsKindCount - 1), "PER", "", Sample::None},
};

// A text without a rule gets one with two empty placeholders, so getInsertStr returns it
// unchanged.
PlaceholderRule ruleFor(Text text) {
    const auto* rule = std::ranges::find_if(
        kPlaceholderRules, [text](const PlaceholderRule& each) { return text >= each.from && text <= each.to; });
    return rule != std::end(kPlaceholderRules) ? *rule : PlaceholderRule{text, text, "", "", Sample::None};
}

// False when the text lacks the placeholder. An empty placeholder asks for nothing.
bool fillIn(std::string& text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty())
        return true;
    // Only the first occurrence is replaced; a repeated placeholder would stay in the text.
    const auto position = text.find(placeholder);
    if (position == std::string::npos)
        return false;
    text.replace(position, placeholder.size(), value);
    return true;
}

// The first value goes with the rule's first placeholder, the second with its second. An empty
// value belongs to a placeholder that the rule leaves empty or that has no sample.
std::pair<std::string, std::string> sampleValues(const hGameData& data, Sample sample) {
    // A lambda, so that the planet's name is looked up only for the samples that show it.
    const auto planet = [&data] { return data.getLocalizingName15(planetName(0)); };
    switch (sample) {
    case Sample::Hours:
        // The random whole number is divided by 60 and shown with two decimals: 90 gives "1.50h".
        return {fmt::format("{:.2f}h", static_cast<float>(engine::random().uniform(1, 100)) / 60), ""};
    case Sample::PlanetAndTitle:
        return {planet(), data.getLocalizingName15(Text::MissionsTitle)};
    case Sample::Planet:
        return {planet(), ""};
    case Sample::PlanetAndTarget:
        return {planet(), "10000"};
    case Sample::Target:
        return {std::to_string(engine::random().uniform(10, 1000)), ""};
    case Sample::Percent:
        return {std::to_string(engine::random().uniform(0, 100)), ""};
    case Sample::None:
        break;
    }
    return {};
}

} // namespace

// The language is asked for at each call, so a changed language shows in the next text fetched.
// The key is the enum's number in decimal: text 12 is looked up as "12".
std::string hGameData::getLocalizingName15(_localizingKind text) const {
    engine::Localization& localizer = engine::localization();
    localizer.load(fmt::format("data/data_text_localizing_{}.json", port<BridgePort>().getLanguageCode()));
    return localizer.text(std::to_string(toInt(text)));
}

std::string hGameData::getResourceName(_resourceKind resource) const {
    return getLocalizingName15(resourceName(resource));
}

// Gives an empty string when a placeholder of the rule is missing, rather than a half-filled text.
// The second search runs over the text with the first value already in it, so that value should
// not contain the second placeholder.
std::string hGameData::getInsertStr(_localizingKind text, std::string_view first, std::string_view second) const {
    const PlaceholderRule rule = ruleFor(text);
    std::string filled = getLocalizingName15(text);
    return fillIn(filled, rule.first, first) && fillIn(filled, rule.second, second) ? filled : "";
}

// The number is put in front so that a proofreader can find the text. If a placeholder is missing,
// the number and two spaces are all that remains. Samples with random numbers differ from call to
// call.
std::string hGameData::getTestString(int number) const {
    const auto text = static_cast<Text>(number);
    // The pair holds the strings, which must outlive the views passed to getInsertStr.
    const auto [first, second] = sampleValues(*this, ruleFor(text).sample);
    return fmt::format("{}  {}", number, getInsertStr(text, first, second));
}

std::string hGameControl::getNationWord(_nationWord word) {
    const char* sentence = nationWord(word, port<BridgePort>().getLanguageCode());
    // A std::string must not be built from a null pointer, so a missing word becomes an empty
    // string.
    return sentence ? sentence : "";
}
