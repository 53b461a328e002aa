/*
 * Shows a spinner and asks GdprManager twice a second whether the consent process has ended, then
 * opens the intro. The process must already have been started, as AgreeLayer does through
 * checkGdprOn.
 */
#include "services/GdprScene.h"

#include "MyUtil/ScreenKit.h"
#include "engine/scene/Director.h"
#include "services/GdprManager.h"
#include "shell/IntroScene.h"

using namespace engine;

namespace {

constexpr std::string_view kPollTimer = "viewLoading";
constexpr double kPollInterval = 0.5;
constexpr int kSpinnerTag = 18;

} // namespace

Scene* GdprScene::scene() {
    return Scene::with(makeAndInit<GdprScene>());
}

bool GdprScene::init() {
    schedule(kPollTimer, kPollInterval, [this] { viewLoading(); });
    // 30 degrees in each 0.1 seconds make a full turn in 1.2 seconds.
    addPicture(this, "gdpr/gdpr_img_loading.webp", kCentre, 0, kSpinnerTag)
        ->runAction(act::forever(act::rotateBy(0.1, 30)));
    return true;
}

void GdprScene::ButtonCallback(Node*) {}

void GdprScene::onKeyReleased(Key) {}

void GdprScene::viewLoading() {
    if (GdprManager::getInstance()->checkGdpr())
        sceneChange();
}

void GdprScene::sceneChange() {
    // Stopped first, so that no further tick replaces the scene again.
    unschedule(kPollTimer);
    director().replaceScene(IntroScene::scene());
}
