// Reading the save files. A value that is missing or out of its range leaves its field as it is.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "state/save/SaveKeys.h"
#include "state/save/SaveText.h"

#include <algorithm>
#include <limits>

namespace {

using engine::PropertyList;
using savekey::at;

constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();
// Out of any player's reach, yet with room to count on.
constexpr int kMaxCount = 1'000'000'000;
// Prices are worked out level by level.
constexpr int kMaxLevel = 10'000;
constexpr int kMaxMissionLevel = 1'000'000;
constexpr double kMaxAmount = 1e30;
constexpr int kMaxNewsPercent = 100;

FieldReader record(const PropertyList& file, std::string_view key) {
    const std::string* text = file.find(key);
    return FieldReader(text ? splitRecord(*text) : std::vector<std::string_view>());
}

FieldReader list(const PropertyList& file, std::string_view key) {
    const std::string* text = file.find(key);
    return FieldReader(text ? splitList(*text) : std::vector<std::string_view>());
}

void readFlag(const PropertyList& file, std::string_view key, bool& flag) {
    if (const std::string* text = file.find(key))
        flag = parseFlag(*text);
}

// A build that was saved between its end and its completion gets one second, so that the tick completes it.
template <class Record>
void readBuildTimer(FieldReader& fields, Record& build) {
    fields.read(build.state, BuildState::Buy, BuildState::Leveling).read(build.timeLeft, kNoTimer, kMaxCount);
    if (build.state == BuildState::Building)
        build.timeLeft = std::max(build.timeLeft, 1);
}

void readProperty(FieldReader fields, _propertyInfo& property, int firstItem = 0) {
    fields.read(property.item, firstItem, kLastItem);
    readBuildTimer(fields, property);
    fields.read(property.nowLv, kNoLevel, kMaxItemLevel);
}

void loadMoney(const PropertyList& file, hGameControl& game) {
    for (int64_t* gold : {&game.coin, &game.lastCoin, &game.maxCoin})
        record(file, savekey::kCoin).read(*gold, 0, kMaxInt64);
    for (int64_t* rubies : {&game.ruby, &game.lastRuby})
        record(file, savekey::kRuby).read(*rubies, 0, kMaxInt64);
    record(file, savekey::kBonusKey).read(game.bonusKey, 0, kMaxInt64);
    record(file, savekey::kBonusPoint).read(game.bonusPoint, 0, kMaxCount);
    record(file, savekey::kPackageOffer).read(game.packageOfferState, PackageOffer::First, PackageOffer::Complete);
}

void loadPlanet(const PropertyList& file, hGameControl& game, _planetKind planet) {
    _deepInfo& deep = game.deepInfo[planet];
    record(file, at(savekey::kDeep, planet))
        .read(deep.floor, planet == kStartPlanet ? 0 : kClosedFloor, kMaxFloor)
        .read(deep.hp, 0, kMaxInt64)
        .read(deep.maxHp, 0, kMaxInt64);
    for (const _popupKind kind : kPartKinds)
        readProperty(record(file, savekey::part(kind, planet)), *game.getPropertyKindInfo(kind, planet));
    setStructInfo(game.buildingMarking[planet], record(file, at(savekey::kBuildingMarking, planet)));
    record(file, at(savekey::kSpaceSearchTime, planet)).read(game.spaceSearchRemaindTime[planet], kNoTimer, kMaxCount);
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
        _unitInfo& unit = game.unitInfo[planet][slot];
        record(file, at(savekey::kUnit, planet, slot))
            .read(unit.level, kNoLevel, kMaxLevel)
            .read(unit.exp, 0, kMaxCount);
    }
}

void loadPlanets(const PropertyList& file, hGameControl& game) {
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        loadPlanet(file, game, planet);
    for (const _buildingKind shared : {_buildingKind::AdvanceLab, _buildingKind::Refinery})
        if (std::ranges::any_of(game.buildingMarking, [shared](const auto& marks) { return marks[shared]; }))
            game.markOnEveryPlanet(shared);

    record(file, savekey::kNowPlanet).read(game.nowPlanetKind, 0, kPlanetCount - 1);
    if (!game.isPlanetOpen(game.nowPlanetKind))
        game.nowPlanetKind = kStartPlanet;
    FieldReader development = record(file, savekey::kSpaceDev);
    development.read(game.spaceDevInfo.devCount, 1, kPlanetCount)
        .read(game.spaceDevInfo.devStep, toInt(SpaceStep::Launcher), toInt(SpaceStep::Launch));
    readBuildTimer(development, game.spaceDevInfo);
}

void loadHeadquarters(const PropertyList& file, hGameControl& game) {
    readProperty(record(file, savekey::kCar), game.carInfo);
    readProperty(record(file, savekey::kBuildManager), game.buildManager, kBuildJobSpaceCenter);
    setStructInfo(game.advanceLab, record(file, savekey::kAdvanceLab), 0, kMaxLevel);
    for (int index = 0; index < kManagerCount; ++index) {
        _managerInfo& manager = game.managerInfo[index];
        record(file, at(savekey::kManager, index))
            .read(manager.number, index, index)
            .read(manager.level, 0, kMaxLevel)
            .read(manager.timeLeft, kNoTimer, kMaxCount);
    }
}

