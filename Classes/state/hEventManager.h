// Places debris, chests and meteors on the floors of the open planets, and keeps each planet's vein disturbance.
#pragma once

#include "engine/scene/Node.h"
#include "state/BalanceRecords.h"

#include <string>
#include <vector>

enum class _eventKind {
    None = -1,
    Debris = 0, // takes its floor out of production
    Chest = 1,
    Meteor = 2,
    Vein = 3, // never stands on a floor
};

inline constexpr int kEventGradeCount = 3;

// One event on one floor. Its planet's list owns it; a view that shows it holds an engine::Ref.
class eventInfo : public engine::Node {
public:
    static eventInfo* createwithEventInfo(_eventKind kind, int floor);
    // Draws the grade and what follows from it.
    bool initwithEventInfo(_eventKind kind, int floor);

    _eventKind eventKind = _eventKind::None;
    int floor = 0;
    int grade = 0;
    int hitCount = 0; // hits that a meteor still takes
    int lifeTime = 0; // seconds that a chest or meteor still stays
    int64_t rubyReward = 0;
    int64_t coinReward = 0;
};

enum class VeinKind { None = -1, Coin = 0, Ruby = 1 };

inline constexpr int kMaxVeinMisses = 29;

struct _veinInfo {
    VeinKind veinKind = VeinKind::None;
    int missCount = 0;   // rolls that failed in a row
    float downSpeed = 0; // the share of drill power left while it runs
    int64_t rubyReward = 0;
    int64_t coinReward = 0;
    bool operator==(const _veinInfo&) const = default;
};

// Wherever a planet is an argument, kCurrentPlanet stands for the current one.
class hEventManager : public engine::Node {
public:
    static constexpr int kNotArmed = -10; // a countdown that the next tick draws anew
    static constexpr int kRollDue = -5;   // the debris countdown has run out
    static constexpr int64_t kCurrentFloor = 0;

    static hEventManager* getInstance();
    static void destroyInstance();

    // Floor events.
    void checkDelayTime();
    // Draws the countdown of that kind anew; for a vein, ends it without pay. Saves nothing.
    void initEvent(_eventKind kind, _planetKind planet = kCurrentPlanet);
    void setEventInfo(_eventKind kind, _planetKind planet = kCurrentPlanet);
    void resetFloorQueue(_planetKind planet); // kAllEntries: every planet
    eventInfo* getEventFloor(int floor, _planetKind planet = kCurrentPlanet) const;
    bool isEventPlanet(_planetKind planet = kCurrentPlanet) const;
    // Those below the drill, which a clock penalty leaves behind, are out of reach and do not count.
    int countEvents(_eventKind kind, _planetKind planet = kCurrentPlanet) const;
    void removeEventQueue(_planetKind planet, int floor);
    // On every planet. Chests are paid.
    void removeEventQueue(_eventKind kind);
    static Reward getBoxOpenReward(int grade);
    // Adds the minerals to the storage and answers which they were.
    static _resourceKind getMeteorReward(int grade);

    // Vein disturbances. Their tables go by depth.
    bool checkVein(_planetKind planet);
    bool hasVein(_planetKind planet = kCurrentPlanet) const;
    // The value of _veinInfo::downSpeed for a vein that starts or is loaded now.
    static float getVeinPowerShare(VeinKind kind);
    static int64_t getClearReward(VeinKind kind, int64_t floor = kCurrentFloor);
    static int getNeedRuby(VeinKind kind, int64_t floor = kCurrentFloor);
    static int getADSubPer(VeinKind kind, int64_t floor = kCurrentFloor); // percent that one video takes off
    static std::string getVeinDownSpeed(VeinKind kind);

    std::array<std::vector<engine::Ref<eventInfo>>, kPlanetCount> eventList;
    std::array<std::vector<int>, kPlanetCount> floorQueue; // floors without an event
    std::array<int, kPlanetCount> blockerTime{};
    std::array<int, kPlanetCount> boxTime{};
    std::array<int, kPlanetCount> meteorTime{};
    std::array<_veinInfo, kPlanetCount> veinInfo{};

private:
    bool init() override;
    void tickDebris(_planetKind planet);
    void tickCountdown(int& countdown, _eventKind kind, _planetKind planet);
    void expireEvents(_planetKind planet);
    void startVein(_planetKind planet);
};
