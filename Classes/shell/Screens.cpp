/*
 * Passes the shell's requests on to the main scene, the popups and the services, once the screen
 * concerned is known to exist. Calls that need the game use mainScene as their test, while the two
 * refresh calls ask the popup manager. The state they share is the singletons themselves, which
 * rebuildMainScene and releaseAll destroy.
 */
#include "shell/Screens.h"

#include "engine/scene/Director.h"
#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "services/AgreeLayer.h"
#include "services/AgreeManager.h"
#include "services/GdprManager.h"
#include "services/GdprScene.h"
#include "services/MoreScene.h"
#include "services/Services.h"
#include "state/MainTags.h"

namespace screens {

engine::Node* mainScene() {
    return GravensoleGame::isInstance() ? GravensoleGame::getInstance() : nullptr;
}

engine::Scene* newMainScene() {
    return GravensoleGame::createScene();
}

engine::Scene* dueConsentScene() {
    // The agreement goes first. The GDPR check is reached once no agreement is due, so one call
    // gives at most one scene.
    if (AgreeManager::getInstance()->is_AgreeSceneView())
        return AgreeLayer::scene();
    return GdprManager::getInstance()->checkGdprOn() ? GdprScene::scene() : nullptr;
}

bool isMoreGamesOffered() {
    return MoreManager::getInstance()->isMoreViewOk();
}

engine::Scene* newMoreGamesScene(bool fromLogo) {
    return MoreScene::scene(fromLogo);
}

void enableVideoButtons(bool enabled) {
    if (mainScene())
        GravensoleGame::getInstance()->setRewardAdBtn(enabled);
}

void refreshSignIn() {
    if (hPopupManager::isInstance())
        hPopupManager::getInstance()->resetOptionLayer();
}

void refreshLabels() {
    if (hPopupManager::isInstance())
        hPopupManager::getInstance()->UpdateLabel_All();
}

void openPackageShop() {
    if (mainScene())
        hPopupManager::getInstance()->setPopupLayer(_popupKind::ShopPackage, true);
}

void showGiftNotice(int rubies) {
    if (!mainScene())
        return;
    auto* notice = rubies > 0 ? NoticeLayer::createWithNotice(noticeType::RubyGift, Text::NoGiftWaiting, rubies, 0)
                              : NoticeLayer::createWithNotice(noticeType::Text, Text::GiftTitle, 0, 0);
    mainScene()->addChild(notice, MainZ::GiftNotice, MainTag::GiftNotice);
}

void confirmGiftNotices() {
    if (!mainScene())
        return;
    // The loop runs over a copy of the child list, so a notice that leaves the scene while
    // collecting cannot upset the iteration.
    for (engine::Node* child : std::vector(mainScene()->children()))
        if (auto* notice = dynamic_cast<NoticeLayer*>(child))
            notice->collectRubies();
}

void rebuildMainScene() {
    // Read before the instance is destroyed, since mainScene would answer null afterwards. Without
    // a main scene beforehand, none is put on stage here.
    const bool wasShown = mainScene() != nullptr;
    GravensoleGame::destroyInstance();
    // The popups' frames are kept across an ordinary rebuild, with what they showed.
    hPopupManager::destroyInstance();
    if (wasShown)
        engine::director().replaceAllScenes(newMainScene());
}

void releaseAll() {
    GravensoleGame::destroyInstance();
    hPopupManager::destroyInstance();
    closeServices();
}

} // namespace screens
