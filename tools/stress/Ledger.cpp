/*
 * Takes snapshots of the running game and later decides whether a directory of saves agrees with
 * one of them. Each snapshot carries forward what was produced since the last full save, which is
 * the loss that a save may show. The audit loads the files into a game of its own, takes stock of
 * it by the same function, and compares the result with the snapshots from the oldest on until one
 * fits. Both sides are read from the game's single instances, so the played game must be gone
 * before the audit.
 */
#include "tools/stress/Ledger.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "state/Saturate.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "tools/stress/Trials.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// After any stamp that a round can have saved, so that loading sees no clock set back.
constexpr int64_t kAuditTime = 4'000'000'000;
constexpr int64_t kShortestPaidRest = 60;
// The fixed part of the tolerance; compareMineral adds a part that grows with the amount.
constexpr double kMineralRounding = 1e-3;

// Copies everything by value, so the result outlives the game it was read from.
Holdings takeStock() {
    const hGameControl& game = *hGameControl::getInstance();
    const auto* missions = hMissionManager::getInstance();
    const auto* events = hEventManager::getInstance();
    Holdings now;
    now.player = game;
    // Money still owed counts as paid. Five rubies with two owed equal seven with none owed, so it
    // does not matter on which side of the payment a save falls.
    now.player.ruby += game.getOwedMoney(_moneyOrderKind::Ruby);
    now.player.bonusKey += game.getOwedMoney(_moneyOrderKind::Key);
    now.missions = missions->mission;
    now.counters = missions->counter;
    for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
        now.rubiesInMine[planet] = events->veinInfo[planet].rubyReward;
        // A chest with a lifeTime of 1 or less counts for nothing, so no save is blamed for losing
        // one that is about to go. A vein of 3, a chest of 2 with time left and a chest of 4 at
        // its end make 5.
        for (const eventInfo* event : events->eventList[planet])
            now.rubiesInMine[planet] += event->lifeTime > 1 ? event->rubyReward : 0;
    }
    now.badNews = game.newsKind != NewsKind::None && !hGameData::getInstance()->isNewsGoodAndBad(game.newsKind);
    now.fullSaveCountdown = game.fullSaveCountdown;
    now.stamp = game.saveTime;
    // The rest is counted back from the present. At clock 10,000 with a rest of 600 the result is
    // 9,400; a save stamped 9,500 would leave only 500 to be paid. Without an unpaid rest of at
    // least 60 the field stays empty and sets no limit.
    if (game.restTime >= kShortestPaidRest && game.restCoinPrepaid == 0)
        now.latestStamp = gameClockNow() - game.restTime;
    return now;
}

// Expects the totals of the earlier moment to be in `now` already, and adds the gain of this one
// step.
void addProduction(Holdings& now, const Holdings& before) {
    // Both ends of the step are asked, since the manager's time may begin or run out within it.
    // Coin earned without him is not counted as production, so a save must hold it.
    const auto sells = [](const Holdings& at) { return at.player.managerInfo[ManagerKind::Inventory].timeLeft > 0; };
    const int64_t income = now.player.coin - before.player.coin;
    if (sells(now) || sells(before)) {
        now.soldAutomatically = true;
        now.producedCoin = saturatingAdd(now.producedCoin, std::max<int64_t>(income, 0));
    }
    // Coin that falls while the countdown stands still is taken for a price paid. Minerals gained
    // in such a step add nothing to the allowance, so that losing bought goods is not excused as
    // lost production.
    const bool bought = income < 0 && now.fullSaveCountdown == before.fullSaveCountdown;
    for (_resourceKind resource = 0; resource < kResourceCount && !bought; ++resource)
        now.producedMinerals[resource] +=
            std::max(now.player.resourceNum[resource] - before.player.resourceNum[resource], 0.0);
}

Holdings load(const std::filesystem::path& dataDirectory) {
    engine::PlatformSetup setup;
    setup.assetDirectory = engine::assetsBesideProgram();
    setup.writableDirectory = dataDirectory;
    setup.clock = std::make_shared<engine::VirtualClock>(kAuditTime);
    // The platform must be in place before the first getInstance, so that the game finds this
    // directory and clock.
    engine::installPlatform(std::move(setup));
    // As the heads-up display does when it is built: a step that can be measured takes its progress from the state.
    hGameControl::getInstance()->checkNowQuest();
    Holdings loaded = takeStock();
    // Without this the next getInstance would answer the audited game again.
    hGameControl::destroyInstance();
    engine::releaseFrameObjects();
    return loaded;
}

