// What the rules ask of the screens, the bridge and the sound, so that they link and run without any of them.
//
// A screen derives from its port, overrides the operations and calls `attachPort<HudPort>(this)` once it can take
// calls. `detachPort<HudPort>(this)` ends that; destruction does so too. The rules call `port<HudPort>().operation()`,
// which reaches the base class's own, silent version while nothing is attached.
#pragma once

#include "engine/core/Geometry.h"
#include "state/JavaRequest.h"
#include "state/Kinds.h"

template <class Self>
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() {
        if (attached_ == this)
            attached_ = nullptr;
    }

private:
    template <class P>
    friend void attachPort(std::type_identity_t<P>* screen);
    template <class P>
    friend void detachPort(std::type_identity_t<P>* screen);
    template <class P>
    friend bool isPortAttached();
    template <class P>
    friend P& port();

    static inline Port* attached_ = nullptr;
};

template <class P>
void attachPort(std::type_identity_t<P>* screen) {
    Port<P>::attached_ = screen;
}

// Leaves a newer screen that has taken the port over attached.
template <class P>
void detachPort(std::type_identity_t<P>* screen) {
    if (Port<P>::attached_ == screen)
        Port<P>::attached_ = nullptr;
}

template <class P>
bool isPortAttached() {
    return Port<P>::attached_ != nullptr;
}

template <class P>
P& port() {
    static P& silent = *new P; // never destroyed, as a game that ends with the process still saves
    return Port<P>::attached_ ? static_cast<P&>(*Port<P>::attached_) : silent;
}

// The heads-up display. The main scene counts as existing, and the economy runs, exactly while this is attached.
class HudPort : public Port<HudPort> {
public:
    virtual void resetPayPannel() {}
    virtual void checkDepth() {}
    virtual void resetSpeedX2Time() {}
    virtual void updatePlanetPannel() {}
    virtual void resetPlanetPannel() {}
    virtual void setPlanetPannel(bool /*open*/) {}
    virtual void checkMissionUI() {}
    virtual void resetQuestPannel(bool /*keepReward*/) {}
    virtual void setMainQuestPannel(bool /*open*/, bool /*quick*/, float /*buttonHeight*/) {}
    // The last step is paid: the quest panel goes and the video buttons move up.
    virtual void removeQuestPannel() {}
    virtual bool checkToturial(_tutorialKind /*kind*/, bool /*force*/) { return false; }
    virtual void createVein(_planetKind /*planet*/) {}
    virtual void resetVeinBtn(_planetKind /*planet*/) {}
    virtual void setCompleteBuild(_popupKind /*kind*/, _planetKind /*planet*/, int /*item*/) {}
    virtual void setRestBuildComplete(_popupKind /*kind*/, _planetKind /*planet*/, int /*item*/) {}
    virtual void setDrillEffect(_popupKind /*kind*/, int /*item*/) {}
    virtual bool setPopupRestBuildComplete() { return false; }

    // These change the state as well as show it. Without a screen they make just the change, through the operation of
    // hGameControl named beside them; a screen calls the same one at the moment that suits its presentation.
    virtual void createNewsPannel();                          // activateNews
    virtual void updateNewsTimePannel();                      // a news that was loaded gets its multiplier back
    virtual void removeNewsPannel();                          // endNews
    virtual void resetRubyDelayTime();                        // countDownRubyDelay
    virtual void removeVein(_planetKind planet, bool reward); // payVeinReward
    virtual void actionThrowMoney(_moneyOrderKind kind, engine::Vec2 from, int64_t amount, int pictures,
                                  bool fly); // grantMoney
};

// The main scene's table of floors.
class MinePort : public Port<MinePort> {
public:
    virtual void setFloorOpen(int64_t /*floor*/) {}
    virtual bool isFloorOnScreen(int /*floor*/) { return false; }
    // Rebuilds the rows and keeps the view where it is.
    virtual void reloadFloorTable() {}
    // Replaces the running scene with the transition scene, pauses the popup manager and destroys the main scene.
    virtual void leaveForRestReward() {}
};

// The surface headquarters, attached while the main scene holds it.
class SurfacePort : public Port<SurfacePort> {
public:
    virtual void setBuilding(_buildingKind /*kind*/, _buildType /*type*/) {}
    virtual void checkHeadQuarterSchedule() {}
    virtual void resetCar(bool /*delayed*/) {}
    virtual void setSpaceSearch() {}
};

// The popup manager.
class PopupPort : public Port<PopupPort> {
public:
    virtual void reloadTable(_popupKind /*kind*/, bool /*scroll*/) {}
    virtual void resetInfo(_popupKind /*kind*/, bool /*withPicture*/) {}
    virtual void resetResourceInfo(bool /*withPicture*/) {}
    virtual void resetDrillInfo(bool /*withPicture*/) {}
    virtual void resetUnitInfo(bool /*withPicture*/) {}
    virtual void resetSubQuestLayer() {}
    virtual void setNextPlanet(_planetKind /*planet*/) {}
    // Redraws every figure that a news of this kind changes, as it stands now: when the news starts and when it ends.
    virtual void showNewsFigures(NewsKind /*news*/) {}
};

// The bridge to the Java side. Loading already uses it, so attach it before the game state is made.
class BridgePort : public Port<BridgePort> {
public:
    virtual void JniMessage(JavaRequest /*request*/, int /*value*/ = 0) {}
    virtual void setAchievementRecode(_achieveType /*type*/, int /*value*/ = 0) {}
    virtual bool isAchievementRecode(_achieveType /*type*/) { return false; }
    virtual void setLeaderBoardRecode(_leaderBoardList /*board*/, int64_t /*score*/) {}
    virtual int getLanguageCode() { return 0; }
};

// The two sound options. Loading sets them, so attach it before the game state is made.
class SoundPort : public Port<SoundPort> {
public:
    virtual void setMusicOn(bool /*on*/) {}
    virtual void setEffectsOn(bool /*on*/) {}
};

// A list row that refreshes every second. One that is also a node is kept alive for as long as it is listed.
class ScheduleSlot {
public:
    virtual ~ScheduleSlot() = default;
    virtual _popupKind getSlotKind() const = 0;
    virtual int getSlotIndex() const = 0;
    virtual void checkSchedule() = 0;
};
