// The one game-state object: the player's state, the rules that change it, and its saves.
#pragma once

#include "engine/scene/Node.h"
#include "state/GameClock.h"
#include "state/JavaRequest.h"
#include "state/PlayerState.h"
#include "state/ShortWords.h"
#include "state/save/SaveFile.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class ScheduleSlot;
namespace engine {
class Skeleton;
}

// The bonus parts of the drill power or of the mining speed, in percent.
struct BonusPercents {
    float card = 0;
    float news = 0;
    float manager = 0;
    float booster = 0;
};

struct UserInfo {
    int value = 0;
    double amount = 0;
};

struct RestReward {
    int64_t coin = 0;
    float fillPercent = 0;
    int minutes = 0;
};

// A save kind with its index, for writing several at once.
struct SaveItem {
    SaveItem(_saveGameDataKind kind, int index = kAllEntries) : kind(kind), index(index) {}
    _saveGameDataKind kind;
    int index;
};

inline constexpr const char* kProgressFileName = "savedGameData.txt";
inline constexpr const char* kOptionsFileName = "etcGameData.txt";
inline constexpr const char* kCloudFlagFileName = "issavedGameData.txt";

// Screens read and write the fields directly and follow each change of saved state with gameData_Save.
// Wherever a planet is an argument, kCurrentPlanet stands for nowPlanetKind.
class hGameControl : public engine::Node, public PlayerState {
public:
    using Callback = std::function<void()>;
    using PurchaseCallback = std::function<bool(int product)>;
    using DrillHitListener = std::function<bool(float damage, CriticalKind critical)>;

    static hGameControl* getInstance();
    static bool isInstance();
    // Ends the rules: this object, the events, the missions and the balance tables. It saves nothing.
    static void destroyInstance();

    // Lookups.
    _planetKind resolvePlanet(_planetKind planet) const { return planet == kCurrentPlanet ? nowPlanetKind : planet; }
    int64_t getFloor(_planetKind planet = kCurrentPlanet) const { return deepInfo[resolvePlanet(planet)].floor; }
    bool isPlanetOpen(_planetKind planet) const { return getFloor(planet) != kClosedFloor; }
    _propertyInfo* getPropertyKindInfo(_popupKind popupKind, _planetKind planet = kCurrentPlanet);
    const _propertyInfo* getPropertyKindInfo(_popupKind popupKind, _planetKind planet = kCurrentPlanet) const;
    static _saveGameDataKind getgameDataAsPopupKind(_popupKind popupKind);
    int getState(_popupKind kind, StateField field, _planetKind planet = kCurrentPlanet) const;
    BuildState getBuildState(_popupKind kind, _planetKind planet = kCurrentPlanet) const;
    int getNowLv(_popupKind kind, _planetKind planet = kCurrentPlanet) const;
    // The level of a list row: the top level below the current item, kNoLevel above it.
    int getLv(_popupKind kind, int row, _planetKind planet = kCurrentPlanet) const;
    UserInfo getUserInfo(_userInfoKind kind, int index = 0, _planetKind planet = kCurrentPlanet) const;
    bool isReviewLayer(int64_t floor);

    // Money.
    int64_t getMoney(_moneyOrderKind kind) const;
    // Credits and saves.
    void grantMoney(_moneyOrderKind kind, int64_t amount);
    // For money that is the player's already but is credited a little later, at a notice's button say. It is on record
    // meanwhile, and should the game be killed the next launch pays it. Settle it in one SaveBatch with the credit.
    void oweMoney(_moneyOrderKind kind, int64_t amount);
    void settleMoney(_moneyOrderKind kind, int64_t amount) { oweMoney(kind, -amount); }
    int64_t getOwedMoney(_moneyOrderKind kind) const { return owedMoney_[kind]; }
    // Pays and ends the planet's disturbance, counts it for its mission, leaves the floor at 0 hit points and saves
    // it all. Nothing when none runs.
    void payVeinReward(_planetKind planet);

    // Drill power and mining speed.
    int64_t getMaxPower(_planetKind planet = kCurrentPlanet);
    int64_t getDrillPow(_planetKind planet, bool withUpgrade);
    int64_t getBodyPow(_planetKind planet, bool withUpgrade);
    float getCoolerPow(_planetKind planet, bool withUpgrade);
    float getMineSpeed(_planetKind planet = kCurrentPlanet);
    int64_t getUnitMining(_planetKind planet = kCurrentPlanet) const;
    float getEquipMining(_planetKind planet, bool withUpgrade);
    float getElevatorMining(_planetKind planet, bool withUpgrade);
    int getUnitNum(_planetKind planet = kCurrentPlanet) const;
    BonusPercents getMineInfo() const;
    BonusPercents getPowerInfo() const;
    void resetAdvanceLabInfo(LabRow row);
    void checkManagerBuff();

    // Storage.
    int64_t gettotalLoadage(bool withCar = true);
    int64_t getLoadage_Now() const;
    double getResourceNum(_resourceKind resource) const { return resourceNum[resource]; }
    void setResourceNum(_resourceKind resource, double value, bool add, bool save);
    void checkAutoSell(_resourceKind resource = kAllResources);

