// The main quest: the progress of its steps and their rewards.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace {

using Quest = _questKind;

constexpr _resourceKind kMidResource = 5;
constexpr _resourceKind kRareResource = 20;
constexpr engine::Vec2 kCoinRewardStart{290, 936};
constexpr engine::Vec2 kRubyRewardStart{88, 922};
constexpr int kRewardPictures = 3;

// An unmet condition gives nothing instead of 0, so reportQuestStep and checkNowQuest leave the
// progress as it stands instead of overwriting it.
std::optional<int64_t> doneIf(bool condition) {
    return condition ? std::optional<int64_t>(1) : std::nullopt;
}

bool anyAboveZero(const auto& levels) {
    return std::ranges::any_of(levels, [](int level) { return level > 0; });
}

// The item index counts from 0. Below 1 there is no second item to measure, at 1 its own level
// counts, and from 2 on the part has moved past it, so it counts as fully levelled whatever nowLv
// now says.
std::optional<int64_t> levelOfSecondItem(const _propertyInfo& part) {
    if (part.item < 1)
        return std::nullopt;
    return part.item == 1 ? part.nowLv : kMaxItemLevel;
}

// These move every second and wait for the full save. Any other step counts a deed, which may have had a price.
bool followsProduction(Quest step) {
    return step == Quest::HoldCoin || step == Quest::MineFirstResource || step == Quest::HoldMidResource ||
           step == Quest::HoldRareResource;
}

// The steps that ask for a thing to be built or a planet to be opened: 1 once it is.
std::optional<int64_t> measureBuilt(const PlayerState& player, Quest step) {
    // Items count from 0 here as well, which is why a third elevator is tested as item >= 2.
    const auto& home = player.buildingMarking[kStartPlanet];
    switch (step) {
    case Quest::BuildElevator:
        return doneIf(player.elevatorInfo[kStartPlanet].item >= 1);
    case Quest::BuildDrillHead:
        return doneIf(player.drillHeadInfo[kStartPlanet].item >= 1);
    case Quest::BuildCar:
        return doneIf(player.carInfo.item >= 1);
    case Quest::BuildThirdEquip:
        return doneIf(player.equipInfo[kStartPlanet].item >= 2);
    case Quest::BuildThirdElevator:
        return doneIf(player.elevatorInfo[kStartPlanet].item >= 2);
    case Quest::BuildLauncher:
        return doneIf(home[_buildingKind::Launcher]);
    case Quest::BuildShuttle:
        return doneIf(home[_buildingKind::Shuttle]);
    case Quest::OpenSecondPlanet:
        return doneIf(player.spaceDevInfo.devCount > 1);
    case Quest::BuildVenusDrillHead:
        return doneIf(player.drillHeadInfo[kPlanetVenus].item >= 3);
    case Quest::BuildAdvanceLab:
        return doneIf(home[_buildingKind::AdvanceLab]);
    case Quest::Research:
        return doneIf(anyAboveZero(player.advanceLab));
    case Quest::BuildRefinery:
        return doneIf(home[_buildingKind::Refinery]);
    case Quest::Purify:
        return doneIf(anyAboveZero(player.purification));
    case Quest::OpenLastPlanet:
        return doneIf(player.spaceDevInfo.devCount >= kPlanetCount - 1);
    default:
        return std::nullopt;
    }
}

// The progress that the state itself shows; nothing where it shows none.
std::optional<int64_t> measure(const PlayerState& player, Quest step) {
    // Steps without a case of their own fall through to measureBuilt, and from there to nothing. A
    // new step that appears in neither switch can advance only through checkMainQuest.
    switch (step) {
    case Quest::LevelEquip:
        return levelOfSecondItem(player.equipInfo[kStartPlanet]);
    case Quest::HoldCoin:
        return player.coin;
    case Quest::MineFirstResource:
        // Stone is counted as it is mined, not read off the state. A step begins at 0 anyway, and the panel measures
        // its step again each time it is built: a return or a restart must not take back what was mined.
        return std::nullopt;
    case Quest::MiniGameScore:
        return player.miniGameMaxScore;
    case Quest::HoldMidResource:
        return saturate<int64_t>(player.resourceNum[kMidResource]);
    case Quest::HireMiner:
        // Unlike the build steps, this gives a plain 0 while the miner is not hired, so a report
        // writes that 0 into the progress.
        return player.unitInfo[kStartPlanet][1].level != kNoLevel ? 1 : 0;
    case Quest::LevelManager:
        return hMissionManager::getInstance()->counter[MissionCounter::ManagerLevels];
    case Quest::DigMercury:
        return player.deepInfo[kPlanetMercury].floor;
    case Quest::HoldRareResource:
        return saturate<int64_t>(player.resourceNum[kRareResource]);
    case Quest::DigNeptune:
        return player.deepInfo[kPlanetNeptune].floor;
    default:
        return measureBuilt(player, step);
    }
}

} // namespace

