// A notice's life, and what its buttons do.
#include "popups/NoticeLayer.h"

#include "mine/GravensoleGame.h"
#include "popups/Price.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

constexpr int kDimming = 184;
constexpr double kCloseSeconds = 0.05;
constexpr Size kPlainPanel{620, 520};

constexpr int kLeastGiftPictures = 3;
constexpr int kLeastRewardPictures = 5;
constexpr int kPlainReward = 1;
constexpr int kDoubledReward = 2;

// EndNewsByRubies is absent because payNewsAway plays the click itself, and only once the price
// has been taken. Close and BuildsSeen fall to the default and make no sound here.
bool playsClick(NoticeButton code) {
    using enum NoticeButton;
    switch (code) {
    case EndNewsByVideo:
    case PreviousPage:
    case NextPage:
    case Collect:
    case CollectDouble:
    case Confirm:
        return true;
    default:
        return false;
    }
}

// Settles the debt that createWithNotice entered with oweMoney, then has the HUD throw the
// pictures from the given spot. The batch is declared first so that it spans both steps.
void payOwedRubies(int64_t amount, Vec2 from, int pictures) {
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    game.settleMoney(_moneyOrderKind::Ruby, amount);
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, from, amount, pictures, true);
}

// Goes on with whatever the notice held up. False when a lesson has taken over.
bool resumeGame(GravensoleGame& screen) {
    hGameControl& game = *hGameControl::getInstance();
    // The order decides what comes next: a pending tutorial step wins over the introduction or a
    // starting lesson, and either one ends the function early.
    if (screen.nextTutorialStep())
        return false;
    // A newcomer who left during the introduction returns to an offline reward, and has still to hear it.
    if (game.getFloor() == 0 ? screen.checkToturial(_tutorialKind::Intro, true) : screen.checkStartToturial())
        return false;
    // Reached only when no lesson has begun, so the next reward waits as long as one has.
    game.nextRewardList();
    return true;
}

// Runs after the notice has left the stage. Types that fall to the default held nothing up, so
// nothing follows them. After an offline reward the quest panel appears only when resumeGame
// returns true; otherwise the lesson has the screen.
void carryOnAfter(noticeType type, GravensoleGame& screen) {
    switch (type) {
    case noticeType::IntroPages:
    case noticeType::EventsPage:
    case noticeType::VeinsAndNewsPage:
        resumeGame(screen);
        break;
    case noticeType::OfflineReward:
        if (resumeGame(screen))
            screen.setMainQuestPannel(true, true);
        break;
    case noticeType::BuildsFinished:
        // One of the builds may have begun a lesson, which starts the game itself when it ends.
        if (hGameControl::getInstance()->nowTutorialKind == _tutorialKind::None)
            hGameControl::getInstance()->setPlayGame(true);
        screen.setMainQuestPannel(true, true);
        break;
    default:
        break;
    }
}

} // namespace

NoticeLayer* NoticeLayer::createWithNotice(noticeType type, _localizingKind text, int64_t amount, float percent) {
    auto* notice = make<NoticeLayer>();
    // The fields must be filled before initWithNotice, whose builders read type, textNo and
    // amount.
    notice->type = type;
    notice->textNo = text;
    notice->amount = amount;
    // The rubies are entered as owed as soon as the notice is made, and payOwedRubies settles them
    // when the player collects. A type added here also needs a path that settles its debt.
    if (type == noticeType::RubyGift || type == noticeType::SpaceSearch)
        hGameControl::getInstance()->oweMoney(_moneyOrderKind::Ruby, amount);
    notice->initWithNotice(percent);
    return notice;
}

void NoticeLayer::initWithNotice(float percent) {
    addDimmer(this, kDimming);
    switch (type) {
    case noticeType::RubyGift:
    case noticeType::Text:
        // The frame must exist before buildGift, which measures its labels against the panel's
        // width.
        panel = addDialogFrame(this, kPlainPanel, kCentre);
        return buildGift();
    case noticeType::BadNews:
        panel = addDialogFrame(this, kPlainPanel, kCentre);
        return buildBadNews();
    case noticeType::IntroPages:
    case noticeType::EventsPage:
    case noticeType::VeinsAndNewsPage:
    case noticeType::Guide:
        return buildHelpPages();
    case noticeType::OfflineReward:
        hGameControl::getInstance()->setPlayGame(false);
        return buildOfflineReward(percent);
    case noticeType::BuildsFinished:
        return buildFinishedBuilds();
    case noticeType::SpaceSearch:
        return SetSpaceSearchRewardLayer();
    default:
        panel = addDialogFrame(this, kPlainPanel, kCentre);
        addLabel(this, textNo, at(0.5f, 0.38f).plus(0, -50), {.size = 34});
    }
}

