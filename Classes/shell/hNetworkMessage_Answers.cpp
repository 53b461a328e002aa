// What the bridge does with the Java side's messages.
#include "shell/hNetworkMessage.h"

#include "engine/graphics/Text.h"
#include "shell/Products.h"
#include "shell/Screens.h"
#include "state/ShortWords.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kHoldBackSeconds = 0.1;

// A separator at the very end starts no further entry.
std::vector<std::string> splitList(std::string_view text, std::size_t most) {
    std::vector<std::string> entries;
    while (!text.empty() && entries.size() < most) {
        // Without a further separator, find gives npos, and the minimum turns that into the rest
        // of the text.
        const std::size_t length = std::min(text.find(kListSeparator), text.size());
        entries.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return entries;
}

// Holding back and delivering both work out the worth here, so the amount settled equals the
// amount owed. A negative gift or a product number outside the table is worth nothing.
Product worthOf(_jniInfo info) {
    if (info.kind == JavaMessage::Gift)
        return {.rubies = std::max(info.value, 0)};
    const bool isProduct = info.kind == JavaMessage::Purchased && info.value >= 0 && info.value < kProductCount;
    return isProduct ? kProducts[info.value] : Product{};
}

} // namespace

void hNetworkMessage::RiceiveGooglePlayMsg(std::span<const char> bytes) {
    if (bytes.empty())
        return;
    // The first byte is the kind and the second, where present, a flag. Messages that need the
    // flag are ignored without it.
    const bool hasFlag = bytes.size() > 1;
    switch (const auto kind = static_cast<JavaMessage>(bytes[0])) {
    case JavaMessage::VideoReady:
        rewardAdReady = true;
        screens::enableVideoButtons(true);
        break;
    case JavaMessage::VideoWatched:
        // The time spent watching is not time away.
        game()->gameData_Save(_saveGameDataKind::SaveTime);
        holdBack({kind});
        break;
    case JavaMessage::Consented:
        game()->gameData_Save(_saveGameDataKind::Agree, true);
        break;
    case JavaMessage::SignInChanged:
        if (hasFlag) {
            signedIn = bytes[1] != 0;
            runAfter(kHoldBackSeconds, [this] { tempNextAction_resetOption(); });
        }
        break;
    case JavaMessage::CloudRestored:
        // A zero flag brings the cloud's progress in first, so the save that follows covers the
        // restored state. Any other flag leads to the save alone.
        if (hasFlag && bytes[1] == 0)
            restoreFromCloud();
        if (hasFlag)
            game()->savedGame_Save(true);
        break;
    default:
        break;
    }
}

void hNetworkMessage::ReceiveIntMessage(int kind, int value, int /*unusedA*/, int /*unusedB*/) {
    const auto message = static_cast<JavaMessage>(static_cast<char>(kind));
    if (message != JavaMessage::Gift && message != JavaMessage::Purchased)
        return;
    // In the background no frame would come to run the timer, so the message is acted on at once
    // and never enters the queue.
    if (inBackground_)
        DelayReceiveIntMessage({message, value});
    else
        holdBack({message, value});
}

void hNetworkMessage::RiceiveInappList(std::string_view text) {
    std::ranges::move(splitList(text, priceTexts.size()), priceTexts.begin());
}

void hNetworkMessage::RiceiveAchievementList(std::string_view text) {
    // An empty text leaves the known flags alone. Any other list replaces them all: an entry of 0
    // means unlocked, and flags beyond a short list become false.
    if (text.empty())
        return;
    constexpr long kUnlocked = 0;
    auto& flags = game()->achievementFlags;
    flags.fill(false);
    std::ranges::transform(splitList(text, flags.size()), flags.begin(), [](const std::string& state) {
        return std::strtol(state.c_str(), nullptr, 10) == kUnlocked;
    });
}

void hNetworkMessage::setLanguageCode(int code) {
    const int language = code >= 0 && code < kLanguageCount ? code : toInt(Language::English);
    // Set before the labels are refreshed, so that they are drawn in the new language. Receiving
    // the same language again refreshes nothing.
    engine::setTextLanguage(kLanguageTags[language]);
    if (std::exchange(languageCode, language) != language)
        screens::refreshLabels();
}

