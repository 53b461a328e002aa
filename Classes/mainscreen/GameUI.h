// The heads-up display: everything that lies over the mine, and the one dispatcher of its buttons.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "mainscreen/HudIds.h"
#include "state/BonusCard.h"
#include "state/MainTags.h"
#include "state/Ports.h"

#include <string>
#include <vector>

namespace engine {
class KeyListener;
}

class MYGauge;
class hPopupManager;
class resourceTableLayer;

struct FinishedBuild {
    _popupKind kind;
    _planetKind planet;
    int item;
};

// What the panel of a finished build shows beside its frame.
std::vector<std::string> finishedBuildPictures(const FinishedBuild& build);

// As a counter's roll step: show the real amount. A step of 0 holds the counter, any other is added at each refresh.
inline constexpr int64_t kShowRealAmount = -1;

// Moves a counter one refresh towards `real`; true when it has jumped there. A roll stops short of the real amount,
// so that the jump, and whatever hangs on it, always comes.
bool rollCounter(int64_t& shown, int64_t real, int64_t step);
// In full up to ten million rubies owned, shortened beyond.
std::string rubyCounterText(int64_t shown, int64_t owned);

class GameUI : public engine::Layer, public HudPort, public ButtonHandler {
public:
    GameUI();
    // Builds the display and attaches it as the HudPort.
    bool init() override;

    // What the display asks of the mine that lies under it.
    virtual void setScrollFirst() = 0;
    virtual void setScrollLast() = 0;
    virtual void reloadInfo() = 0;
    // Null while the drill is out of view.
    virtual engine::MenuItem* boosterVideoButton() = 0;

    // Layout.
    void checkDepth() override;
    void resetManagerPannel();
    // Null for a code that is not in kBottomButtons.
    engine::MenuItem* bottomButton(HudButton code) const;
    // Where on screen the opening of that bottom button's lock plays.
    engine::Vec2 unlockPoint(HudButton code) const;

    // Currencies.
    void actionThrowMoney(_moneyOrderKind kind, engine::Vec2 from, int64_t amount, int count, bool fly) override;
    void resetPayPannel() override;

    // Input, and the rewarded videos.
    void ButtonCallback(engine::Node* sender) override;
    void onKeyReleased(engine::Key key) override;
    void setRewardAdBtn(bool enable);
    void resetSpeedX2Time() override;
    void resetRubyDelayTime() override;

    // The disturbance panel.
    void createVein(_planetKind planet) override;
    void resetVeinBtn(_planetKind planet) override;
    void removeVein(_planetKind planet, bool reward) override;
    // The disturbance music while this planet's panel is up, else a main theme.
    void startPlanetMusic();

    // Planets and badges.
    void setPlanetPannel(bool open) override;
    void resetPlanetPannel() override;
    void updatePlanetPannel() override;
    void planetMoveMent(_planetKind planet);
    void checkMissionUI() override;

    // News and the main quest. The heights count in the first call only, which builds the panel.
    void setNewsPannel(bool open, float buttonHeight = 0);
    void createNewsPannel() override;
    void removeNewsPannel() override;
    void updateNewsTimePannel() override;
    void setMainQuestPannel(bool open, bool quick, float buttonHeight = 0) override;
    void resetQuestPannel(bool keepReward) override;
    void removeQuestPannel() override;

    // Finished builds, the return after an absence, and the mini-game.
    void setCompleteBuild(_popupKind kind, _planetKind planet, int item) override;
    static engine::Node* getcompletImg(_popupKind kind, _planetKind planet, int item, float delay);
    void setDrillEffect(_popupKind kind, int item) override;
    // Gives a part of the exchange its picture of now.
    static void setDrillChange(engine::Sprite* part, _popupKind kind);
    // Nothing when `parent` has no such child.
    static void destroyNode(engine::Node* parent, engine::Id tag);
    bool setRestRewardPopup();
    void setRestBuildComplete(_popupKind kind, _planetKind planet, int item) override;
    bool setPopupRestBuildComplete() override;
    void OpenSpaceSearchPopup();
    void setMiniGameVision(bool open);

