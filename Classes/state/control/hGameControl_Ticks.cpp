// The economy tick, once a second, and the drill tick, ten times a second.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Save = _saveGameDataKind;

// Name under which setDrillMachine starts, finds and stops the timer; the three calls must agree
// on it.
constexpr const char* kDrillTimer = "drill";
constexpr double kDrillTickSeconds = 0.1;
constexpr int kMaxDrillTickCount = 10'000'000;
constexpr int kDrillTicksPerShownHit = 2;
constexpr double kDoubleSpeed = 2;
constexpr float kSuperCriticalBase = 3.0f;
constexpr float kCriticalBase = 2.0f;
constexpr int64_t kFirstVeinFloor = 56;
constexpr int64_t kShallowAchievementFloor = 65;
constexpr int64_t kDeepAchievementFloor = 2885;

// True on the tick that ends the timer.
bool countDown(int& timer) {
    // A negative timer is at rest and is left alone. One that stands at 0 ends on this call, just
    // like one that stands at 1. The end parks it at kNoTimer, so it is reported once.
    if (timer < 0 || --timer > 0)
        return false;
    timer = kNoTimer;
    return true;
}

// For the timers that rest at 0 as well as at kNoTimer.
bool countDownIfPositive(int& timer) {
    return timer > 0 && countDown(timer);
}

// Finds the very same object, whatever row it shows at present.
auto findSlot(std::vector<hGameControl::ListedSlot>& slots, const ScheduleSlot* slot) {
    return std::ranges::find(slots, slot, &hGameControl::ListedSlot::slot);
}

// Finds whichever object stands for this kind and index.
auto findSlot(std::vector<hGameControl::ListedSlot>& slots, _popupKind kind, int index) {
    return std::ranges::find_if(slots, [=](const auto& listed) {
        return listed.slot->getSlotKind() == kind && listed.slot->getSlotIndex() == index;
    });
}

} // namespace

// A row may unlist itself as it is destroyed, so the list lets go of one only once it is in order again.
void hGameControl::addScheduleSlot(ScheduleSlot* slot) {
    // Listing the same object twice is harmless. A different object for the same kind and index
    // takes the place of the old one, so each pair has at most one entry.
    if (findSlot(scheduleSlots, slot) != scheduleSlots.end())
        return;
    // The second member is null when the slot is not an engine node.
    ListedSlot listed{slot, dynamic_cast<engine::Node*>(slot)};
    const auto twin = findSlot(scheduleSlots, slot->getSlotKind(), slot->getSlotIndex());
    if (twin == scheduleSlots.end())
        scheduleSlots.push_back(std::move(listed));
    else
        std::swap(*twin, listed);
}

void hGameControl::removeScheduleSlot(ScheduleSlot* slot) {
    const auto listed = findSlot(scheduleSlots, slot);
    if (listed == scheduleSlots.end())
        return;
    // Moved out first, so that the row outlives the erase and is released when the method returns.
    // A call back into this method from its destruction then finds a consistent list.
    const auto keepAlive = std::move(listed->keepAlive);
    scheduleSlots.erase(listed);
}

void hGameControl::removeScheduleSlot(_popupKind kind, int index) {
    // Hands on the pointer instead of erasing here, so that both overloads let go of a row in the
    // same order.
    if (const auto listed = findSlot(scheduleSlots, kind, index); listed != scheduleSlots.end())
        removeScheduleSlot(listed->slot);
}

// Walks over a copy and looks each row up again before calling it, as an earlier row in the same
// pass may have unlisted it. Rows added during the pass wait for the next one.
void hGameControl::refreshScheduleSlots() {
    // A refresh may reload its table, and so list and unlist rows.
    for (const auto& listed : std::vector(scheduleSlots))
        if (findSlot(scheduleSlots, listed.slot) != scheduleSlots.end())
            listed.slot->checkSchedule();
}

