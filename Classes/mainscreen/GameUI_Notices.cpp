// The notices that greet a returning player, the space search's notice, and the mini-game's layer.
#include "mainscreen/GameUI.h"

#include "mine/miniGameLayer.h"
#include "popups/NoticeLayer.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <algorithm>

using namespace engine;

namespace {

// Less than this would read as nothing at all.
constexpr float kLeastFillPercent = 0.1f;

} // namespace

bool GameUI::setRestRewardPopup() {
    // Both greetings share the tag ReturnNotice, and a second one is not laid over the first. The
    // result tells the caller whether a notice was put up.
    if (hasChild(MainTag::ReturnNotice))
        return false;
    const RestReward reward = hGameControl::getInstance()->getRestReward();
    // Stored before the check, so an absence that earned nothing also replaces the amount of an
    // earlier one.
    restRewardAmount = reward.coin;
    if (reward.coin < 1)
        return false;

    playEffect(Sound::Reward);
    // A true zero stays zero, while 0.02 percent is raised to 0.1.
    const float fill = reward.fillPercent == 0 ? 0 : std::max(reward.fillPercent, kLeastFillPercent);
    addChild(NoticeLayer::createWithNotice(noticeType::OfflineReward, Text::DrillPower, reward.coin, fill),
             MainZ::ReturnNotice, MainTag::ReturnNotice);
    return true;
}

// Only collects. The finished builds wait here until setPopupRestBuildComplete announces them.
void GameUI::setRestBuildComplete(_popupKind kind, _planetKind planet, int item) {
    restBuildQueue.push_back({kind, planet, item});
}

bool GameUI::setPopupRestBuildComplete() {
    if (restBuildQueue.empty())
        return false;
    // One notice stands for the whole queue, which is left as it is here.
    addChild(NoticeLayer::createWithNotice(noticeType::BuildsFinished, Text{}, 0, 0), MainZ::ReturnNotice,
             MainTag::ReturnNotice);
    return true;
}

void GameUI::OpenSpaceSearchPopup() {
    const int64_t rubies = hGameData::getInstance()->getSpaceSearchReward(hGameControl::getInstance()->nowPlanetKind);
    addChild(NoticeLayer::createWithNotice(noticeType::SpaceSearch, Text::DrillPower, rubies, 0),
             MainZ::SpaceSearchNotice, MainTag::SpaceSearchNotice);
}

void GameUI::openBadNewsNotice() {
    // The tag lets the back key take the notice away, and removeNewsPannel as well when the news
    // ends under it.
    addChild(NoticeLayer::createWithNotice(noticeType::BadNews, Text{}, 0, 0), MainZ::BadNewsNotice,
             MainTag::BadNewsNotice);
}

void GameUI::destroyNode(Node* parent, Id tag) {
    if (parent)
        parent->removeChildByTag(tag);
}

void GameUI::setMiniGameVision(bool open) {
    if (!open) {
        destroyNode(this, MainTag::MiniGame);
        // A lesson may have been held up by the mini-game, so it is looked for after the layer has
        // gone.
        checkStartToturial();
    } else if (!hasChild(MainTag::MiniGame)) {
        // Opening twice keeps the running game, since the check above finds its layer.
        addChild(makeAndInit<miniGameLayer>(), MainZ::MiniGame, MainTag::MiniGame);
    }
}
