// The keys of the save files. Their odd spellings are in the players' files and must stay.
#pragma once

#include "state/Kinds.h"

#include <fmt/core.h>
#include <string>

namespace savekey {

// The options file.
inline constexpr const char* kSoundEffect = "eSaveKind_SoundOption_Eff";
inline constexpr const char* kSoundMusic = "eSaveKind_SoundOption_Bg";
inline constexpr const char* kAgree = "eSaveKind_Agree";
inline constexpr const char* kUserId = "eSaveKind_UUID";
inline constexpr const char* kSellLock = "eSaveKind_SellLock";
inline constexpr const char* kEvent = "eSaveKind_EventEtc";
inline constexpr const char* kVein = "eSaveKind_EventInfoVein";
inline constexpr const char* kReviewCount = "eSaveKind_ReviewCount";
// The small k in "eSavekind" is part of the key. With a capital it would be a different key, and
// the stored value would not be found.
inline constexpr const char* kNews = "eSavekind_NewsInfo";
inline constexpr const char* kBoosterTime = "eSaveKind_BoosterTime";
inline constexpr const char* kBoosterKind = "eSaveKind_BoosterKind";
inline constexpr const char* kSpeedX2Time = "eSaveKind_SpeedX2Time";
inline constexpr const char* kMiniGameDelay = "eSaveKind_MiniGameDelay";
inline constexpr const char* kMiniGameMaxScore = "eSaveKind_MiniGameMaxScore";
inline constexpr const char* kRubyDelayTime = "eSaveKind_RubyDelayTime";
inline constexpr const char* kUserState = "eSaveKind_UserState";
// The constant and its key differ in wording here and in several other entries, so search a save
// file for the string and not for the constant's name.
inline constexpr const char* kAchievementCounts = "eSaveKind_AchieveCount";

// The progress file.
inline constexpr const char* kTutorial = "eSaveKind_Tutorial";
inline constexpr const char* kCoin = "eSaveKind_Coin";
inline constexpr const char* kRuby = "eSaveKind_Ruby";
inline constexpr const char* kUnit = "eSaveKind_UnitInfo";
inline constexpr const char* kCar = "eSaveKind_Car";
inline constexpr const char* kSpaceDev = "eSaveKind_SpaceDevInfo";
inline constexpr const char* kNowPlanet = "eSaveKind_NowPlanetKind";
inline constexpr const char* kManager = "eSaveKind_ManagerLv";
// "Manger" is how the key is spelled in the files.
inline constexpr const char* kBuildManager = "eSaveKind_BuildManger";
inline constexpr const char* kBuildingMarking = "eSaveKind_BuildingMarking";
inline constexpr const char* kAdvanceLab = "eSaveKind_Advancelab";
// This key and the next three also have the small k, unlike their neighbours.
inline constexpr const char* kDeep = "eSavekind_DeepInfo";
inline constexpr const char* kResources = "eSavekind_ResourceInfo";
inline constexpr const char* kPurification = "eSavekind_Purification";
inline constexpr const char* kSpaceSearchTime = "eSavekind_SpaceSearchRemaindTime";
inline constexpr const char* kMission = "eSaveKind_MissionClear";
// The three mission keys do not share a common stem: "MissionClear", "nMissionInfo" and
// "int64MissionInfo". None can be derived from another.
inline constexpr const char* kMissionCounters = "eSaveKind_nMissionInfo";
inline constexpr const char* kMissionTotals = "eSaveKind_int64MissionInfo";
inline constexpr const char* kBonusCard = "eSaveKind_BonusInfo";
inline constexpr const char* kBonusKey = "eSaveKind_BonusKey";
inline constexpr const char* kBonusPoint = "eSaveKind_BonusPoint";
inline constexpr const char* kMainQuest = "eSaveKind_MainQuest";
inline constexpr const char* kChangeNum = "eSaveKind_ChangeNum";
inline constexpr const char* kSaveTime = "eSaveKind_SaveTime";
// The key above is the beginning of this one, so keys have to be compared whole and not by prefix.
inline constexpr const char* kSaveTimeUtc = "eSaveKind_SaveTimeUtc";
inline constexpr const char* kPackageOffer = "eSaveKind_PackageOffer";
inline constexpr const char* kOwedMoney = "eSaveKind_OwedMoney";

// The cloud flag file.
inline constexpr const char* kCloudRestored = "bSavedGame";

// Builds the key of one element in a row of values: at(kUnit, 3) gives "eSaveKind_UnitInfo[3]".
// The index is written as it comes, with no padding and no range check, so the caller must use the
// same numbering for reading and writing.
inline std::string at(const char* key, int index) {
    return fmt::format("{}[{}]", key, index);
}

// For values with two indexes: at(kUnit, 1, 4) gives "eSaveKind_UnitInfo[1][4]". Swapping the two
// numbers names another entry, so their order must stay the same everywhere.
inline std::string at(const char* key, int first, int second) {
    return fmt::format("{}[{}][{}]", key, first, second);
}

// The key of one equipment part on one planet, with the planet's number as the index. For the
// elevator on planet number 2 it is "eSaveKind_Elevator[2]". These five stems are written out here
// and have no constant above.
inline std::string part(_popupKind kind, _planetKind planet) {
    switch (kind) {
    case _popupKind::Equip:
        return at("eSaveKind_Equip", planet);
    case _popupKind::Elevator:
        return at("eSaveKind_Elevator", planet);
    case _popupKind::DrillHead:
        return at("eSaveKind_DrillHead", planet);
    case _popupKind::DrillBody:
        return at("eSaveKind_DrillBody", planet);
    // Any kind not named above gets the drill tail's key. A new kind of part needs its own case,
    // or it would share that entry.
    default:
        return at("eSaveKind_DrillTail", planet);
    }
}

} // namespace savekey
