// Debris, chests and meteors: their countdowns, their floors and their rewards.
#include "state/hEventManager.h"

#include "engine/core/Instance.h"
#include "engine/platform/Random.h"
#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <algorithm>
#include <numeric>

namespace {

// Both ends can be drawn, so {1, 1} gives 1 each time.
struct Range {
    int low;
    int high;

    int draw() const { return engine::random().uniform(low, high); }
};

// The depth from which each kind turns up, and the seconds between two of a kind.
constexpr int kFirstDebrisFloor = 1;
constexpr int kFirstChestFloor = 20;
constexpr int kFirstMeteorFloor = 40;
constexpr Range kDebrisDelay{300, 600};
constexpr Range kChestDelay{60, 300};
constexpr Range kMeteorDelay{60, 300};
// Lower limit for the chest wait after the news has shortened it.
constexpr int kShortestChestDelay = 10;
constexpr int kEventLifeTime = 180;
constexpr int kDebrisPercent = 100; // before the card and the news
constexpr double kTickSeconds = 1;

// By grade.
constexpr std::array<int, kEventGradeCount> kGradePercents = {60, 30, 10};
constexpr std::array<int, kEventGradeCount> kMeteorHits = {10, 15, 20};
constexpr std::array<Range, kEventGradeCount> kChestRubies = {{{1, 1}, {3, 5}, {6, 10}}};

// By resource. A meteor holds what the planet's floors yield of it in that many seconds.
constexpr std::array kMeteorWeights = {50, 50, 50, 50, 20, 20, 20, 20, 10, 10, 10, 10};
constexpr double kMeteorSeconds = 120;

constexpr auto instance = engine::instanceOf<hEventManager>;

hGameControl& game() {
    return *hGameControl::getInstance();
}

bool isGrade(int grade) {
    return grade >= 0 && grade < kEventGradeCount;
}

// The first place whose running sum of weights lies above the roll; the first place of all when there is none.
template <std::size_t N>
int placeOfRoll(const std::array<int, N>& weights, int roll) {
    // With weights 60, 30 and 10, a roll of 75 leaves 15 after the first place and falls below 0
    // at the second, so place 1 is returned.
    for (std::size_t place = 0; place < N; ++place) {
        roll -= weights[place];
        if (roll < 0)
            return static_cast<int>(place);
    }
    return 0;
}

constexpr int sumOf(const auto& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

// Rolls 0 to 59 give grade 0, 60 to 89 grade 1, and 90 to 99 grade 2.
int drawGrade() {
    return placeOfRoll(kGradePercents, engine::random().uniform(0, sumOf(kGradePercents) - 1));
}

// Adds to the purse and saves it, but leaves the pay panel to the caller, which may pay several
// chests in a row.
void payChest(Reward reward) {
    game().coin = saturatingAdd(game().coin, reward.coin);
    game().ruby = saturatingAdd(game().ruby, reward.ruby);
    game().gameDatas_Save({_saveGameDataKind::Ruby, _saveGameDataKind::Coin});
}

// Nothing appears under the player's eyes. Floors found on screen leave the queue.
std::optional<int> drawFloor(std::vector<int>& queue, bool planetShown) {
    // Each failed draw shortens the queue by one, so the loop ends. Nothing is returned when the
    // queue was empty or its floors are all on screen. The chosen floor stays queued;
    // resetFloorQueue rebuilds the queue before the next draw.
    while (!queue.empty()) {
        const auto entry = queue.begin() + engine::random().uniform(0, static_cast<int>(queue.size()) - 1);
        if (!planetShown || !port<MinePort>().isFloorOnScreen(*entry))
            return *entry;
        queue.erase(entry);
    }
    return std::nullopt;
}

} // namespace

eventInfo* eventInfo::createwithEventInfo(_eventKind kind, int floor) {
    auto* event = engine::make<eventInfo>();
    event->initwithEventInfo(kind, floor);
    return event;
}

// Debris gets no grade, life time or reward, as it stays until it is removed. A chest draws its
// reward here, so the bonus that counts is the one in force when the chest appears, not when it is
// opened.
bool eventInfo::initwithEventInfo(_eventKind kind, int onFloor) {
    eventKind = kind;
    floor = onFloor;
    if (kind != _eventKind::Chest && kind != _eventKind::Meteor)
        return true;

    grade = drawGrade();
    lifeTime = kEventLifeTime;
    if (kind == _eventKind::Meteor) {
        hitCount = kMeteorHits[grade];
    } else {
        const Reward reward = hEventManager::getBoxOpenReward(grade);
        rubyReward = reward.ruby;
        coinReward = reward.coin;
    }
    return true;
}

hEventManager* hEventManager::getInstance() {
    if (!instance()) {
        // The object is stored before init runs, so a call to getInstance from within init finds
        // it instead of creating a second one.
        instance() = engine::makeRef<hEventManager>();
        instance()->init();
    }
    return instance();
}

void hEventManager::destroyInstance() {
    // Undoes the enterStage of init, and has to come while the object is still held.
    if (instance())
        instance()->leaveStage();
    instance() = nullptr;
}

bool hEventManager::init() {
    // Unarmed countdowns draw their first delay on the first tick on which the planet is deep
    // enough.
    blockerTime.fill(kNotArmed);
    boxTime.fill(kNotArmed);
    meteorTime.fill(kNotArmed);
    enterStage();
    schedule("events", kTickSeconds, [this] { checkDelayTime(); });
    return true;
}

// Each planet counts for itself, whether or not it is on view. Expiry hangs on the chest depth but
// covers meteors too, because those start deeper still.
void hEventManager::checkDelayTime() {
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        const int64_t depth = game().getFloor(planet);
        if (depth >= kFirstDebrisFloor)
            tickDebris(planet);
        if (depth >= kFirstChestFloor) {
            tickCountdown(boxTime[planet], _eventKind::Chest, planet);
            expireEvents(planet);
        }
        if (depth >= kFirstMeteorFloor)
            tickCountdown(meteorTime[planet], _eventKind::Meteor, planet);
    }
}