// Lists where the saved holdings fall short of a moment, or exceed it. `before` is the moment ahead of it.
class Comparison {
public:
    // The whole comparison runs here, and `faults` is complete when the constructor returns.
    Comparison(const Holdings& saved, const Holdings& moment, const Holdings& before)
        : saved_(saved), moment_(moment), before_(before), file_(saved.player), live_(moment.player) {
        compareMoney();
        compareHeadquarters();
        compareGuidance();
        for (_planetKind planet = 0; planet < kPlanetCount; ++planet)
            comparePlanet(planet);
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
            compareMineral(resource);
    }

    std::vector<std::string> faults;

private:
    // The index ends each message, as in "floor 3 for 4 of planet 2". Checks without one end in 0.
    void expect(bool holds, std::string_view what, int index = 0) {
        if (!holds)
            faults.push_back(fmt::format("{} {}", what, index));
    }

    // Only these three fields must agree; a difference in any other is let pass.
    static bool isSameBuild(const _propertyInfo& a, const _propertyInfo& b) {
        return a.item == b.item && a.state == b.state && a.nowLv == b.nowLv;
    }

    void compareMoney() {
        // With 900 live and 200 produced, a save may hold 700 to 900. More means that a price was
        // not taken, less that coin was lost beyond the production.
        expect(file_.coin <= live_.coin && file_.coin >= live_.coin - moment_.producedCoin,
               fmt::format("gold {} for {}", file_.coin, live_.coin));
        expect(file_.ruby == live_.ruby, fmt::format("rubies {} for {}", file_.ruby, live_.ruby));
        expect(file_.bonusKey == live_.bonusKey, "keys");
        expect(file_.bonusPoint == live_.bonusPoint, "card points");
        expect(file_.packageOfferState == live_.packageOfferState, "package offer");
        for (int card = 0; card < kBonusCardCount; ++card)
            expect(file_.bonusInfo[card] == live_.bonusInfo[card], "card", card);
        // With no unclaimed reward the stamp is compared with itself and passes.
        expect(saved_.stamp <= moment_.latestStamp.value_or(saved_.stamp), "offline reward");
        // Bad news that is over at the moment must not come back with the save, but a save may
        // already be without it.
        expect(!saved_.badNews || moment_.badNews, "end of the bad news");
    }

    void compareHeadquarters() {
        expect(isSameBuild(file_.carInfo, live_.carInfo), "vehicle");
        expect(isSameBuild(file_.buildManager, live_.buildManager), "headquarters");
        const auto space = [](const _spaceDevInfo& dev) { return std::tuple(dev.devCount, dev.devStep, dev.state); };
        expect(space(file_.spaceDevInfo) == space(live_.spaceDevInfo), "space programme");
        expect(file_.nowPlanetKind == live_.nowPlanetKind, "current planet");
        expect(file_.advanceLab == live_.advanceLab, "research");
        for (int index = 0; index < kManagerCount; ++index) {
            const _managerInfo &saved = file_.managerInfo[index], &live = live_.managerInfo[index];
            // A save may give a manager more time than he had left, but not less.
            expect(saved.level == live.level && saved.timeLeft >= live.timeLeft, "manager", index);
        }
    }

    void compareGuidance() {
        using enum _questKind;
        const auto step = static_cast<_questKind>(live_.mainQuestIdx);
        // Progress in these steps may drop along with production that a kill is allowed to take,
        // so it is not compared.
        const bool followsProduction =
            step == HoldCoin || step == MineFirstResource || step == HoldMidResource || step == HoldRareResource;
        expect(file_.mainQuestIdx == live_.mainQuestIdx, fmt::format("quest step {} for", file_.mainQuestIdx),
               live_.mainQuestIdx);
        // The quest panel shows no progress below none.
        expect(followsProduction || std::max(file_.mainQuestProgress, 0) >= std::max(live_.mainQuestProgress, 0),
               fmt::format("quest progress {} for {} at step", file_.mainQuestProgress, live_.mainQuestProgress),
               live_.mainQuestIdx);
        expect(file_.tutorialDone == live_.tutorialDone, "lessons");
        // Measured against the moment before, so a best score reached in this very step may still
        // be missing.
        expect(file_.miniGameMaxScore >= before_.player.miniGameMaxScore, "best score");
        for (int index = 0; index < kMissionCounterCount; ++index)
            expect(saved_.counters[index] == moment_.counters[index], "mission counter", index);
        for (int index = 0; index < kMissionCount; ++index) {
            const _missionInfo &saved = saved_.missions[index], &live = moment_.missions[index];
            // The state has to agree only once the live mission is cleared; until then the level
            // is enough.
            expect(saved.level == live.level && (live.state != MissionState::Cleared || saved.state == live.state),
                   "mission", index);
        }
    }

