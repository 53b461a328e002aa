/*
 * Shows the logo, reads skeletons meanwhile, and then replaces itself with the more-games grid or
 * the main scene. Two schedules run side by side: moveOn comes due after kLogoSeconds, while
 * readNextSkeleton takes one entry of kOpeningSkeletons per frame and unschedules itself at the
 * end of the list.
 */
#include "shell/IntroScene.h"

#include "MyUtil/ScreenKit.h"
#include "engine/scene/Director.h"
#include "popups/ScreenPictures.h"
#include "shell/Screens.h"
#include "shell/hNetworkMessage.h"
#include "state/hGameControl.h"

namespace {

constexpr double kLogoSeconds = 1;
constexpr int kFirstLaunch = -1;

} // namespace

engine::Scene* IntroScene::scene() {
    return engine::Scene::with(engine::makeAndInit<IntroScene>());
}

bool IntroScene::init() {
    const engine::Vec2 screenScale = hGameControl::getInstance()->screenScale;
    const engine::Vec2 unscaled{1 / screenScale.x, 1 / screenScale.y};
    addChild(engine::make<engine::ColorLayer>(engine::kWhite));
    auto* backdrop = addChild(engine::make<engine::ColorLayer>(engine::kWhite));
    backdrop->setScale(unscaled);
    addPicture(backdrop, "intro/intro_img_ci.png", kCentre)->setScale(unscaled);

    hNetworkMessage::getInstance()->JniMessage(JavaRequest::LogoShown);
    schedule("moveOn", kLogoSeconds, [this] { moveOn(); });
    // The logo stands still for a second, time enough to read what the screens would otherwise read as they open.
    scheduleEveryFrame("readSkeletons", [this](float) { readNextSkeleton(); });
    return true;
}

// One a frame, since the largest takes a millisecond.
void IntroScene::readNextSkeleton() {
    if (skeletonsRead_ >= kOpeningSkeletons.size()) {
        unschedule("readSkeletons");
        return;
    }
    readSkeleton(kOpeningSkeletons[skeletonsRead_++]);
}

void IntroScene::moveOn() {
    // One long frame may hold several ticks.
    if (++tickCount > 1)
        return;
    auto* bridge = hNetworkMessage::getInstance();
    auto* game = hGameControl::getInstance();
    bridge->JniMessage(JavaRequest::DialogClosed);

    engine::Scene* moreGames = nullptr;
    // The very first launch goes straight to the game. Saving 0 over the -1 lets later launches
    // reach the more-games check.
    if (game->reviewCount == kFirstLaunch) {
        game->gameData_Save(_saveGameDataKind::ReviewCount, 0);
    } else if (screens::isMoreGamesOffered()) {
        bridge->JniMessage(JavaRequest::DialogWillOpen);
        moreGames = screens::newMoreGamesScene(true);
    }
    // newMoreGamesScene may return null, for instance when a picture is missing, and the main
    // scene then takes its place.
    engine::director().replaceScene(moreGames ? moreGames : screens::newMainScene());
}
