/*
 * Credits the rest reward when it opens, then waits for the previous main scene to disappear.
 * After that it resumes the game, event and popup managers, puts a new main scene in its own place
 * and closes the popups.
 */
#include "mine/restRewardScene.h"

#include "engine/scene/Director.h"
#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

constexpr Color kEarthColor{98, 68, 44};
constexpr std::string_view kTickTimer = "transition";
constexpr double kTickSeconds = 0.1;
constexpr int kMostWaitTicks = 16;

} // namespace

Scene* restRewardScene::scene() {
    auto* layer = makeAndInit<restRewardScene>();
    layer->setScale(hGameControl::getInstance()->screenScale);
    return Scene::with(layer);
}

bool restRewardScene::init() {
    addChild(make<ColorLayer>(kEarthColor));
    hGameControl::getInstance()->setRestTimeReward();
    schedule(kTickTimer, kTickSeconds, [this] { tick(); });
    return true;
}

void restRewardScene::tick() {
    // The wait has a limit: if the old instance never goes, 16 ticks pass and the 17th, after
    // about 1.7 seconds, carries on regardless.
    if (GravensoleGame::isInstance() && waitTicks++ < kMostWaitTicks)
        return;
    unschedule(kTickTimer);
    hGameControl::getInstance()->resume();
    hEventManager::getInstance()->resume();
    hPopupManager::getInstance()->resume();
    director().replaceScene(GravensoleGame::createScene());
    hPopupManager::getInstance()->closeAllPopup();
}