    void comparePlanet(_planetKind planet) {
        expect(file_.deepInfo[planet].floor == live_.deepInfo[planet].floor,
               fmt::format("floor {} for {} of planet", file_.deepInfo[planet].floor, live_.deepInfo[planet].floor),
               planet);
        expect(file_.unitInfo[planet] == live_.unitInfo[planet], "miners of planet", planet);
        for (const auto part : {&PlayerState::equipInfo, &PlayerState::elevatorInfo, &PlayerState::drillHeadInfo,
                                &PlayerState::drillBodyInfo, &PlayerState::drillTailInfo})
            expect(isSameBuild((file_.*part)[planet], (live_.*part)[planet]), "a part of planet", planet);
        // A building finished while away is shown before its build is completed.
        expect(file_.buildingMarking[planet] == live_.buildingMarking[planet] ||
                   live_.buildManager.state == BuildState::Building,
               "buildings of planet", planet);

        // The options file may be one write ahead or behind, but only in the player's favour.
        expect(live_.boosterTime[planet] < 1 || (file_.boosterKind[planet] >= live_.boosterKind[planet] &&
                                                 file_.boosterTime[planet] >= live_.boosterTime[planet]),
               "booster of planet", planet);
        expect(file_.speedX2Time[planet] >= live_.speedX2Time[planet], "double speed of planet", planet);
        // The smaller of the two moments is asked for, because a chest may have come or gone
        // within the step. With 3 before and 5 now, a save needs 3.
        expect(saved_.rubiesInMine[planet] >= std::min(moment_.rubiesInMine[planet], before_.rubiesInMine[planet]),
               "chests or vein of planet", planet);
    }

    void compareMineral(_resourceKind resource) {
        const double shortfall = live_.resourceNum[resource] - file_.resourceNum[resource];
        // The relative part matters for huge amounts, where a double's steps are coarse: at 1e15
        // it allows 1,000.
        const double rounding = kMineralRounding + live_.resourceNum[resource] * 1e-12;
        expect(shortfall <= moment_.producedMinerals[resource] + rounding, "too little of mineral", resource);
        // A save from before an automatic sale still holds the minerals sold since, so an excess
        // is accepted then.
        expect(shortfall >= -rounding || moment_.soldAutomatically, "too much of mineral", resource);
        expect(file_.purification[resource] == live_.purification[resource], "purification", resource);
        expect(file_.changeNum[resource] == live_.changeNum[resource], "key exchange", resource);
        expect(file_.sellLock[resource] == live_.sellLock[resource], "sale lock", resource);
    }

    // These refer to the caller's objects, which must outlive the comparison.
    const Holdings &saved_, &moment_, &before_;
    const PlayerState &file_, &live_;
};

} // namespace

void Ledger::note() {
    Holdings now = takeStock();
    if (!moments_.empty()) {
        const Holdings& before = moments_.back();
        // The countdown rises only when a full save has started it anew, as this code reads it.
        // The totals then begin at zero, but the gain of this step is still added, since some of
        // it may have come after the save.
        const bool savedInFull = now.fullSaveCountdown > before.fullSaveCountdown;
        if (!savedInFull) {
            now.producedCoin = before.producedCoin;
            now.producedMinerals = before.producedMinerals;
            now.soldAutomatically = before.soldAutomatically;
        }
        addProduction(now, before);
    }
    // `before` points into this vector, so it must not be used after the push, which may move the
    // elements.
    moments_.push_back(std::move(now));
}

// The last moment keeps its production totals, so the allowance since the last full save is not
// lost.
void Ledger::forgetEarlierMoments() {
    if (!moments_.empty())
        moments_.erase(moments_.begin(), moments_.end() - 1);
}

void Ledger::audit(const std::filesystem::path& dataDirectory) const {
    // Comes before the load, so that a broken file is reported by its name and not as a list of
    // differences.
    checkSavesParse(dataDirectory);
    const Holdings saved = load(dataDirectory);
    std::vector<std::string> fewest;
    for (std::size_t index = 0; index < moments_.size(); ++index) {
        // The first moment has none ahead of it and stands in for its own predecessor.
        const Comparison comparison(saved, moments_[index], moments_[index > 0 ? index - 1 : 0]);
        if (comparison.faults.empty())
            return;
        // An empty list means that nothing has been compared yet, since a comparison without
        // faults has already returned. Of equal counts the earliest is kept.
        if (fewest.empty() || comparison.faults.size() < fewest.size())
            fewest = comparison.faults;
    }
    std::string message = "the saves differ from the nearest moment in";
    for (const std::string& fault : fewest)
        message += ": " + fault;
    throw Failure(message);
}

void checkSavesParse(const std::filesystem::path& dataDirectory) {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(dataDirectory)) {
        const bool putAside = file.filename().string().find(".damaged") != std::string::npos;
        // A .tmp file may be a write cut short and need not parse. A name with .damaged in it
        // fails whatever its extension.
        if (putAside || (file.extension() != ".tmp" && !engine::PropertyList::load(file)))
            throw Failure("damaged: " + file.filename().string());
    }
}