// Copies target and rewards of the current step out of the table. Once the quest is over the index
// no longer names a step, so the row must not be read. Without clearProgress the count so far is
// kept.
void hGameControl::resetMainQuestProgress(bool clearProgress) {
    if (isMainQuestOver())
        return;
    const _questData& row = hGameData::getInstance()->questData[mainQuestIdx];
    mainQuestTarget = row.purpose;
    mainQuestCoin = row.gold;
    mainQuestRuby = row.ruby;
    if (clearProgress)
        mainQuestProgress = 0;
}

// With add the value is put on top of the progress, without it the value replaces it. The result
// is capped at the target: at 8 of 10, adding 5 gives 13 and stores 10. The return value tells
// that the step was the current one, not that the progress moved.
bool hGameControl::checkMainQuest(_questKind step, int64_t value, bool add) {
    if (!isQuestStep(step) || (add && value == 0))
        return false;
    const int64_t progress = add ? saturatingAdd<int64_t>(mainQuestProgress, value) : value;
    const int before = std::exchange(mainQuestProgress, std::min(saturate<int>(progress), mainQuestTarget));
    // Compared after the cap, so further reports on a finished step cause no save.
    if (mainQuestProgress != before && !followsProduction(step))
        gameData_Save(_saveGameDataKind::MainQuest);
    port<HudPort>().resetQuestPannel(true);
    return true;
}

// Takes over the measured value without cap, save or panel refresh. A caller that needs it within
// 0 and the target must clamp it, as saveQuestReward does.
void hGameControl::checkNowQuest() {
    if (const auto progress = measure(*this, static_cast<Quest>(mainQuestIdx)))
        mainQuestProgress = saturate<int>(*progress);
}

// Reports an absolute value, so the progress can also fall, for example when coins are spent
// during HoldCoin.
void hGameControl::reportQuestStep(_questKind step) {
    if (const auto progress = measure(*this, step))
        checkMainQuest(step, *progress, false);
}

// A build happens once, so its step is saved with it.
void hGameControl::reportQuestBuild(_questKind step) {
    if (!isQuestStep(step))
        return;
    // This saves just when the progress changed; the save after it also covers a build that left
    // the number as it was.
    reportQuestStep(step);
    gameData_Save(_saveGameDataKind::MainQuest);
}

// More than a getter: once the target is reached it also switches the HUD panels and puts a "+"
// before the text. A step at 3 of 5 reads "name (3/5)", a finished one "+name (5/5)". The name
// comes from the given step, but the numbers are those of the current one.
std::string hGameControl::getMainQuestText(int step) {
    if (step < 0 || step >= kQuestCount)
        return {};
    const auto* data = hGameData::getInstance();
    const int shown = std::max(0, mainQuestProgress);
    std::string text =
        fmt::format("{} ({}/{})", data->getLocalizingName15(data->questData[step].text), shown, mainQuestTarget);
    if (shown < mainQuestTarget)
        return text;
    port<HudPort>().setMainQuestPannel(true, false, 0);
    port<HudPort>().setPlanetPannel(false);
    return "+" + text;
}

// Pays the finished step and moves on to the next. The result is true while another step follows.
// A row with both rewards gives its coins, as rubies are thrown only when the coin reward is not
// above 0.
bool hGameControl::saveQuestReward() {
    if (!isQuestStepDone())
        return false;
    const SaveBatch batch(*this);
    auto& hud = port<HudPort>();
    if (mainQuestCoin > 0)
        hud.actionThrowMoney(_moneyOrderKind::Coin, kCoinRewardStart, mainQuestCoin, kRewardPictures, true);
    else
        hud.actionThrowMoney(_moneyOrderKind::Ruby, kRubyRewardStart, mainQuestRuby, kRewardPictures, true);

    // The reward has to be thrown before this point, because resetMainQuestProgress overwrites
    // mainQuestCoin and mainQuestRuby with those of the next step.
    ++mainQuestIdx;
    if (isMainQuestOver()) {
        hud.removeQuestPannel();
    } else {
        resetMainQuestProgress(true);
        // The next step may already be fulfilled by the state. Measuring after the reset lets it
        // start with that value, and the clamp then turns 12 of 10 into 10.
        checkNowQuest();
        mainQuestProgress = std::max(0, std::min(mainQuestProgress, mainQuestTarget));
    }
    gameData_Save(_saveGameDataKind::MainQuest);
    return !isMainQuestOver();
}