    // Floors.
    static int64_t getFroolHp(int n);
    static int64_t getFloorHp(_planetKind planet, int64_t floor);
    void setFloorInfo(_planetKind planet, int64_t floor);
    float getPercent() const;
    void setPercent(float percent);
    // What a planet's mines bring up in one economy tick while the storage has room.
    PerResource<double> getTickYields(_planetKind planet);

    // The two ticks.
    void resetPutput();
    void checkDrillMachine(float dt);
    void setPlayGame(bool on);
    bool isPlayGame() const { return playGame; }
    void setDrillMachine(bool on);
    // One second of the free-ruby video's wait. Answers the seconds to show, or kNoTimer once the wait is over.
    int countDownRubyDelay();
    void addScheduleSlot(ScheduleSlot* slot);
    void removeScheduleSlot(ScheduleSlot* slot);
    void removeScheduleSlot(_popupKind kind, int index);

    // Builds and planets. `index` is the list row; for a headquarters building, its _buildingKind will do too.
    void checkComplete(_popupKind kind, int index, _planetKind planet = kCurrentPlanet);
    void setOpenNextPlanet(_planetKind planet);
    void resetMovePlanetInfo();
    static _planetKind findNextDevPlanet(_planetKind planet);
    static int findNextDevPlanetNameIdx(_planetKind planet);

    // News.
    void setNewsReNew();
    void setNewsInfoReNew(float factor);
    float getNewsState(NewsKind kind) const;
    float getNewsFactor() const; // what the running news multiplies its figure by
    void addNewsEffect();
    void destroyNewsEffect();
    // Switches the running news's multiplier on, tells the popups and saves.
    void activateNews();
    // Tells the popups, clears the news and its multiplier and saves.
    void endNews();

    // The main quest.
    bool isQuestStep(_questKind step) const { return mainQuestIdx == toInt(step); }
    bool isMainQuestOver() const { return mainQuestIdx >= kQuestCount; }
    bool isQuestStepDone() const { return !isMainQuestOver() && mainQuestProgress >= mainQuestTarget; }
    void resetMainQuestProgress(bool clearProgress);
    bool checkMainQuest(_questKind step, int64_t value, bool add);
    void checkNowQuest();
    std::string getMainQuestText(int step);
    // Pays a finished step and begins the next. True when it paid and steps remain.
    bool saveQuestReward();

    // The clock and the time away.
    bool checkForgery();
    static int64_t get1970RestTime();
    void checkRestReward();
    // The application's lifecycle: time is counted as played from the launch or a return until the game leaves.
    void stopCountingTime() { countedTime_.stop(); }
    void resumeCountingTime() { countedTime_.resume(CountedTime::now()); }
    void setRestTimeReward();
    void beforeReckonRestReward();
    RestReward getRestReward();
    void restResourceAdd(int multiplier);
    // Comes before any new stamp, after which an unclaimed offline reward could not be worked out again: pays the plain
    // one and saves, once. Its notice can still double it. False when there was nothing to pay.
    bool prepayRestReward();
    // Ends the offline reward: adds its minerals and saves. Answers the gold still owed, for the caller to credit in
    // the same SaveBatch.
    int64_t claimRestReward(int64_t plainCoin, int multiplier);
    bool nextRewardList();

    // Saving. What `index` means for each kind stands beside _saveGameDataKind.
    void gameData_Save(_saveGameDataKind kind, int index = kAllEntries);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void gameData_Save(_saveGameDataKind kind, Enum index) { gameData_Save(kind, toInt(index)); }
    void gameDatas_Save(std::initializer_list<SaveItem> items);
    // For entries of the progress file that change many times a second: the next write, whatever it is for, takes
    // them along.
    void stageProgress(std::initializer_list<SaveItem> items);
    void savedGameData_Save(_saveGameDataKind kind, int index = kAllEntries);
    void etcGameData_Save(_saveGameDataKind kind, int index = kAllEntries);
    void autoSaveEtcGameData();
    void savedGame_Save(bool flag);

    // A kill can fall between the two files, and the player must not be the loser: what he gains is written first.
    enum class WriteOrder {
        ProgressFirst, // a reward, before the event that paid it is struck off
        OptionsFirst,  // a booster or the end of a news, before its price
    };

    // While one lives, saves gather in memory and each file is written once, at its end: a price and what it bought
    // then reach the disk together or not at all.
    class SaveBatch {
    public:
        explicit SaveBatch(hGameControl& game, WriteOrder order = WriteOrder::ProgressFirst);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        hGameControl& game_;
    };

    // Loading.
    bool savedGameData_Load();
    void etcGameData_Load();
    void gameData_Load();
    void reSavedGameData();
    void savedGame_Load();
    // After a cloud restore: reads the progress file afresh and brings all that follows from it into line.
    void reloadRestoredProgress();

    static std::string getNationWord(_nationWord word);
    static void viewFullAd();
    static bool isFullAd() { return false; }
    static void checkFullAdCount_Add() {}
    static std::string getQuestWord(_questKind /*step*/) { return {}; }
    static engine::Skeleton* createWithSkeletonAnimation(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale);
    static void cleanupCache();

