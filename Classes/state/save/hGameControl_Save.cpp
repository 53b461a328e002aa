// What each kind of save puts into the files, and the full save that gathers what time has changed.
#include "state/hGameControl.h"

#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "state/save/SaveKeys.h"
#include "state/save/SaveText.h"

#include <algorithm>
#include <utility>

namespace {

using Save = _saveGameDataKind;
using engine::PropertyList;
using savekey::at;

// The balance from which reportGold also reports the GoldHoard achievement. This one applies when
// a full save finds more gold than maxCoin, the next one when a save of the gold finds that some
// came in.
constexpr int64_t kHoardAtFullSave = 1'000'000;
constexpr int64_t kHoardAtGoldSave = 100'000'000;

// How many entries a kind has, and whether kAllEntries writes them all. A kind not listed ignores its index.
struct IndexRule {
    Save kind;
    int count;
    bool takesAll;
};

// With takesAll false, kAllEntries writes nothing for that kind, so its caller has to name the
// entry. A kind whose index selects an array slot needs a row here, as the setters below use the
// index unchecked.
constexpr IndexRule kIndexRules[] = {
    {Save::SellLock, kResourceCount, false},
    {Save::Events, kPlanetCount, true},
    {Save::Vein, kPlanetCount, true},
    {Save::BoosterTime, kPlanetCount, true},
    {Save::BoosterKind, kPlanetCount, true},
    {Save::SpeedX2Time, kPlanetCount, true},
    {Save::Tutorial, kTutorialCount, false},
    {Save::UnitInfo, kUnitSlotCount, true},
    {Save::Manager, kManagerCount, false},
    {Save::BuildingMarking, kPlanetCount, false},
    {Save::DeepInfo, kPlanetCount, false},
    {Save::Purification, kResourceCount, false},
    {Save::SpaceSearchTime, kPlanetCount, false},
    {Save::MissionClear, kMissionCount, true},
    {Save::BonusInfo, kBonusCardCount, true},
    {Save::ChangeNum, kResourceCount, true},
};

void forEachEntry(Save kind, int index, const std::function<void(int)>& setEntry) {
    const auto* rule = std::ranges::find(kIndexRules, kind, &IndexRule::kind);
    // A kind without a rule gets its index passed on as it is, because there it may be a value to
    // store, such as the sound switch, or a planet that setPartEntry still has to resolve. For a
    // listed kind, an index that is neither in range nor kAllEntries writes nothing.
    if (rule == std::end(kIndexRules) || (index >= 0 && index < rule->count))
        setEntry(index);
    else if (index == kAllEntries && rule->takesAll)
        for (int each = 0; each < rule->count; ++each)
            setEntry(each);
}

std::string buildText(const _propertyInfo& record) {
    // The current level is not among these fields. For the car and the build manager the loader's
    // read of nowLv therefore finds no field and leaves the value alone.
    return recordText(record.item, record.state, record.timeLeft);
}

std::string amountsText(const PerResource<double>& amounts) {
    std::string text;
    // joinNumbers takes integers and would cut the fractions off. Here 1.5 and 20 become
    // "1.500000,20.000000" once the last comma is gone.
    for (const double amount : amounts)
        text += fmt::format("{:f},", amount);
    text.pop_back();
    return text;
}

std::string arrayText(const auto& values) {
    return joinNumbers({values.begin(), values.end()}, ",");
}

// The loader restarts a search that it finds stopped, so one that waits to be collected is saved as 0.
int spaceSearchTimeToSave(const PlayerState& player, _planetKind planet) {
    const int time = player.spaceSearchRemaindTime[planet];
    // With a shuttle, a stopped time of -1 is saved as 0; without one it stays -1, which the full
    // save then skips.
    return player.buildingMarking[planet][_buildingKind::Shuttle] ? std::max(time, 0) : time;
}

void setPartEntry(PropertyList& file, const hGameControl& game, Save kind, _planetKind planet) {
    // The end of the chain of switches: a kind that belongs to no part either leaves the file as
    // it was. Part kinds have no row in kIndexRules, so their planet is checked here, after it has
    // been resolved.
    const auto* part = std::ranges::find(kPartKinds, kind, hGameControl::getgameDataAsPopupKind);
    planet = game.resolvePlanet(planet);
    if (part == kPartKinds.end() || !isPlanet(planet))
        return;
    const _propertyInfo& record = *game.getPropertyKindInfo(*part, planet);
    file.set(savekey::part(*part, planet), recordText(record.item, record.state, record.timeLeft, record.nowLv));
}

// The progress kinds that only copy the lessons, missions, quest and tallies into the file.
void setTallyEntry(PropertyList& file, const hGameControl& game, Save kind, int index) {
    using std::to_string;
    const auto* missions = hMissionManager::getInstance();
    switch (kind) {
    case Save::Tutorial:
        // The loader takes any record for done, "0," too.
        if (!game.tutorialDone[index])
            return file.erase(at(savekey::kTutorial, index));
        return file.set(at(savekey::kTutorial, index), recordText(true));
    case Save::NowPlanetKind:
        return file.set(savekey::kNowPlanet, to_string(game.nowPlanetKind));
    case Save::MissionClear: {
        const _missionInfo& mission = missions->mission[index];
        return file.set(at(savekey::kMission, index), recordText(mission.level, mission.viewOrder, mission.state));
    }
    case Save::MissionCounters:
        return file.set(savekey::kMissionCounters, arrayText(missions->counter));
    case Save::MissionTotals:
        return file.set(savekey::kMissionTotals, joinNumbers({missions->goldEarned, missions->rubyEarned}, ","));
    case Save::BonusKey:
        return file.set(savekey::kBonusKey, to_string(game.bonusKey));
    case Save::BonusPoint:
        return file.set(savekey::kBonusPoint, to_string(game.bonusPoint));
    case Save::MainQuest:
        return file.set(savekey::kMainQuest, recordText(game.mainQuestIdx, game.mainQuestProgress));
    case Save::ChangeNum:
        return file.set(at(savekey::kChangeNum, index), to_string(game.changeNum[index]));
    case Save::PackageOffer:
        return file.set(savekey::kPackageOffer, to_string(toInt(game.packageOfferState)));
    default:
        return setPartEntry(file, game, kind, index);
    }
}

// The progress kinds that only copy what the player has built, hired and dug into the file.
void setPlainEntry(PropertyList& file, const hGameControl& game, Save kind, int index) {
    using std::to_string;
    switch (kind) {
    case Save::UnitInfo: {
        // The index is the slot, and the planet is always the current one. A changed unit has to
        // be saved before nowPlanetKind moves on, or the entry of another planet is written in its
        // place.
        const _unitInfo& unit = game.unitInfo[game.nowPlanetKind][index];
        return file.set(at(savekey::kUnit, game.nowPlanetKind, index), recordText(unit.level, unit.exp));
    }
    case Save::Car:
        return file.set(savekey::kCar, buildText(game.carInfo));
    case Save::SpaceDevInfo: {
        const _spaceDevInfo& dev = game.spaceDevInfo;
        return file.set(savekey::kSpaceDev, recordText(dev.devCount, dev.devStep, dev.state, dev.timeLeft));
    }
    case Save::Manager: {
        const _managerInfo& manager = game.managerInfo[index];
        return file.set(at(savekey::kManager, index), recordText(manager.number, manager.level, manager.timeLeft));
    }
    case Save::BuildManager:
        return file.set(savekey::kBuildManager, buildText(game.buildManager));
    case Save::BuildingMarking:
        return file.set(at(savekey::kBuildingMarking, index), arrayText(game.buildingMarking[index]) + ",");
    case Save::AdvanceLab:
        return file.set(savekey::kAdvanceLab, arrayText(game.advanceLab) + ",");
    case Save::DeepInfo: {
        const _deepInfo& deep = game.deepInfo[index];
        return file.set(at(savekey::kDeep, index), recordText(deep.floor, deep.hp, deep.maxHp));
    }
    case Save::Purification:
        return file.set(at(savekey::kPurification, index), to_string(game.purification[index]));
    case Save::SpaceSearchTime:
        return file.set(at(savekey::kSpaceSearchTime, index), to_string(spaceSearchTimeToSave(game, index)));
    default:
        // Kinds are looked up in turn by saveDataSetObject, setPlainEntry, setTallyEntry and
        // setPartEntry, each handing on what it does not know. A new progress kind needs a case in
        // just one of them.
        return setTallyEntry(file, game, kind, index);
    }
}

void setEventEntries(PropertyList& file, _planetKind planet) {
    int index = 0;
    for (const auto& event : hEventManager::getInstance()->eventList[planet])
        file.set(at(savekey::kEvent, planet, index++),
                 listText(event->eventKind, event->floor, event->grade, event->hitCount, event->lifeTime,
                          event->coinReward, event->rubyReward));
    // The loader reads events from 0 up to the first missing number, so leftovers would come back
    // as live events. If the file held 0 to 3 and two events remain, 0 and 1 are overwritten and 2
    // and 3 erased.
    for (; file.contains(at(savekey::kEvent, planet, index)); ++index)
        file.erase(at(savekey::kEvent, planet, index));
}

// The index has two meanings here. For kinds listed in kIndexRules it picks a planet or resource;
// for the sounds, the consent, the review count and the ruby delay it is the value to be stored.
// Of these, all but the ruby delay are also applied to the running game at once.
void setOptionEntry(PropertyList& file, hGameControl& game, Save kind, int index) {
    switch (kind) {
    case Save::SoundEffect:
        port<SoundPort>().setEffectsOn(index != 0);
        return file.set(savekey::kSoundEffect, recordText(index));
    case Save::SoundMusic:
        port<SoundPort>().setMusicOn(index != 0);
        return file.set(savekey::kSoundMusic, recordText(index));
    case Save::Agree:
        game.agree = index != 0;
        return file.set(savekey::kAgree, recordText(index));
    case Save::UserId:
        return file.set(savekey::kUserId, game.userId);
    case Save::SellLock:
        // Written bare, without the comma of a record: the loader reads the lock with parseFlag,
        // which takes "0" for false but "0," for true.
        return file.set(at(savekey::kSellLock, index), game.sellLock[index] ? "1" : "0");
    case Save::Events:
        return setEventEntries(file, index);
    case Save::Vein: {
        const _veinInfo& vein = hEventManager::getInstance()->veinInfo[index];
        return file.set(at(savekey::kVein, index),
                        listText(vein.veinKind, vein.missCount, vein.coinReward, vein.rubyReward));
    }
    case Save::ReviewCount:
        game.reviewCount = index;
        return file.set(savekey::kReviewCount, recordText(index));
    case Save::News:
        return file.set(savekey::kNews,
                        recordText(game.newsWaitTicks, game.newsTimeLeft, game.newsKind, game.newsPercent));
    case Save::BoosterTime:
        return file.set(at(savekey::kBoosterTime, index), recordText(game.boosterTime[index]));
    case Save::BoosterKind:
        return file.set(at(savekey::kBoosterKind, index), recordText(game.boosterKind[index]));
    case Save::SpeedX2Time:
        return file.set(at(savekey::kSpeedX2Time, index), recordText(game.speedX2Time[index]));
    case Save::MiniGameDelay:
        return file.set(savekey::kMiniGameDelay, recordText(game.miniGameDelay));
    case Save::MiniGameMaxScore:
        port<BridgePort>().setLeaderBoardRecode(_leaderBoardList::MiniGameScore, game.miniGameMaxScore);
        return file.set(savekey::kMiniGameMaxScore, recordText(game.miniGameMaxScore));
    case Save::RubyDelayTime:
        // Stores the index and does not touch game.rubyDelayTime, so the caller passes the time
        // that the game holds, as autoSaveEtcGameData does.
        return file.set(savekey::kRubyDelayTime, recordText(index));
    case Save::AchievementCounts: {
        const auto* missions = hMissionManager::getInstance();
        return file.set(savekey::kAchievementCounts, recordText(missions->chestsInAll, missions->searchesInAll));
    }
    default:
        return;
    }
}

void reportGold(int64_t gold, int64_t hoard) {
    port<BridgePort>().setLeaderBoardRecode(_leaderBoardList::Gold, gold);
    if (gold >= hoard)
        port<BridgePort>().setAchievementRecode(_achieveType::GoldHoard);
}

hMissionManager& missions() {
    return *hMissionManager::getInstance();
}

struct MoneyMissions {
    Mission hold;
    Mission earn;
};

// Counts a saved balance towards holding it, and what came in since the last save towards earning it. True when
// anything came in, for the total to be saved.
bool countTowardsMissions(int64_t balance, int64_t earned, MoneyMissions which, int64_t& earnedInAll) {
    // Holding is checked on every save, even when the balance fell. Earning goes by the net rise
    // since the last save: from 100 to 130 adds 30 to the total, while a fall adds nothing and
    // takes nothing away.
    missions().isMissionClear(which.hold, balance);
    if (earned <= 0)
        return false;
    earnedInAll = saturatingAdd(earnedInAll, earned);
    missions().isMissionClear(which.earn, earnedInAll);
    return true;
}

// A build that ended while the player was away has no time left but still waits for its completion.
template <class Record>
bool isUnderWay(const Record& record) {
    // The time is tested as well so that a timer running in a state other than Building is saved
    // too.
    return record.state == BuildState::Building || record.timeLeft > 0;
}

} // namespace