void hNetworkMessage::enterBackground() {
    // Must come before the queue is emptied: presentGift reads it and credits a gift directly
    // where it would otherwise open a notice. Notices that were already open are confirmed last.
    inBackground_ = true;
    while (!heldBack_.empty())
        deliverOldest();
    screens::confirmGiftNotices();
}

bool hNetworkMessage::enterForeground() {
    inBackground_ = false;
    // The video's callback stays queued, as its answer may well come after the return.
    const bool forVideo = std::exchange(awaitingVideo_, false) && !game()->videoRewardCallbacks.empty();
    // Taking the list empties it, so one purchase excuses one return. Both answers are worked out
    // before they are combined, otherwise a video would leave the purchase mark standing for the
    // next return.
    const bool forPurchase = !std::exchange(game()->purchaseCallbacks, {}).empty();
    return forVideo || forPurchase;
}

void hNetworkMessage::holdBack(_jniInfo info) {
    // The Java side will not send it again.
    const Product worth = worthOf(info);
    // The worth is recorded as owed right away and settled on delivery, so the state knows of it
    // during the wait.
    const hGameControl::SaveBatch batch(*game());
    game()->oweMoney(_moneyOrderKind::Ruby, worth.rubies);
    game()->oweMoney(_moneyOrderKind::Key, worth.keys);
    heldBack_.push_back(info);
    // Each message starts its own timer, and each timer delivers the front of the queue, which
    // keeps the order of arrival. With two messages waiting, the first timer delivers the first
    // message.
    runAfter(kHoldBackSeconds, [this] { deliverOldest(); });
}

void hNetworkMessage::deliverOldest() {
    // Going to the background may have delivered it already.
    if (heldBack_.empty())
        return;
    const _jniInfo info = heldBack_.front();
    heldBack_.pop_front();
    const Product worth = worthOf(info);
    // The batch spans both the settling and the crediting below, so the debt and its payment
    // belong to the same save.
    const hGameControl::SaveBatch batch(*game());
    game()->settleMoney(_moneyOrderKind::Ruby, worth.rubies);
    game()->settleMoney(_moneyOrderKind::Key, worth.keys);
    DelayReceiveIntMessage(info);
}

void hNetworkMessage::DelayReceiveIntMessage(_jniInfo info) {
    switch (info.kind) {
    case JavaMessage::VideoWatched:
        payVideoReward();
        break;
    case JavaMessage::Gift:
        presentGift(info.value);
        break;
    case JavaMessage::Purchased:
        game()->purchaseCallbacks.clear();
        creditProduct(info.value);
        break;
    default:
        break;
    }
}

void hNetworkMessage::payVideoReward() {
    // Without a main scene the callback is left in the list, not used up.
    if (!screens::mainScene())
        return;
    // Taken out before it runs, so it cannot be paid twice, and a reward that requests another
    // video can queue its own callback.
    const auto rewards = std::exchange(game()->videoRewardCallbacks, {});
    if (rewards.empty() || !rewards.front())
        return;
    rewards.front()();
    hMissionManager::getInstance()->raiseCounter(MissionCounter::Videos);
}

// The notice credits its rubies when it is confirmed; where nobody would see it, they are credited without.
void hNetworkMessage::presentGift(int rubies) {
    if (screens::mainScene() && !inBackground_)
        screens::showGiftNotice(rubies);
    else if (rubies > 0)
        game()->grantMoney(_moneyOrderKind::Ruby, rubies);
}

void hNetworkMessage::restoreFromCloud() {
    hGameControl* state = game();
    // The order matters: rubies from open notices are credited to the reloaded state, and before
    // the rebuild removes the scene that holds them.
    state->reloadRestoredProgress();
    screens::confirmGiftNotices();
    // An offline reward that waited has been paid or replaced by now, and the lesson under way goes with its scene.
    state->restTime = 0;
    state->tutorialSteps.clear();
    state->nowTutorialKind = _tutorialKind::None;
    state->setPlayGame(false);
    screens::rebuildMainScene();
}

void hNetworkMessage::tempNextAction_resetOption() {
    screens::refreshSignIn();
}