    // Values that follow from the saved state.
    std::array<float, kNewsFactorCount> newsFactor{};
    int64_t labCapacity = 0;
    float labEquipMining = 0;
    float labElevatorMining = 0;
    int64_t labDrillPow = 0;
    int64_t labBodyPow = 0;
    float labCoolerPow = 0;
    bool managerBuff1 = false; // the mine manager works
    bool managerBuff2 = false; // the exploration manager works
    int managerMineFactor = 1;
    int managerPowerFactor = 1;
    int mainQuestTarget = 0;
    int64_t mainQuestCoin = 0; // below 1: the reward is rubies
    int mainQuestRuby = 0;

    // The running game.
    static constexpr int kFullSaveTicks = 30;
    bool playGame = false;
    bool isMining = false; // the storage has room; kept by the resource list
    bool reviewPending = false;
    int drillTickCount = 0;
    int fullSaveCountdown = kFullSaveTicks;
    int optionToggle = 0;
    _tutorialKind nowTutorialKind = _tutorialKind::None;
    engine::Vec2 screenScale{1, 1};
    std::array<bool, kAchievementCount> achievementFlags{}; // already reported

    // The time away.
    int64_t saveTime = 0;
    int64_t restTime = 0;
    double restFillPercent = 0;
    PerResource<double> restResourceNum{}; // per second
    int64_t restCoinPrepaid = 0;           // above 0: the plain reward has been paid
    bool isRestBuild = false;

    // The files.
    std::string writablePath; // ends in a slash
    std::optional<engine::PropertyList> savedGameDict;
    int64_t maxCoin = 0;
    int64_t lastCoin = 0;
    int64_t lastRuby = 0;
    int userState = 0;
    bool savedGameFlag = false;

    // Queues that the screens fill.
    std::deque<Callback> videoRewardCallbacks;
    std::deque<PurchaseCallback> purchaseCallbacks;
    std::deque<Callback> tutorialSteps;
    std::deque<Callback> slotCallbacks;
    std::deque<Callback> restRewardList;
    std::deque<DrillHitListener> drillHitListeners;

    struct ListedSlot {
        ScheduleSlot* slot;
        engine::Ref<engine::Node> keepAlive;
    };
    std::vector<ListedSlot> scheduleSlots;

private:
    bool init() override;
    void refreshDerivedValues();
    float getPartAbility(_popupKind kind, _planetKind planet) const;

    PerResource<double> getYields(_planetKind planet, int64_t workedFloors);
    void addResource(_resourceKind resource, double amount);
    bool autoSell(_resourceKind trigger);

    void tickPlanetTimers(_planetKind planet);
    void tickConstruction();
    void tickManagers();
    void tickNews();
    void refreshScheduleSlots();
    void produce();
    void drill(_planetKind planet, float dt, float multiplier, CriticalKind critical);
    void breakFloor(_planetKind planet);

    void completePart(_popupKind kind, int index, _planetKind planet);
    void completeManager(int manager);
    void completeSpaceStep(int index);
    void completeLauncher(_planetKind base);
    void completeShuttle(_planetKind base);
    void completeLaunch(_planetKind next);
    void completeCar(int index, _planetKind planet);
    void completeBuilding(int index, _planetKind planet);
    std::optional<_buildingKind> getBuildingUnderWay() const;
    void presentCompletion(_popupKind kind, _planetKind planet, int item) const;

    void reportQuestStep(_questKind step);
    void reportQuestBuild(_questKind step);

    void takeStamp();
    bool readStamp();
    bool watchClock();
    void punishClockSetBack();
    void applyRollbackPenalty();
    void leaveMainScene();
    void advanceTimers(int seconds);
    double getWholeUnitsStored() const;

    void saveDataSetObject(_saveGameDataKind kind, int index);
    void setFullSaveEntries();
    void setCoinEntry();
    void setRubyEntry();
    engine::PropertyList& editProgress();
    engine::PropertyList& editOptions(bool markNewFile);
    std::optional<engine::PropertyList> optionsInHand();
    void writeEditedFiles();
    bool writeProgress();
    bool writeOptions();
    void saveOwedMoney();
    void payOwedMoney();

    SaveFile progressFile_;
    SaveFile optionsFile_;
    SaveFile cloudFlagFile_;
    int openBatches_ = 0;
    bool writeDue_ = false; // the open batch has saved something
    WriteOrder writeOrder_ = WriteOrder::ProgressFirst;
    // These two last until the disk has taken them.
    bool progressEdited_ = false;
    std::optional<engine::PropertyList> editedOptions_;
    std::optional<engine::PropertyList> editedCloudFlag_;
    EnumArray<_moneyOrderKind, int64_t, kMoneyKinds.size()> owedMoney_{};
    bool saleUnsaved_ = false; // the automatic sale has earned gold since the gold was last saved
    CountedTime countedTime_;  // saveTime is its stamp
    int64_t awayAtReturn_ = 0; // found at the launch or the last return, for setRestTimeReward
};