void hGameControl::gameData_Save(_saveGameDataKind kind, int index) {
    // The file is chosen by the position of the kind in its enumeration, so moving or inserting an
    // enumerator can send a kind to the other file. AchievementCounts is named by itself because
    // it lies outside the range of the option kinds. A kind in neither range saves nothing.
    if ((kind >= Save::SoundEffect && kind <= Save::RubyDelayTime) || kind == Save::AchievementCounts)
        etcGameData_Save(kind, index);
    else if (kind >= Save::Tutorial && kind <= Save::PackageOffer)
        savedGameData_Save(kind, index);
}

void hGameControl::gameDatas_Save(std::initializer_list<SaveItem> items) {
    // Each gameData_Save opens a batch of its own. This outer one keeps the count above zero
    // between the items, so the files are written once, after the last.
    const SaveBatch batch(*this);
    for (const SaveItem& item : items)
        gameData_Save(item.kind, item.index);
}

void hGameControl::stageProgress(std::initializer_list<SaveItem> items) {
    // The edits stay in memory, marked as edited, until some later save is due. The batch must
    // span the whole function: without it the one inside gameDatas_Save would close as the
    // outermost and write before writeDue_ is put back. If a write was already due, it stays due
    // and takes these edits along.
    const SaveBatch batch(*this);
    const bool wasDue = writeDue_;
    gameDatas_Save(items);
    writeDue_ = wasDue;
}