void loadResources(const PropertyList& file, hGameControl& game) {
    setStructInfo(game.resourceNum, record(file, savekey::kResources), 0.0, kMaxAmount);
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        // Earlier versions kept the locks here. The options file, read later, wins.
        record(file, at(savekey::kSellLock, resource)).read(game.sellLock[resource]);
        record(file, at(savekey::kPurification, resource)).read(game.purification[resource], 0, kMaxLevel);
        record(file, at(savekey::kChangeNum, resource)).read(game.changeNum[resource], 0, kMaxCount);
    }
}

void loadMissions(const PropertyList& file) {
    auto* missions = hMissionManager::getInstance();
    for (int index = 0; index < kMissionCount; ++index) {
        _missionInfo& mission = missions->mission[index];
        record(file, at(savekey::kMission, index))
            .read(mission.level, 0, kMaxMissionLevel)
            .read(mission.viewOrder, kNotListed, kMissionCount - 1)
            .read(mission.state, MissionState::Hidden, MissionState::Finished);
    }
    missions->resetViewOrder();
    setStructInfo(missions->counter, record(file, savekey::kMissionCounters), 0, kMaxCount);
    record(file, savekey::kMissionTotals)
        .read(missions->goldEarned, 0, kMaxInt64)
        .read(missions->rubyEarned, 0, kMaxInt64);
}

void loadCards(const PropertyList& file, hGameControl& game) {
    for (int index = 0; index < kBonusCardCount; ++index) {
        const std::string key = at(savekey::kBonusCard, index);
        if (!file.contains(key))
            continue;
        const auto card = static_cast<BonusCard>(index);
        record(file, key)
            .read(game.bonusInfo[card].level, 0, hGameData::getMAXLv(card))
            .read(game.bonusInfo[card].count, 0, kMaxCount);
        hGameData::getInstance()->resetBonusReckoning(card);
    }
}

void loadGuidance(const PropertyList& file, hGameControl& game) {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial)
        readFlag(file, at(savekey::kTutorial, tutorial), game.tutorialDone[tutorial]);
    if (!file.contains(savekey::kMainQuest))
        game.resetMainQuestProgress(true);
    // A step that counts the floors of a planet not yet opened stands at kClosedFloor.
    record(file, savekey::kMainQuest)
        .read(game.mainQuestIdx, 0, kQuestCount)
        .read(game.mainQuestProgress, kClosedFloor, std::numeric_limits<int>::max());
}

void loadProgress(const PropertyList& file, hGameControl& game) {
    // The planet comes first: the balance tables are read for it.
    loadPlanets(file, game);
    hGameData::getInstance()->resetNowCostJson();
    loadMoney(file, game);
    loadHeadquarters(file, game);
    loadResources(file, game);
    loadMissions(file);
    // A finished shuttle always has a search under way. One restarted here takes its full time: the cards are
    // read after it.
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        if (game.buildingMarking[planet][_buildingKind::Shuttle] && game.spaceSearchRemaindTime[planet] < 0)
            game.spaceSearchRemaindTime[planet] = hGameData::getInstance()->getSpaceSearchTime(planet);
    loadCards(file, game);
    loadGuidance(file, game);
}

void loadVein(const PropertyList& file, _planetKind planet) {
    const std::string key = at(savekey::kVein, planet);
    if (!file.contains(key))
        return;
    _veinInfo& vein = hEventManager::getInstance()->veinInfo[planet];
    list(file, key)
        .read(vein.veinKind, VeinKind::None, VeinKind::Ruby)
        .read(vein.missCount, 0, kMaxVeinMisses)
        .read(vein.coinReward, 0, kMaxInt64)
        .read(vein.rubyReward, 0, kMaxInt64);
    vein.downSpeed = hEventManager::getVeinPowerShare(vein.veinKind);
}

void loadEvents(const PropertyList& file, _planetKind planet) {
    auto& events = hEventManager::getInstance()->eventList[planet];
    events.clear();
    for (int index = 0; file.contains(at(savekey::kEvent, planet, index)); ++index) {
        auto* event = engine::make<eventInfo>();
        list(file, at(savekey::kEvent, planet, index))
            .read(event->eventKind, _eventKind::Debris, _eventKind::Meteor)
            .read(event->floor, 1, kMaxFloor)
            .read(event->grade, 0, kEventGradeCount - 1)
            .read(event->hitCount, 0, kMaxCount)
            .read(event->lifeTime, 0, kMaxCount)
            .read(event->coinReward, 0, kMaxInt64)
            .read(event->rubyReward, 0, kMaxInt64);
        // Without a kind or a floor it could be neither shown nor cleared.
        if (event->eventKind != _eventKind::None && event->floor > 0)
            events.emplace_back(event);
    }
}