void NoticeLayer::ButtonCallback(Node* sender) {
    // The notice stays on stage for a moment after close(), so without this test a second press in
    // that time would run its action again.
    if (closing)
        return;
    const auto code = sender->userData<NoticeButton>();
    if (playsClick(code))
        playEffect(Sound::Click);
    // A press made from code comes from nowhere.
    const Vec2 from = sender->parent() ? sender->parent()->worldPosition() : kScreen.centre();

    // Cases that return keep the notice open: paging stays on it, and doubling closes it from the
    // video's own callback. Cases that break go on to close().
    switch (code) {
    case NoticeButton::PreviousPage:
        return turnPage(-1);
    case NoticeButton::NextPage:
        return turnPage(1);
    case NoticeButton::CollectDouble:
        return requestDoublingVideo(sender);
    case NoticeButton::EndNewsByVideo:
        requestNewsVideo();
        break;
    case NoticeButton::EndNewsByRubies:
        payNewsAway();
        break;
    case NoticeButton::Collect:
        collectOfflineReward(kPlainReward, from);
        break;
    case NoticeButton::Confirm:
        confirmGift(from);
        break;
    case NoticeButton::BuildsSeen:
        // delayAction reads this same queue. If its timer fires once more before the notice goes,
        // it finds no builds left and unschedules itself.
        GravensoleGame::getInstance()->restBuildQueue.clear();
        break;
    default:
        break;
    }
    close();
}

// Collects without a touch. Gift and text notices take the ordinary Confirm path, closing
// included, while a space search goes straight to its own collector. Other types ignore the call.
void NoticeLayer::collectRubies() {
    if (type == noticeType::RubyGift || type == noticeType::Text)
        pressButton(NoticeButton::Confirm);
    else if (type == noticeType::SpaceSearch)
        collectSpaceSearchReward();
}

void NoticeLayer::confirmGift(Vec2 from) {
    // A Text notice has the same Confirm button but no debt, so for it the press only closes the
    // notice.
    if (type == noticeType::RubyGift)
        payOwedRubies(amount, from + Vec2{0, 30}, kLeastGiftPictures);
}

void NoticeLayer::requestNewsVideo() {
    // The news is captured by value when the video is requested. The callback uses nothing of this
    // layer, which closes while the video is still to be watched.
    hNetworkMessage::getInstance()->requestRewardedVideo([news = hGameControl::getInstance()->newsKind] {
        // The news may have run out during the video, and a good one have followed it.
        if (hGameControl::getInstance()->newsKind == news)
            port<HudPort>().removeNewsPannel();
    });
}

void NoticeLayer::payNewsAway() {
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    // The price is the one worked out when the notice was built, so the player pays the figure on
    // the button even if minutes have passed since. Without payment the news stays and no click is
    // heard.
    if (!pay(Price::rubies(removeNewsPrice)))
        return;
    playEffect(Sound::Click);
    port<HudPort>().removeNewsPannel();
}

void NoticeLayer::requestDoublingVideo(Node* button) {
    // Disabled so that one notice can't ask for a second video. The plain Collect button stays
    // usable meanwhile.
    setButtonUsable(dynamic_cast<MenuItem*>(button), false);
    // The layer is held weakly because a plain collection may remove it during the video. The
    // button's position is taken now, since the button goes with the layer.
    hNetworkMessage::getInstance()->requestRewardedVideo([notice = Weak(this), from = button->worldPosition()] {
        // The plain reward may have been taken meanwhile.
        if (!notice || notice->closing)
            return;
        notice->collectOfflineReward(kDoubledReward, from);
        notice->close();
    });
}

void NoticeLayer::collectOfflineReward(int multiplier, Vec2 from) {
    hGameControl& game = *hGameControl::getInstance();
    GravensoleGame& screen = *GravensoleGame::getInstance();
    const hGameControl::SaveBatch batch(game);
    // The exchange reads the waiting amount and leaves 0 in one step, so a later claim finds
    // nothing. The gold thrown is what claimRestReward returns, not the figure shown on the
    // notice.
    const int64_t gold = game.claimRestReward(std::exchange(screen.restRewardAmount, 0), multiplier);
    screen.actionThrowMoney(_moneyOrderKind::Coin, from, gold, kLeastRewardPictures, true);
}

void NoticeLayer::collectSpaceSearchReward() {
    // This path bypasses ButtonCallback and close(), so it tests and sets the flag itself;
    // otherwise the debt could be settled twice.
    if (std::exchange(closing, true))
        return;
    // Half the panel's height below the screen's centre: a panel 400 high gives a start 200 below
    // it, at the panel's lower edge.
    const Vec2 from = kScreen.centre() - Vec2{0, panel->height() / 2};
    payOwedRubies(amount, from, kLeastRewardPictures);
    removeFromParent();
}

void NoticeLayer::OnClickRewardLayerButton() {
    playEffect(Sound::Click);
    // This takes the layer off the stage, so only a static call follows it and no member is used
    // afterwards.
    collectSpaceSearchReward();
    hGameControl::viewFullAd();
}

void NoticeLayer::close() {
    // Set before the delay starts, so that presses and a finishing video are turned away during
    // it.
    closing = true;
    runAfter(kCloseSeconds, [this] { delayDestroyLayer(); });
}

void NoticeLayer::delayDestroyLayer() {
    // First, as the notice that follows may take the same tag.
    removeFromParent();
    // With no game screen left there is nothing to carry on, and the notice simply goes.
    if (GravensoleGame::isInstance())
        carryOnAfter(type, *GravensoleGame::getInstance());
}