    // The tutorial driver (tutorial/).
    bool checkToturial(_tutorialKind kind, bool force) override;
    bool checkStartToturial();
    void setTutorial_Start(_tutorialKind kind, bool force);
    // False when no lesson runs, or when this call has ended it.
    bool nextTutorialStep();
    bool setTouchBG();
    void setTutorial_Speech(float y, int fontSize);
    // Shows the first `count` characters and goes on typing from there.
    void checkTutorial_Speech(int count);
    static constexpr int kWholeSpeech = -1;
    // False when the speech was still being typed, and has only now been completed.
    bool endTutorial_Speech();
    void setFocusing(engine::Vec2 point, bool rect);
    void setFocusing_Delay(engine::Vec2 point, float delay, bool rect);
    // What a delayed focus calls when its time comes.
    void delayFocusIng_Rect(engine::Vec2 point);
    void delayFocusIng_Circle(engine::Vec2 point);
    // The presses of HudButton::TutorialOverlay and TutorialFocus, once the dispatcher has played the click.
    void onTutorialOverlayTapped();
    void onTutorialFocusTapped();

    // Bonus boxes and the two information panels (box/). A box's cards are drawn and saved as it opens, so that they
    // reach the disk together with its price.
    void setFullScreenAction(_actionKind kind, int cardClass = kDrawnClass);
    // Lays out and turns the cards of the box on screen, once it has opened; nothing while none is shown.
    void nextFullScreenAction();
    // Turns the card face up.
    static void setBonusBox(engine::Sprite* face, BonusCard card);

    engine::Weak<engine::Sprite> bottomPanel;
    engine::Weak<engine::MenuItem> buildButton, managerButton, carButton, unitButton, drillButton, missionButton;
    engine::Weak<hPopupManager> popupManager;
    engine::Weak<resourceTableLayer> resourceTable;

    // The popup manager's key panel rolls with the two key fields.
    int64_t shownCoin = 0, shownRuby = 0, shownKey = 0;
    int64_t coinRollStep = kShowRealAmount, rubyRollStep = kShowRealAmount, keyRollStep = kShowRealAmount;

    int64_t restRewardAmount = 0;
    std::vector<FinishedBuild> restBuildQueue;

    engine::Weak<engine::KeyListener> keyListener;    // hands the back key to onKeyReleased
    engine::Weak<engine::MenuItem> tutorialTouchItem; // null while no lesson shows
    engine::Weak<engine::Label> tutorialSpeechLabel;
    std::string tutorialSpeechText;

private:
    void setPlanetUI();
    void setInitUI();
    void setBottomUI();
    void setLockIcon();
    void setTitle();
    void setTitle_NextEvent();
    void startAfterTitle();

    void onMoneyArrived(_moneyOrderKind kind, int64_t step);
    int64_t& rollStep(_moneyOrderKind kind);

    void addVideoButtons();
    void placeVideoButtons(bool belowQuestButton);
    void requestSpeedVideo();
    void requestRubyVideo();
    void requestVeinVideo();
    void openShop(_popupKind tab);
    void buyBox(const BoxOffer& offer);
    void closeBox();

    void reCreateVeinBtn();
    void removeVeinPanel();
    void payVeinAway();

    void buildPlanetPannel();
    void togglePlanetPannel();
    void fadeToPlanet(_planetKind planet);
    void resetMissionBadge();

    void buildNewsPannel(float buttonHeight);
    void fillNewsPannel();
    void clearNewsPannel();
    void toggleNewsPannel();
    void openBadNewsNotice();
    void buildQuestPannel(float buttonHeight);
    void toggleQuestPannel();
    void takeQuestReward();

    void endLesson();
    engine::Skeleton* speechBox() const;

    engine::Weak<MYLabelPerChar> coinLabel, rubyLabel, depthLabel, percentLabel;
    engine::Weak<engine::MenuItem> speedX2Button, rubyVideoButton;
    engine::Weak<engine::Menu> scrollArrowMenu;
    std::array<bool, kManagerCount> managerIconShown{};

    engine::Weak<engine::MenuItem> planetButtonPanel, planetPanel;
    std::array<engine::Weak<engine::MenuItem>, kPlanetCount> planetItems; // in opening order

    engine::Weak<engine::Sprite> newsPanel;
    engine::Weak<engine::MenuItem> newsButton;
    engine::Weak<MYLabelPerChar> newsMark;
    engine::Weak<engine::MenuItem> questPanel, questButton, questRewardNode;

    engine::Weak<engine::MenuItem> veinPanel, veinVideoButton;
    engine::Weak<MYGauge> veinGauge;
    engine::Weak<MYLabelPerChar> veinSpeedLabel, veinPriceLabel;
    int veinRubyCost = 0;

    int speechFontSize = 0; // before shrinking to fit
};
