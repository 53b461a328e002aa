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

// An older version of the game rewrites the stamp and leaves the Unix time beside it stale.
std::optional<int64_t> findUnixTime(const engine::PropertyList& file, int64_t stamp) {
    const std::string* text = file.find(savekey::kSaveTimeUtc);
    const auto fields = text ? splitRecord(*text) : std::vector<std::string_view>();
    if (fields.size() < 2 || parseInteger(fields[0]) != stamp)
        return std::nullopt;
    return parseInteger(fields[1]);
}

} // namespace

int64_t hGameControl::get1970RestTime() {
    return gameClockNow();
}

bool hGameControl::checkForgery() {
    // The copy in hand holds the newest stamp, also when the disk has refused it. Only a launch reads the file.
    std::optional<engine::PropertyList> fromDisk;
    if (!savedGameDict)
        fromDisk = progressFile_.read();
    const engine::PropertyList* file = savedGameDict ? &*savedGameDict : fromDisk ? &*fromDisk : nullptr;
    const std::string* text = file ? file->find(savekey::kSaveTime) : nullptr;
    if (!text) {
        // Without a stamp no time has passed.
        takeStamp();
        if (file)
            gameData_Save(Save::SaveTime);
        return false;
    }
    const int64_t stamp = parseInteger(*text);
    const auto unixTime = findUnixTime(*file, stamp);
    if (secondsSince(stamp, unixTime) < -kForgivenClockStepBack)
        return true;
    // A stamp ahead of the clock is kept, so that the next stamps cannot count the same time again.
    saveTime = stamp;
    saveUnixTime_ = unixTime;
    return false;
}

void hGameControl::applyRollbackPenalty() {
    const SaveBatch batch(*this);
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
        gameData_Load();
        restRewardList.clear();
        applyRollbackPenalty();
        leaveMainScene();
        port<BridgePort>().JniMessage(JavaRequest::SaveToCloud);
    } else if (secondsSince(saveTime, saveUnixTime_) <= kMinRestSeconds) {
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
    restTime = std::clamp<int64_t>(secondsSince(saveTime, saveUnixTime_), 0, kMaxRestSeconds);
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