void hGameControl::savedGameData_Save(_saveGameDataKind kind, int index) {
    const SaveBatch batch(*this);
    // Loads the file into memory if need be and makes a write due, even if the index then turns
    // out to match no entry.
    editProgress();
    forEachEntry(kind, index, [&](int entry) { saveDataSetObject(kind, entry); });
}

void hGameControl::etcGameData_Save(_saveGameDataKind kind, int index) {
    const SaveBatch batch(*this);
    // The reference points into editedOptions_, which a successful write resets. The open batch
    // puts that write off until the entries are set.
    PropertyList& file = editOptions(true);
    forEachEntry(kind, index, [&](int entry) { setOptionEntry(file, *this, kind, entry); });
}

// Handles the kinds that change the game's own state or set off further saves, and leaves those
// that merely copy to setPlainEntry. The nested calls of editProgress return the same
// savedGameDict, so the reference taken here stays good.
void hGameControl::saveDataSetObject(_saveGameDataKind kind, int index) {
    PropertyList& file = editProgress();
    switch (kind) {
    case Save::Full:
        return setFullSaveEntries();
    case Save::Coin:
        return setCoinEntry();
    case Save::Ruby:
        return setRubyEntry();
    case Save::Resources:
        // The storage that the automatic sale emptied never reaches the file without the gold for it.
        if (saleUnsaved_)
            setCoinEntry();
        return file.set(savekey::kResources, amountsText(resourceNum));
    case Save::BonusInfo:
        hGameData::getInstance()->resetBonusReckoning(static_cast<BonusCard>(index));
        return file.set(at(savekey::kBonusCard, index), recordText(bonusInfo[index].level, bonusInfo[index].count));
    case Save::SaveTime:
        prepayRestReward();
        // Sets saveTime, which both entries below begin with, so it has to come before them.
        takeStamp();
        file.set(savekey::kSaveTime, recordText(saveTime));
        return file.set(savekey::kSaveTimeUtc,
                        recordText(saveTime, countedTime_.countedSeconds(), countedTime_.rightWallSeconds()));
    default:
        return setPlainEntry(file, *this, kind, index);
    }
}