// Runs through three states, one step per tick: not armed draws a delay, a running countdown ends
// in kRollDue, and kRollDue rolls for the debris and disarms. The roll may fail, and a new delay
// follows either way.
void hEventManager::tickDebris(_planetKind planet) {
    int& countdown = blockerTime[planet];
    if (countdown == kNotArmed) {
        initEvent(_eventKind::Debris, planet);
    } else if (countdown >= 0) {
        // While managerBuff1 is on, the countdown is held, not reset, and goes on from the same
        // second afterwards.
        if (!game().managerBuff1)
            countdown = countdown > 0 ? countdown - 1 : kRollDue;
    } else if (countdown == kRollDue) {
        const int roll = engine::random().uniform(0, kDebrisPercent);
        float chance = kDebrisPercent;
        hGameData::getInstance()->getBonusReckoning(BonusCard::DebrisChance, chance);
        hGameData::getInstance()->getNewsReckoning(NewsKind::MoreDebris, chance);
        if (chance > static_cast<float>(roll))
            setEventInfo(_eventKind::Debris, planet);
        countdown = kNotArmed;
    }
}

// A delay of 2 goes 1, 0, -1, then the event comes on the fourth tick and the fifth draws anew.
// kNotArmed must therefore differ from -1, or the countdown would be drawn again without an event.
void hEventManager::tickCountdown(int& countdown, _eventKind kind, _planetKind planet) {
    if (countdown == kNotArmed) {
        initEvent(kind, planet);
    } else if (countdown >= 0) {
        --countdown;
    } else {
        setEventInfo(kind, planet);
        countdown = kNotArmed;
    }
}

void hEventManager::expireEvents(_planetKind planet) {
    const auto isTimed = [](const eventInfo* event) {
        return event->eventKind == _eventKind::Chest || event->eventKind == _eventKind::Meteor;
    };
    // It stops at 0, which is what a floor on screen watches for.
    for (eventInfo* event : eventList[planet])
        if (isTimed(event))
            event->lifeTime = std::max(event->lifeTime, 1) - 1;
    // An expired event on screen stays in the list at 0 and is dropped on a later tick, once its
    // floor is out of view.
    std::erase_if(eventList[planet], [&](const eventInfo* event) {
        return isTimed(event) && event->lifeTime == 0 && !port<MinePort>().isFloorOnScreen(event->floor);
    });
}

void hEventManager::initEvent(_eventKind kind, _planetKind planet) {
    planet = game().resolvePlanet(planet);
    switch (kind) {
    case _eventKind::Debris:
        blockerTime[planet] = kDebrisDelay.draw();
        break;
    case _eventKind::Chest:
        boxTime[planet] = kChestDelay.draw();
        hGameData::getInstance()->getNewsReckoning(NewsKind::MoreChests, boxTime[planet]);
        // Has to follow the news: a wait of 60 cut to 6 is raised to 10 here.
        boxTime[planet] = std::max(boxTime[planet], kShortestChestDelay);
        break;
    case _eventKind::Meteor:
        meteorTime[planet] = kMeteorDelay.draw();
        break;
    case _eventKind::Vein:
        veinInfo[planet] = {};
        break;
    case _eventKind::None:
        break;
    }
}

// Places an event on a free floor, or pays a chest at once while managerBuff2 is on, whatever the
// kind was. In that case no floor is needed and the event list stays as it is.
void hEventManager::setEventInfo(_eventKind kind, _planetKind planet) {
    planet = game().resolvePlanet(planet);
    if (game().managerBuff2) {
        // The exploration manager turns whatever comes into a chest, and opens it.
        payChest(getBoxOpenReward(drawGrade()));
        port<HudPort>().resetPayPannel();
    } else {
        // Rebuilt for each event, since the depth, the taken floors and the earlier draws have
        // changed the choice.
        resetFloorQueue(planet);
        const bool planetShown = planet == game().nowPlanetKind;
        const auto floor = drawFloor(floorQueue[planet], planetShown);
        if (floor)
            eventList[planet].emplace_back(eventInfo::createwithEventInfo(kind, *floor));
        else if (planetShown)
            return;
    }
    game().gameData_Save(_saveGameDataKind::Events, planet);
}

