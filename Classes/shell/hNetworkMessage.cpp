// The bridge's life, and its requests to the Java side.
#include "shell/hNetworkMessage.h"

#include "engine/core/Instance.h"
#include "engine/platform/Java.h"
#include "shell/Screens.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

namespace {

constexpr auto instance = engine::instanceOf<hNetworkMessage>;

void sendRequest(JavaRequest request, int second, int third) {
    engine::java().callVoid(kBridgeClass, kRequestMethod, {toInt(request), second, third});
}

// A progressive achievement is reported again with each new count, until its goal.
bool reachesGoal(_achieveType type, int count) {
    // MissionLevels at 19 is sent and stays open; at 20 it is sent and flagged, so 21 is not sent
    // any more. A type without a goal here is flagged with its first report.
    constexpr int kChestsGoal = 1000;
    constexpr int kMissionLevelsGoal = 20;
    constexpr int kSpaceSearchesGoal = 100;
    switch (type) {
    case _achieveType::ChestsOpened:
        return count >= kChestsGoal;
    case _achieveType::MissionLevels:
        return count >= kMissionLevelsGoal;
    case _achieveType::SpaceSearches:
        return count >= kSpaceSearchesGoal;
    default:
        return true;
    }
}

} // namespace

hNetworkMessage* hNetworkMessage::getInstance() {
    if (!instance()) {
        // Stored before start runs, so a call to getInstance from within start finds this bridge
        // and does not make a second one.
        instance() = engine::makeRef<hNetworkMessage>();
        instance()->start();
    }
    return instance();
}

bool hNetworkMessage::isInstance() {
    return instance() != nullptr;
}

void hNetworkMessage::destroyInstance() {
    // The shared slot is emptied first, so isInstance already answers false while the bridge
    // detaches. The local reference keeps the node alive until it has left the stage.
    if (const engine::Ref<hNetworkMessage> bridge = std::exchange(instance(), nullptr)) {
        detachPort<BridgePort>(bridge);
        bridge->leaveStage();
    }
}

void hNetworkMessage::start() {
    enterStage();
    attachPort<BridgePort>(this);
    // Stands in until RiceiveInappList brings the store's prices; products that its list does not
    // reach keep this text.
    priceTexts.fill("BUY");
}

// A message may come before the launch, and loading the state sets the sound options.
hGameControl* hNetworkMessage::game() {
    // Called for its side effect: the sound object must have attached its port before the state
    // loads.
    hSound::getInstance();
    return hGameControl::getInstance();
}

void hNetworkMessage::JniMessage(JavaRequest request, int value) {
    // enterForeground reads and clears this to tell a return from a video from an ordinary one.
    if (request == JavaRequest::ShowRewardedVideo)
        awaitingVideo_ = true;
    sendRequest(request, value, 0);
}

void hNetworkMessage::setAchievementRecode(_achieveType type, int value) {
    if (!signedIn || isAchievementRecode(type))
        return;
    sendRequest(JavaRequest::AchievementProgress, toInt(type), value);
    if (reachesGoal(type, value))
        game()->achievementFlags.at(toInt(type)) = true;
}

bool hNetworkMessage::isAchievementRecode(_achieveType type) {
    return game()->achievementFlags.at(toInt(type));
}

void hNetworkMessage::setLeaderBoardRecode(_leaderBoardList board, int64_t score) {
    if (signedIn)
        engine::java().callVoid(kBridgeClass, kLeaderBoardMethod, {toInt(board), score});
}

void hNetworkMessage::savedGame_SaveInfo(_savedGameKind kind, const std::string& name, const std::string& data) {
    engine::java().callVoid(kBridgeClass, kSaveInfoMethod, {toInt(kind), name, data});
}

void hNetworkMessage::sendStringMessage(JavaRequest request, const std::string& text) {
    engine::java().callVoid(kBridgeClass, kStringRequestMethod, {toInt(request), text});
}

void hNetworkMessage::moregameCall(const std::string& package) {
    engine::java().callVoid(kBridgeClass, kOtherGameMethod, {package});
}

void hNetworkMessage::requestRewardedVideo(std::function<void()> reward) {
    screens::enableVideoButtons(false);
    rewardAdReady = false;
    // Replaces the list, so a callback left from an earlier request is dropped. It is set before
    // the request goes out, so that the answer finds it.
    game()->videoRewardCallbacks = {std::move(reward)};
    JniMessage(JavaRequest::ShowRewardedVideo);
}

void hNetworkMessage::requestPurchase(int product) {
    // The entry is what marks a purchase as pending: enterForeground takes a non-empty list as the
    // reason for the absence.
    game()->purchaseCallbacks.emplace_back([product](int answered) { return answered == product; });
    JniMessage(JavaRequest::BuyProduct, product);
}
