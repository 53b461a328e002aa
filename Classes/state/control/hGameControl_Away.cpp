// The time away: the check for a clock set back, the builds that go on meanwhile, and the offline reward.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/save/SaveKeys.h"
#include "state/save/SaveText.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

using Save = _saveGameDataKind;

constexpr int64_t kMinRestSeconds = 60;
constexpr int64_t kMaxRestSeconds = 7200;
constexpr double kRestYieldShare = 0.2f;
constexpr float kRestRubiesPerMinute = 0.25f; // paid as their worth in gold
constexpr int64_t kMinRestCoin = 30;
constexpr _deepInfo kPenaltyFloor{.floor = 1, .hp = 1, .maxHp = 1};

// True when the timer has run out.
bool advance(int& timer, int seconds) {
    timer -= seconds;
    if (timer > 0)
        return false;
    timer = kNoTimer;
    return true;
}

template <class Record>
bool advanceBuild(Record& record, int seconds) {
    return record.state == BuildState::Building && advance(record.timeLeft, seconds);
}

bool isOneOffQuestStep(_questKind step) {
    using enum _questKind;
    constexpr std::array kSteps{LevelEquip,          BuildElevator,   BuildDrillHead, BuildCar,      BuildThirdEquip,
                                BuildThirdElevator,  HireMiner,       BuildLauncher,  BuildShuttle,  OpenSecondPlanet,
                                BuildVenusDrillHead, BuildAdvanceLab, BuildRefinery,  OpenLastPlanet};
    return std::ranges::count(kSteps, step) > 0;
}

int wholeMinutes(int64_t seconds) {
    return static_cast<int>(seconds / kSecondsPerMinute);
}

int64_t coinForRest(int64_t seconds) {
    const auto rubyWorth = static_cast<float>(hGameData::getInstance()->getRubyPerCoin());
    const auto minutes = static_cast<float>(wholeMinutes(seconds));
    return std::max(saturate<int64_t>(rubyWorth * kRestRubiesPerMinute * minutes), kMinRestCoin);
}

struct SavedTimes {
    int64_t counted = 0;
    int64_t rightWall = 0;
};

// An older version of the game rewrites the stamp and leaves the Unix times beside it stale.
std::optional<SavedTimes> findUnixTimes(const engine::PropertyList& file, int64_t stamp) {
    const std::string* text = file.find(savekey::kSaveTimeUtc);
    const auto fields = text ? splitRecord(*text) : std::vector<std::string_view>();
    if (fields.size() < 2 || parseInteger(fields[0]) != stamp)
        return std::nullopt;
    const int64_t counted = parseInteger(fields[1]);
    // Without the wall clock beside it, the stamp was the clock's own.
    return SavedTimes{counted, fields.size() > 2 ? parseInteger(fields[2]) : counted};
}

} // namespace

int64_t hGameControl::get1970RestTime() {
    return gameClockNow();
}

// At a launch. Later the time counted in hand is newer than the file's, also when the disk has refused it.
bool hGameControl::readStamp() {
    const auto file = progressFile_.read();
    const std::string* text = file ? file->find(savekey::kSaveTime) : nullptr;
    if (!text) {
        // Without a stamp no time has passed.
        countedTime_.start(CountedTime::now());
        if (file)
            gameData_Save(Save::SaveTime);
        return false;
    }
    saveTime = parseInteger(*text);
    const auto times = findUnixTimes(*file, saveTime);
    const int64_t counted = times ? times->counted : unixTimeOfStamp(saveTime);
    countedTime_.load(counted, times ? times->rightWall : counted);
    return true;
}

bool hGameControl::checkForgery() {
    const auto now = CountedTime::now();
    const bool setBack = !countedTime_.look(now);
    awayAtReturn_ = setBack ? 0 : countedTime_.secondsAway(now);
    countedTime_.resume(now);
    return setBack;
}

// Once a second while the game runs, so that a clock set back in play is found as surely as on a return.
bool hGameControl::watchClock() {
    const auto now = CountedTime::now();
    if (countedTime_.look(now)) {
        countedTime_.catchUp(now);
        return true;
    }
    punishClockSetBack();
    return false;
}

// As on a return: back to the last save, then the penalty, and the main scene, if it is up, is built anew.
void hGameControl::punishClockSetBack() {
    gameData_Load();
    restRewardList.clear();
    applyRollbackPenalty();
    if (isPortAttached<HudPort>())
        leaveMainScene();
    port<BridgePort>().JniMessage(JavaRequest::SaveToCloud);
}

void hGameControl::applyRollbackPenalty() {
    const SaveBatch batch(*this);
    // Punished once: the clock is taken as it stands. What was counted stays counted, or setting the clock forward
    // again would pay that time once more.
    countedTime_.acceptClock(CountedTime::now());
    resetMainQuestProgress(true);
    // What was built cannot be built again, so without its progress such a step would block the quest for good.
    if (isOneOffQuestStep(static_cast<_questKind>(mainQuestIdx)))
        checkNowQuest();
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        if (!isPlanetOpen(planet))
            continue;
        deepInfo[planet] = kPenaltyFloor;
        if (spaceSearchRemaindTime[planet] >= 0)
            spaceSearchRemaindTime[planet] = hGameData::getInstance()->getSpaceSearchTime(planet);
        gameDatas_Save({{Save::DeepInfo, planet}, {Save::SpaceSearchTime, planet}});
    }
    gameDatas_Save({Save::MainQuest, Save::SaveTime});
}