// One second of the economy. Timers run first, then news and manager buffs, then production or
// selling, and the screens last. Production thus sees boosts that ended in this very second as
// ended.
void hGameControl::resetPutput() {
    if (!watchClock() || !playGame || !isPortAttached<HudPort>())
        return;
    // Lives until the method returns, so the saves requested by the steps below fall within it.
    const SaveBatch batch(*this);

    // For a car resting at 0, the plain countDown would report a completion.
    if (countDownIfPositive(carInfo.timeLeft))
        checkComplete(_popupKind::Car, 0);
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        tickPlanetTimers(planet);
    tickConstruction();
    tickManagers();
    if (countDown(spaceDevInfo.timeLeft))
        checkComplete(_popupKind::SpaceBuild, spaceDevInfo.devStep);
    port<SurfacePort>().checkHeadQuarterSchedule();
    if (countDown(miniGameDelay))
        gameData_Save(Save::MiniGameDelay);
    tickNews();
    checkManagerBuff();
    // Before the lists and panels are refreshed, so that a sale made before the next tick fetches what they show.
    if (isMining)
        produce();
    else
        checkAutoSell();

    refreshScheduleSlots();
    port<PopupPort>().resetResourceInfo(false);
    port<HudPort>().updatePlanetPannel();
    port<HudPort>().checkMissionUI();
    port<HudPort>().resetRubyDelayTime();
    port<HudPort>().resetPayPannel();

    // Tested before the decrement: a countdown of 2 lets two ticks pass and saves on the third.
    if (fullSaveCountdown-- <= 0) {
        gameData_Save(Save::Full);
        fullSaveCountdown = kFullSaveTicks;
    }
}

void hGameControl::tickPlanetTimers(_planetKind planet) {
    for (const _popupKind kind : kPartKinds)
        if (countDown(getPropertyKindInfo(kind, planet)->timeLeft))
            checkComplete(kind, 0, planet);
    // A search that has run out waits for the player to collect it.
    countDown(spaceSearchRemaindTime[planet]);
    // Kind and time are saved together, so that no saved kind is left behind without its booster.
    if (countDownIfPositive(boosterTime[planet])) {
        boosterKind[planet] = BoosterKind::None;
        gameDatas_Save({{Save::BoosterTime, planet}, {Save::BoosterKind, planet}});
    }
    // The display is refreshed on each running tick and also on the one that ends the boost, but
    // the save comes only at the end.
    if (speedX2Time[planet] > 0) {
        if (countDown(speedX2Time[planet]))
            gameData_Save(Save::SpeedX2Time);
        port<HudPort>().resetSpeedX2Time();
    }
}

void hGameControl::tickConstruction() {
    // One timer serves the headquarters buildings; which of them is finished is asked only when it
    // runs out.
    if (!countDown(buildManager.timeLeft))
        return;
    if (const auto building = getBuildingUnderWay())
        checkComplete(_popupKind::HeadquarterBuild, toInt(*building));
}

void hGameControl::tickManagers() {
    for (int manager = 0; manager < kManagerCount; ++manager) {
        if (countDown(managerInfo[manager].timeLeft)) {
            checkComplete(_popupKind::Manager, manager);
            gameData_Save(Save::Manager, manager);
        }
    }
}

// Returns the value to show before counting it down, so 0 is still shown once. The step below 0 is
// the one that is saved, and later calls return kNoTimer without counting.
int hGameControl::countDownRubyDelay() {
    if (rubyDelayTime < 0)
        return kNoTimer;
    const int shown = rubyDelayTime--;
    if (rubyDelayTime == kNoTimer)
        gameData_Save(Save::RubyDelayTime, kNoTimer);
    return shown;
}

// Each yield is added before autoSell looks at that resource, so a sale can include what this tick
// brought. The quest steps are measured after the last planet and so see the stock that is left
// after selling.
void hGameControl::produce() {
    bool sold = false;
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        const PerResource<double> yields = getTickYields(planet);
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
            if (yields[resource] == 0)
                continue;
            addResource(resource, yields[resource]);
            sold |= autoSell(resource);
        }
    }
    // Once for the whole tick: eight planets make well over a hundred sales.
    if (sold)
        port<HudPort>().resetPayPannel();
    for (const _questKind step : {_questKind::HoldMidResource, _questKind::HoldRareResource})
        reportQuestStep(step);
}

// Debris takes whole floors out of production: at floor 10 with 3 blocked, 7 are worked, and a
// running speedX2Time doubles their yields. An unopened planet yields zeros.
PerResource<double> hGameControl::getTickYields(_planetKind planet) {
    const int64_t floor = getFloor(planet);
    if (floor < 1)
        return {};
    const int blocked = hEventManager::getInstance()->countEvents(_eventKind::Debris, planet);
    const int64_t workedFloors = std::max<int64_t>(0, floor - blocked);
    const double factor = speedX2Time[planet] > 0 ? kDoubleSpeed : 1;
    PerResource<double> yields = getYields(planet, workedFloors);
    for (double& yield : yields)
        yield *= factor;
    return yields;
}

void hGameControl::setPlayGame(bool on) {
    playGame = on;
    setDrillMachine(on);
}