void loadSettings(const PropertyList& file, hGameControl& game) {
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        readFlag(file, at(savekey::kSellLock, resource), game.sellLock[resource]);
    if (const std::string* text = file.find(savekey::kSoundMusic))
        port<SoundPort>().setMusicOn(parseInteger(*text) != 0);
    if (const std::string* text = file.find(savekey::kSoundEffect))
        port<SoundPort>().setEffectsOn(parseInteger(*text) != 0);
    readFlag(file, savekey::kAgree, game.agree);
    if (const std::string* text = file.find(savekey::kUserId))
        game.userId = *text;
    record(file, savekey::kReviewCount).read(game.reviewCount, -1, kMaxCount);
}

// Files from before the totals were kept start them from the counters, which no reward had set back yet. A total
// never stands below its counter, which may come from a progress file restored from another device.
void loadAchievementCounts(const PropertyList& file) {
    auto* missions = hMissionManager::getInstance();
    int chests = 0;
    int searches = 0;
    record(file, savekey::kAchievementCounts).read(chests, 0, kMaxCount).read(searches, 0, kMaxCount);
    missions->chestsInAll = std::max(chests, missions->counter[MissionCounter::Chests]);
    missions->searchesInAll = std::max(searches, missions->counter[MissionCounter::SpaceSearches]);
}

void loadTimers(const PropertyList& file, hGameControl& game) {
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        record(file, at(savekey::kBoosterTime, planet)).read(game.boosterTime[planet], kNoTimer, kMaxCount);
        record(file, at(savekey::kBoosterKind, planet))
            .read(game.boosterKind[planet], BoosterKind::None, BoosterKind::RubyX4);
        record(file, at(savekey::kSpeedX2Time, planet)).read(game.speedX2Time[planet], kNoTimer, kMaxCount);
    }
    record(file, savekey::kNews)
        .read(game.newsWaitTicks, 0, kMaxCount)
        .read(game.newsTimeLeft, 0, kMaxCount)
        .read(game.newsKind, NewsKind::None, static_cast<NewsKind>(kNewsKindCount - 1))
        .read(game.newsPercent, 1 - kMaxNewsPercent, kMaxNewsPercent);
    // The banner switches the multiplier of a loaded news on when it announces it again.
    game.newsFactor.fill(1.0f);
    record(file, savekey::kMiniGameDelay).read(game.miniGameDelay, kNoTimer, kMaxCount);
    record(file, savekey::kMiniGameMaxScore).read(game.miniGameMaxScore, 0, kMaxCount);
    record(file, savekey::kRubyDelayTime).read(game.rubyDelayTime, kNoTimer, kMaxCount);
}

} // namespace

void hGameControl::gameData_Load() {
    savedGameData_Load();
    etcGameData_Load();
}

bool hGameControl::savedGameData_Load() {
    if (!savedGameDict)
        savedGameDict = progressFile_.read();
    const bool found = savedGameDict && progressFile_.exists();
    if (found)
        loadProgress(*savedGameDict, *this);
    else
        reSavedGameData();
    refreshDerivedValues();
    return found;
}

void hGameControl::payOwedMoney() {
    if (!savedGameDict || !savedGameDict->contains(savekey::kOwedMoney))
        return;
    decltype(owedMoney_) owed{};
    setStructInfo(owed, record(*savedGameDict, savekey::kOwedMoney), 0, kMaxInt64);
    const SaveBatch batch(*this);
    for (const _moneyOrderKind kind : kMoneyKinds)
        grantMoney(kind, owed[kind]);
    saveOwedMoney();
}

void hGameControl::reSavedGameData() {
    if (optionsFile_.read())
        progressFile_.write(progressFile_.read().value_or(PropertyList()));
}

void hGameControl::etcGameData_Load() {
    // Made here in any case, as its timer starts with it.
    hEventManager::getInstance();
    // A reload in play takes what the game holds, which a file damaged meanwhile has not lost.
    const auto file = optionsInHand();
    loadAchievementCounts(file ? *file : PropertyList());
    if (!file)
        return;
    loadSettings(*file, *this);
    loadTimers(*file, *this);
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        loadVein(*file, planet);
        loadEvents(*file, planet);
    }
}

void hGameControl::savedGame_Load() {
    if (const auto file = cloudFlagFile_.read())
        readFlag(*file, savekey::kCloudRestored, savedGameFlag);
    else
        savedGameFlag = false;
}

void hGameControl::reloadRestoredProgress() {
    const SaveBatch batch(*this);
    // A restore that brought nothing readable must not cost the progress in hand, which is written back below. Nor
    // must a file that the restore left as the game last saw it, while the disk has refused what came after.
    if (auto restored = progressEdited_ ? progressFile_.readIfChanged() : progressFile_.read()) {
        savedGameDict = std::move(restored);
        // The time away belonged to the progress that has been replaced.
        restTime = 0;
        restRewardList.clear();
        savedGameData_Load();
        port<PopupPort>().setNextPlanet(planetAfter(nowPlanetKind));
    }
    saveOwedMoney();
    // The restored stamp is another device's, whose clock may be ahead of this one.
    gameData_Save(_saveGameDataKind::SaveTime);
}
