// The bridge to the Java side: requests go out through it, and answers come back to it.
#pragma once

#include "engine/scene/Node.h"
#include "shell/BridgeProtocol.h"
#include "state/JavaRequest.h"
#include "state/Ports.h"

#include <array>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class hGameControl;

// A message from the Java side that waits for its frame.
struct _jniInfo {
    JavaMessage kind;
    int value = 0;
};

class hNetworkMessage : public engine::Node, public BridgePort {
public:
    static hNetworkMessage* getInstance();
    static bool isInstance();
    static void destroyInstance();

    // Requests.
    void JniMessage(JavaRequest request, int value = 0) override;
    void setAchievementRecode(_achieveType type, int value = 0) override;
    bool isAchievementRecode(_achieveType type) override;
    void setLeaderBoardRecode(_leaderBoardList board, int64_t score) override;
    void savedGame_SaveInfo(_savedGameKind kind, const std::string& name, const std::string& data);
    void sendStringMessage(JavaRequest request, const std::string& text);
    void moregameCall(const std::string& package);

    // The whole protocol of a rewarded video: greys the video buttons, asks for the video and makes `reward` the one
    // callback that runs once it has been watched.
    void requestRewardedVideo(std::function<void()> reward);
    // Asks the store for the product and marks the purchase as pending. The bridge credits it.
    void requestPurchase(int product);

    // Answers.
    void RiceiveGooglePlayMsg(std::span<const char> bytes);
    void ReceiveIntMessage(int kind, int value, int unusedA = 0, int unusedB = 0);
    void RiceiveInappList(std::string_view text);
    void RiceiveAchievementList(std::string_view text);
    // An unknown language reads as English.
    void setLanguageCode(int code);
    int getLanguageCode() override { return languageCode; }

    // No frame may ever come again once the application is in the background, so from then on whatever the player
    // is owed is credited at once.
    void enterBackground();
    // Answers whether the player only left for a video or a purchase. A request excuses one return.
    bool enterForeground();

    bool rewardAdReady = false;
    int languageCode = 0; // always a valid Language
    int versionCode = kDefaultVersionCode;
    bool signedIn = false;
    std::array<std::string, kProductCount> priceTexts;

private:
    static hGameControl* game();
    void start();
    void holdBack(_jniInfo info);
    void deliverOldest();
    void DelayReceiveIntMessage(_jniInfo info);
    void payVideoReward();
    void presentGift(int rubies);
    void restoreFromCloud();
    // The option screen's sign-in slide, a moment after the platform has told of a change.
    void tempNextAction_resetOption();

    std::deque<_jniInfo> heldBack_;
    bool awaitingVideo_ = false;
    bool inBackground_ = false;
};