// Starting twice keeps the running timer, so its interval is not begun anew.
void hGameControl::setDrillMachine(bool on) {
    if (!on)
        unschedule(kDrillTimer);
    else if (!isScheduled(kDrillTimer))
        schedule(kDrillTimer, kDrillTickSeconds, [this] { checkDrillMachine(static_cast<float>(kDrillTickSeconds)); });
}

// The critical hit is decided once per tick and shared by the open planets. The super critical is
// asked first, and the normal one only if that fails. The card effect is added to the base: 3 with
// an effect of 0.5 multiplies by 3.5.
void hGameControl::checkDrillMachine(float dt) {
    const SaveBatch batch(*this);
    ++drillTickCount;

    const auto* data = hGameData::getInstance();
    auto critical = CriticalKind::None;
    float multiplier = 1.0f;
    if (data->isSuperCritical()) {
        critical = CriticalKind::Super;
        multiplier = kSuperCriticalBase + bonusInfo[BonusCard::SuperCriticalDamage].effect;
    } else if (data->isNormalCritical()) {
        critical = CriticalKind::Normal;
        multiplier = kCriticalBase + bonusInfo[BonusCard::CriticalDamage].effect;
    }

    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        if (isPlanetOpen(planet))
            drill(planet, dt, multiplier, critical);
    port<HudPort>().checkDepth();
    if (drillTickCount > kMaxDrillTickCount)
        drillTickCount = 0;
}

// A power of 50 over 0.1 seconds with a multiplier of 2 takes 10 off the floor. During a vein the
// power is first scaled by downSpeed and cut to a whole number, so a weak drill can drop to 0.
void hGameControl::drill(_planetKind planet, float dt, float multiplier, CriticalKind critical) {
    const auto* events = hEventManager::getInstance();
    const bool disturbed = events->hasVein(planet);
    auto power = static_cast<float>(getMaxPower(planet));
    if (disturbed)
        power = std::trunc(events->veinInfo[planet].downSpeed * power);
    const float damage = multiplier * (power * dt);

    int64_t& hp = deepInfo[planet].hp;
    hp = saturate<int64_t>(static_cast<float>(hp) - damage);
    if (disturbed)
        port<HudPort>().resetVeinBtn(kCurrentPlanet);
    // Only the planet on view reports hits, on every second tick and to the first listener. The
    // number shown is the damage of that one tick, not the sum of two.
    if (drillTickCount % kDrillTicksPerShownHit == 0 && planet == nowPlanetKind && !drillHitListeners.empty()) {
        const DrillHitListener listener = drillHitListeners.front(); // a copy: the call may empty the list
        listener(damage, critical);
    }
    // A floor with exactly 0 left still stands until the next damage.
    if (hp < 0)
        breakFloor(planet);
}

void hGameControl::breakFloor(_planetKind planet) {
    auto* events = hEventManager::getInstance();
    const int64_t broken = getFloor(planet);
    // checkVein is not called above floor 56, since the depth test comes first. A vein that is
    // still recorded, and was not started by this floor, leaves the HUD.
    const bool veinStarted = broken >= kFirstVeinFloor && events->checkVein(planet);
    if (!veinStarted && events->hasVein(planet))
        port<HudPort>().removeVein(planet, true);

    // At kMaxFloor the same floor is opened again, so drilling goes on without getting deeper.
    const int64_t opened = std::min(broken + 1, kMaxFloor);
    setFloorInfo(planet, opened);
    if (planet == nowPlanetKind)
        port<MinePort>().setFloorOpen(opened);
    // The mission gets the floor just broken, while the leader board below gets the one just
    // opened.
    hMissionManager::getInstance()->isMissionClear(Mission::Depth + planet, broken);
    gameData_Save(Save::DeepInfo, planet);
    for (const _questKind step : {_questKind::DigMercury, _questKind::DigNeptune})
        reportQuestStep(step);

    auto& bridge = port<BridgePort>();
    bridge.setLeaderBoardRecode(depthLeaderBoard(planetSlot(planet)), opened);
    // Tested with at least instead of equality, so a later floor reports the achievement again if
    // the exact one was missed.
    if (planet == kStartPlanet && broken >= kShallowAchievementFloor)
        bridge.setAchievementRecode(_achieveType::StartPlanetFloor65);
    if (planet == kStartPlanet && broken >= kDeepAchievementFloor)
        bridge.setAchievementRecode(_achieveType::StartPlanetFloor2885);
}