// Fills the queue with the floors from 1 down to the current depth that hold no event. At depth 5
// with events on 2 and 4, it becomes 1, 3, 5. A depth below 1 leaves it empty.
void hEventManager::resetFloorQueue(_planetKind planet) {
    if (planet == kAllEntries) {
        for (_planetKind each = 0; each < kPlanetCount; ++each)
            resetFloorQueue(each);
        return;
    }
    std::vector<int> taken;
    for (const eventInfo* event : eventList[planet])
        taken.push_back(event->floor);
    // binary_search below relies on this order.
    std::ranges::sort(taken);

    std::vector<int>& queue = floorQueue[planet];
    queue.resize(static_cast<std::size_t>(std::max<int64_t>(game().getFloor(planet), 0)));
    std::iota(queue.begin(), queue.end(), 1);
    std::erase_if(queue, [&taken](int floor) { return std::ranges::binary_search(taken, floor); });
}

// Gives null when the floor holds no event. New events take only free floors, so the first match
// is the one to expect. Don't keep the pointer across ticks, since expireEvents may drop the event
// from the list.
eventInfo* hEventManager::getEventFloor(int floor, _planetKind planet) const {
    for (eventInfo* event : eventList[game().resolvePlanet(planet)])
        if (event->floor == floor)
            return event;
    return nullptr;
}

bool hEventManager::isEventPlanet(_planetKind planet) const {
    return !eventList[game().resolvePlanet(planet)].empty();
}

// Events below the current depth are left out, as getTickYields subtracts the debris count from
// the floors already opened.
int hEventManager::countEvents(_eventKind kind, _planetKind planet) const {
    const int64_t depth = game().getFloor(planet);
    const auto counts = [=](const eventInfo* event) { return event->eventKind == kind && event->floor <= depth; };
    return static_cast<int>(std::ranges::count_if(eventList[game().resolvePlanet(planet)], counts));
}

// Takes the event away without paying anything. If the floor holds none, nothing is saved.
void hEventManager::removeEventQueue(_planetKind planet, int floor) {
    planet = game().resolvePlanet(planet);
    auto& events = eventList[planet];
    const auto found = std::ranges::find_if(events, [floor](const eventInfo* event) { return event->floor == floor; });
    if (found == events.end())
        return;
    events.erase(found);
    game().gameData_Save(_saveGameDataKind::Events, planet);
}

// Clears one kind from each planet. Chests pay the reward they drew when they appeared, with no
// second bonus, and must do so before the erase; other kinds go without payment.
void hEventManager::removeEventQueue(_eventKind kind) {
    const hGameControl::SaveBatch batch(game());
    for (auto& events : eventList) {
        for (const eventInfo* event : events)
            if (kind == _eventKind::Chest && event->eventKind == kind)
                payChest({.ruby = event->rubyReward, .coin = event->coinReward});
        std::erase_if(events, [kind](const eventInfo* event) { return event->eventKind == kind; });
    }
    // One reload after the loop serves the whole sweep, however many chests were paid.
    port<MinePort>().reloadFloorTable();
    port<HudPort>().resetPayPannel();
    game().gameData_Save(_saveGameDataKind::Events, kAllEntries);
}

// Grade 1 draws 3 to 5 rubies before the card bonus. An unknown grade starts from 0 instead of
// reading past the table.
Reward hEventManager::getBoxOpenReward(int grade) {
    int64_t rubies = isGrade(grade) ? kChestRubies[grade].draw() : 0;
    hGameData::getInstance()->getBonusReckoning(BonusCard::ChestReward, rubies);
    return {.ruby = rubies};
}

// The grade only decides whether a resource is drawn at all; an unknown one gives kFirstResource.
// The amount comes from the planet on view and its depth.
_resourceKind hEventManager::getMeteorReward(int grade) {
    const int roll = engine::random().uniform(0, sumOf(kMeteorWeights));
    const _resourceKind resource = isGrade(grade) ? placeOfRoll(kMeteorWeights, roll) : kFirstResource;

    const hGameData* data = hGameData::getInstance();
    const double rate = data->resourceInfo[resource].rate[game().nowPlanetKind];
    const double floorSeconds = kMeteorSeconds * static_cast<double>(game().getFloor());
    // Dividing by 1 / rate multiplies by the rate: floor 50 makes 6000 floor seconds, and a rate
    // of 0.02 turns them into 120. A resource that the planet does not yield still gives 1, and
    // the card bonus is applied after that minimum.
    int64_t amount = std::max<int64_t>(rate > 0 ? saturate<int64_t>(floorSeconds / (1 / rate)) : 0, 1);
    data->getBonusReckoning(BonusCard::MeteorReward, amount);
    game().setResourceNum(resource, static_cast<double>(amount), /*add=*/true, /*save=*/false);
    return resource;
}