void hGameControl::takeStamp() {
    // Never earlier than the time counted. A clock set back too far counts nothing more until it is punished, at the
    // next economy tick or return.
    const auto now = CountedTime::now();
    if (countedTime_.look(now))
        countedTime_.catchUp(now);
    // Worked out from the seconds counted and not from the reading, so a clock reading that look
    // turns down does not become the stamp.
    saveTime = gameClockAt(countedTime_.countedSeconds());
}

void hGameControl::setCoinEntry() {
    coin = std::max<int64_t>(coin, 0);
    // Cleared as the gold goes into the file, so a save of the resources that follows does not
    // write the gold a second time.
    saleUnsaved_ = false;
    editProgress().set(savekey::kCoin, std::to_string(coin));
    // Moving lastCoin up to coin makes each gain count once: from 200 to 350 earns 150, and saving
    // again without a change earns 0. The loader fills both from the same record, so a loaded
    // balance is not taken for income.
    const int64_t earned = coin - std::exchange(lastCoin, coin);
    if (countTowardsMissions(coin, earned, {Mission::HoldGold, Mission::EarnGold}, missions().goldEarned)) {
        // The raised total goes into the same file as the gold. When this runs inside a save, the
        // batch already open writes the two together.
        gameData_Save(Save::MissionTotals);
        reportGold(coin, kHoardAtGoldSave);
    }
}

