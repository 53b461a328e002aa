// The missions' titles and descriptions.
#include "state/hMissionManager.h"

#include "MyUtil/NumberFormat.h"
#include "state/hGameData.h"
#include "state/missions/MissionTable.h"

#include <algorithm>

namespace {

// The missions whose title is one fixed text.
struct Wording {
    Mission mission;
    Text title;
    Text description;
    Text subject = Text::None; // named in the description before the target
    // Chooses getReduceWord for the target's figure instead of getCipher_asLong.
    bool shortTarget = false;
};

// Missions that belong to a planet or a tier, and the refinery, are absent, because the two
// switches below build their texts. Several rows share one description and differ in the subject
// put into it. A new mission without a row or a case gets empty texts.
constexpr Wording kWordings[] = {
    {Mission::OpenChests, Text::MissionTitleChests, Text::MissionChests},
    {Mission::DestroyMeteors, Text::MissionTitleMeteors, Text::MissionMeteors},
    {Mission::ClearDebris, Text::MissionTitleDebris, Text::MissionDebris},
    {Mission::EndVeins, Text::MissionTitleVeins, Text::MissionVeins},
    {Mission::SpaceSearches, Text::MissionTitleSpaceSearch, Text::MissionSpaceSearch},
    {Mission::WatchVideos, Text::MissionTitleVideos, Text::MissionVideos},
    {Mission::EarnGold, Text::MissionTitleGoldEarned, Text::MissionEarn, Text::Gold, true},
    {Mission::HoldGold, Text::MissionTitleGoldHeld, Text::MissionHold, Text::Gold, true},
    {Mission::EarnRubies, Text::MissionTitleRubiesEarned, Text::MissionEarn, Text::Rubies},
    {Mission::HoldRubies, Text::MissionTitleRubiesHeld, Text::MissionHold, Text::Rubies},
    {Mission::EmployManagers, Text::MissionTitleManagerWork, Text::MissionManagerWork},
    {Mission::TrainManagers, Text::MissionTitleManagerLevels, Text::MissionManagerLevels},
    {Mission::LabResearch, Text::MissionTitleResearch, Text::MissionResearch},
    {Mission::DrillPower, Text::MissionTitleDrillPower, Text::MissionRaise, Text::DrillPower},
    {Mission::MiningSpeed, Text::MissionTitleMiningSpeed, Text::MissionRaise, Text::MiningSpeed},
    {Mission::Storage, Text::MissionTitleCapacity, Text::MissionRaise, Text::StorageCapacity, true},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. Null means
// that the mission has no row.
const Wording* wordingOf(Mission which) {
    const auto* found = std::ranges::find(kWordings, which, &Wording::mission);
    return found == std::end(kWordings) ? nullptr : found;
}

std::string say(Text text) {
    return hGameData::getInstance()->getLocalizingName15(text);
}

// The order of the arguments matters, because each text has its own places for them. Texts with a
// single place leave the second empty.
std::string say(Text text, std::string_view first, std::string_view second = {}) {
    return hGameData::getInstance()->getInsertStr(text, first, second);
}

std::string planetOf(Mission which) {
    // The visit group starts at the second slot: its first member has place 0 and names the planet
    // in slot 1. In the other groups place and slot are the same.
    const int firstSlot = missionGroup(which) == Mission::VisitPlanet ? 1 : 0;
    return say(planetName(firstSlot + placeInGroup(which)));
}

// The subject, if there is one, goes in before the figure. EarnGold at level 0 passes the word for
// gold and then 10,000 in its short form, while OpenChests passes just the figure 3.
std::string describe(const Wording& wording, int64_t target) {
    const std::string figure = wording.shortTarget ? getReduceWord(target) : getCipher_asLong(target);
    return wording.subject == Text::None ? say(wording.description, figure)
                                         : say(wording.description, say(wording.subject), figure);
}

// With the planet's place left empty, the blanks on its two sides would stand together.
std::string sayBuildAnywhere(Text building) {
    std::string text = say(Text::MissionBuild, "", say(building));
    // Takes out one blank of the first pair found: "Build  a lab" becomes "Build a lab". A
    // translation without such a pair is left as it is.
    if (const auto gap = text.find("  "); gap != std::string::npos)
        text.erase(gap, 1);
    return text;
}

} // namespace

// Switches on the group, so one case serves all the planets or tiers in it, while the original
// number still picks the planet or tier. A number that is no mission falls through to the wording
// table, finds no row and gives an empty string.
std::string hMissionManager::getMissionTitle(Mission which) const {
    switch (missionGroup(which)) {
    case Mission::SpaceCentre:
        return planetOf(which) + " " + say(Text::SpaceBuildingsTitle);
    case Mission::Refinery:
        return planetOf(which) + " " + say(Text::MissionRefineryName);
    case Mission::Laboratory:
        return planetOf(which) + " " + say(Text::HeadquartersTitle);
    case Mission::Depth:
        return say(Text::MissionTitleDepth, planetOf(which));
    case Mission::MiniGame:
        // The place in the group is the tier, from 0, and each tier has its own title.
        return say(miniGameMissionTitle(placeInGroup(which)));
    case Mission::VisitPlanet:
        return planetOf(which) + "!!";
    default:
        const Wording* wording = wordingOf(which);
        return wording ? say(wording->title) : "";
    }
}

std::string hMissionManager::getMissionText(Mission which) const {
    // Taken at the mission's present level, so the text changes as soon as a reward moves the
    // mission on. The building and visit texts do not show it.
    const int64_t target = getMissionPurpose(which);
    switch (missionGroup(which)) {
    case Mission::SpaceCentre:
        return say(Text::MissionBuild, planetOf(which), say(Text::SpaceBuildingsTitle));
    case Mission::Refinery:
        // The description leaves out the planet, although the title names it.
        return sayBuildAnywhere(Text::MissionRefineryName);
    case Mission::Laboratory:
        return sayBuildAnywhere(Text::HeadquartersTitle);
    case Mission::Depth:
        return say(Text::MissionDepth, planetOf(which), getCipher_asLong(target));
    case Mission::MiniGame:
        return say(Text::MissionMiniGame, getCipher_asLong(target));
    case Mission::VisitPlanet:
        return say(Text::MissionVisit, planetOf(which));
    default:
        const Wording* wording = wordingOf(which);
        // Missions with a wording share this path, and their target is formatted in describe.
        return wording ? describe(*wording, target) : "";
    }
}
