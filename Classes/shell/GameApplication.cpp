/*
 * Starts the singletons and picks the first scene, halts and resumes frames, sound and time
 * counting as the player leaves and returns, and releases everything on destruction. Going to the
 * background, quitting and the destructor all pass through leave, which takes a stopped frame loop
 * as the sign that saving is done. onEnterForeground starts the loop again, so the next departure
 * saves anew.
 */
#include "shell/GameApplication.h"

#include "engine/graphics/Texture.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/IntroScene.h"
#include "shell/Screens.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

using engine::director;

namespace {

constexpr const char* kCloudSaveName = "SavedGame_GameInfo";

// Stops the frames and saves. Only the first call does: a later stamp would wipe out the time away since.
void leave() {
    if (director().isLoopStopped())
        return;
    director().stopLoop();
    // Asked before getInstance because the destructor also comes here, possibly with no launch
    // before it or with the singletons already gone.
    if (hNetworkMessage::isInstance())
        hNetworkMessage::getInstance()->enterBackground();
    if (!hGameControl::isInstance())
        return;
    hGameControl& game = *hGameControl::getInstance();
    // Without a main scene, as during the logo or the consent screen, only the time stamp is
    // saved.
    game.gameData_Save(screens::mainScene() ? _saveGameDataKind::Full : _saveGameDataKind::SaveTime);
    game.stopCountingTime();
}

} // namespace

GameApplication::~GameApplication() {
    leave();
    // The screens go first, as they may still call the singletons on their way out.
    director().reset();
    screens::releaseAll();
    engine::releaseFrameObjects();
    hNetworkMessage::destroyInstance();
    hGameControl::destroyInstance();
    hSound::destroyInstance();
    // A second pass, for objects that the singletons let go of while they were destroyed.
    engine::releaseFrameObjects();
    engine::audio().end();
    engine::Skeleton::clearCache();
    engine::Texture::clearCache();
}

engine::SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::onLaunch() {
    // Loading the state already uses these two.
    auto* bridge = hNetworkMessage::getInstance();
    hSound::getInstance();
    auto* game = hGameControl::getInstance();
    // Needs the game state first, since writablePath comes from it.
    bridge->savedGame_SaveInfo(_savedGameKind::Progress, kCloudSaveName, game->writablePath + kProgressFileName);

    // A view that the host has already set is kept.
    if (!director().view())
        director().setView({kTitle, kDesignSize});
    hGameData::getInstance();
    director().setFrameInterval(kFrameInterval);
    director().setDesignSize(kDesignSize);
    game->setRestTimeReward();

    engine::Scene* consent = screens::dueConsentScene();
    director().replaceScene(consent ? consent : IntroScene::scene());
    return true;
}

void GameApplication::onEnterBackground() {
    leave();
    engine::audio().setPaused(true);
}

void GameApplication::onEnterForeground() {
    director().startLoop();
    engine::audio().setPaused(false);
    // Called before the check for the game state, so the bridge hears of the return in either
    // case. A true result skips the reward for the time away.
    const bool excused = hNetworkMessage::getInstance()->enterForeground();
    if (!hGameControl::isInstance())
        return;
    hGameControl& game = *hGameControl::getInstance();
    if (screens::mainScene() && !excused)
        game.checkRestReward();
    // Unchecked, the time away is not paid: it ends at the next stamp.
    game.resumeCountingTime();
}

void GameApplication::onScreenSizeChanged(int width, int height) {
    if (width < 1 || height < 1 || !director().view())
        return;
    director().setView({director().view()->title, {static_cast<float>(width), static_cast<float>(height)}});
    // Set again for the new view, so that layouts go on working in 720 by 1280 units whatever the
    // window's size.
    director().setDesignSize(kDesignSize);
}

void GameApplication::quit() {
    // Stops the loop, so the destructor's own call to leave finds it stopped and does not save
    // twice.
    leave();
    engine::audio().end();
    director().end();
}