void hGameControl::setRubyEntry() {
    editProgress().set(savekey::kRuby, std::to_string(ruby));
    // The gain is reckoned as for gold, 40 to 55 giving 15, but with an addition that saturates.
    // Rubies are not raised to 0 first, and no leaderboard hears of them.
    const int64_t earned = saturatingAdd(ruby, -std::exchange(lastRuby, ruby));
    if (countTowardsMissions(ruby, earned, {Mission::HoldRubies, Mission::EarnRubies}, missions().rubyEarned))
        gameData_Save(Save::MissionTotals);
}

void hGameControl::saveOwedMoney() {
    const SaveBatch batch(*this);
    // When nothing is owed the key is removed altogether, and payOwedMoney then returns at once.
    // Otherwise the amounts are written in the order of the array, which is how payOwedMoney reads
    // them back.
    if (owedMoney_ == decltype(owedMoney_){})
        editProgress().erase(savekey::kOwedMoney);
    else
        editProgress().set(savekey::kOwedMoney, arrayText(owedMoney_));
}

// What changes by itself as time passes; everything else is saved by whoever changes it.
void hGameControl::setFullSaveEntries() {
    // Each save below opens a nested batch. As a full save arrives through savedGameData_Save,
    // whose batch is still open, all of it ends in one write.
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        for (const _popupKind kind : kPartKinds)
            if (isUnderWay(*getPropertyKindInfo(kind, planet)))
                gameData_Save(getgameDataAsPopupKind(kind), planet);
        if (isPlanetOpen(planet))
            gameData_Save(Save::DeepInfo, planet);
        // A search waiting to be collected counts as 0 here and is saved; a planet without a
        // shuttle and with no time running is passed over.
        if (spaceSearchTimeToSave(*this, planet) >= 0)
            gameData_Save(Save::SpaceSearchTime, planet);
    }
    if (isUnderWay(carInfo))
        gameData_Save(Save::Car);
    if (isUnderWay(buildManager))
        gameData_Save(Save::BuildManager);
    if (isUnderWay(spaceDevInfo))
        gameData_Save(Save::SpaceDevInfo);
    for (int manager = 0; manager < kManagerCount; ++manager)
        if (managerInfo[manager].timeLeft > 0)
            gameData_Save(Save::Manager, manager);
    // Gold that has not moved is skipped. Gold that has is saved ahead of the resources below,
    // which clears saleUnsaved_ before they ask for it.
    if (coin != lastCoin)
        gameData_Save(Save::Coin);
    gameDatas_Save({Save::MainQuest, Save::Resources, Save::SaveTime});
    autoSaveEtcGameData();

    if (coin > maxCoin) {
        // Raised after the comparison, so a balance is reported from here only when it beats the
        // highest so far. The loader starts maxCoin at the saved balance.
        maxCoin = coin;
        reportGold(coin, kHoardAtFullSave);
    }
}

void hGameControl::autoSaveEtcGameData() {
    const SaveBatch batch(*this);
    // Comes first so that an options file begun by an automatic save does not get the user state
    // of a new file. The saves below call editOptions(true), but by then find a list in hand and
    // add no mark.
    editOptions(false);
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
        if (isPlanetOpen(planet))
            for (const Save kind : {Save::Events, Save::Vein, Save::BoosterTime, Save::SpeedX2Time})
                gameData_Save(kind, planet);
    // The ruby delay travels as the index, because its entry is written from the index and not
    // from the field.
    gameDatas_Save({Save::MiniGameDelay, Save::News, {Save::RubyDelayTime, rubyDelayTime}});
}