void hGameControl::checkRestReward() {
    if (checkForgery()) {
        punishClockSetBack();
    } else if (awayAtReturn_ <= kMinRestSeconds) {
        awayAtReturn_ = 0;
        gameData_Save(Save::SaveTime);
    } else {
        leaveMainScene();
    }
}

// The transition scene resumes both nodes.
void hGameControl::leaveMainScene() {
    pause();
    hEventManager::getInstance()->pause();
    port<MinePort>().leaveForRestReward();
    tutorialSteps.clear();
    slotCallbacks.clear();
}

void hGameControl::setRestTimeReward() {
    restTime = std::clamp<int64_t>(std::exchange(awayAtReturn_, 0), 0, kMaxRestSeconds);
    restCoinPrepaid = 0;
    if (restTime < kMinRestSeconds)
        return;
    advanceTimers(static_cast<int>(restTime));
    beforeReckonRestReward();
}

void hGameControl::advanceTimers(int seconds) {
    // Completions that an earlier absence left in the queue are found again below.
    restRewardList.clear();
    const auto queue = [this](_popupKind kind, int index, _planetKind planet = kCurrentPlanet) {
        restRewardList.emplace_back([=, this] {
            checkComplete(kind, index, planet);
            nextRewardList();
        });
    };

    if (advanceBuild(carInfo, seconds))
        queue(_popupKind::Car, 0);
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        for (const _popupKind kind : kPartKinds)
            if (advanceBuild(*getPropertyKindInfo(kind, planet), seconds))
                queue(kind, 0, planet);
        advance(spaceSearchRemaindTime[planet], seconds);
    }
    const auto building = getBuildingUnderWay();
    if (advanceBuild(buildManager, seconds) && building) {
        // The main scene is built before the queue runs, and is to show the building.
        markOnEveryPlanet(*building);
        queue(_popupKind::HeadquarterBuild, toInt(*building));
    }
    if (advanceBuild(spaceDevInfo, seconds))
        queue(_popupKind::SpaceBuild, spaceDevInfo.devStep);
    if (miniGameDelay >= 0 && advance(miniGameDelay, seconds))
        gameData_Save(Save::MiniGameDelay);
}

bool hGameControl::nextRewardList() {
    if (nowTutorialKind != _tutorialKind::None) {
        // Play stays off under a lesson, whose end carries on from here.
        isRestBuild = false;
        return true;
    }
    isRestBuild = !restRewardList.empty();
    if (isRestBuild) {
        const Callback completion = std::move(restRewardList.front());
        restRewardList.pop_front();
        const SaveBatch batch(*this);
        completion();
        return true;
    }
    if (port<HudPort>().setPopupRestBuildComplete())
        return true;
    setPlayGame(true);
    return false;
}

double hGameControl::getWholeUnitsStored() const {
    return std::accumulate(resourceNum.begin(), resourceNum.end(), 0.0,
                           [](double sum, double amount) { return sum + std::trunc(amount); });
}

void hGameControl::beforeReckonRestReward() {
    const auto capacity = static_cast<double>(gettotalLoadage(true));
    const double load = getWholeUnitsStored();
    restResourceNum.fill(0);
    restFillPercent = 0;
    if (load > capacity || capacity <= 0)
        return;

    double total = 0;
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        if (getFloor(planet) < 1)
            continue;
        const PerResource<double> yields = getYields(planet, getFloor(planet));
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
            restResourceNum[resource] += yields[resource] * kRestYieldShare;
            total += yields[resource] * kRestYieldShare;
        }
    }
    const double produced = total * static_cast<double>(restTime);
    restFillPercent = (produced > capacity - load ? 1 - load / capacity : produced / capacity) * 100;
}

RestReward hGameControl::getRestReward() {
    restTime = std::min(restTime, kMaxRestSeconds);
    if (restTime < kMinRestSeconds)
        return {};
    return {restCoinPrepaid > 0 ? restCoinPrepaid : coinForRest(restTime),
            static_cast<float>(std::exchange(restFillPercent, 0)), wholeMinutes(restTime)};
}

bool hGameControl::prepayRestReward() {
    if (restTime < kMinRestSeconds || restCoinPrepaid > 0)
        return false;
    const SaveBatch batch(*this);
    restCoinPrepaid = coinForRest(restTime);
    grantMoney(_moneyOrderKind::Coin, restCoinPrepaid);
    restResourceAdd(1);
    gameData_Save(Save::Full);
    return true;
}

int64_t hGameControl::claimRestReward(int64_t plainCoin, int multiplier) {
    const int64_t prepaid = std::exchange(restCoinPrepaid, 0);
    restResourceAdd(prepaid > 0 ? multiplier - 1 : multiplier);
    restTime = 0;
    // In full, as the new stamp also ends the time away for the builds that it has advanced.
    gameData_Save(Save::Full);
    return std::max<int64_t>(saturatingMultiply(plainCoin, multiplier) - prepaid, 0);
}

void hGameControl::restResourceAdd(int multiplier) {
    const double room = static_cast<double>(gettotalLoadage(true)) - getWholeUnitsStored();
    const double rate = std::accumulate(restResourceNum.begin(), restResourceNum.end(), 0.0) * multiplier;
    if (rate <= 0 || room < 0)
        return;
    auto seconds = static_cast<double>(restTime);
    if (rate * seconds > room)
        seconds = std::trunc(room / rate + 1);
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        if (restResourceNum[resource] != 0)
            setResourceNum(resource, restResourceNum[resource] * multiplier * seconds, true, false);
}
