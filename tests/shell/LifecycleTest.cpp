/*
 * Plays the app from launch to exit through the driver and checks what must survive leaving,
 * quitting and restarting. A test acts as the player or the Java side would, then compares the
 * requests sent to Java, the progress file and the live game state. Reading driver.calls() or
 * driver.requests() also empties the list, so an expected list holds what came after the previous
 * read. A restart goes back to the saved file and so shows whether a value was really stored.
 */
#include "engine/platform/PropertyList.h"
#include "shell/GameExitLayer.h"
#include "shell/ReviewLayer.h"
#include "shell/Screens.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/MainTags.h"
#include "state/hMissionManager.h"
#include "tests/support/GameTest.h"

namespace {

using enum JavaRequest;
using testing::ElementsAre;
using testing::StartsWith;

class LifecycleTest : public GameTest {
protected:
    // Reads the file itself, so a value still in memory cannot pass for a saved one. A missing
    // file or key gives an empty string, which fails a StartsWith check instead of crashing.
    std::string savedResources() {
        const auto saved = engine::PropertyList::load(dataDirectory.file(kProgressFileName));
        const std::string* amounts = saved ? saved->find("eSavekind_ResourceInfo") : nullptr;
        return amounts ? *amounts : "";
    }

    // Whether ten minutes in the background are noticed.
    bool returnIsChecked() {
        driver.leaveFor(600);
        // Must be read before the wait below, which brings the main scene back and would hide the
        // rebuilding.
        const bool rebuilding = screens::mainScene() == nullptr;
        waitForMainScene();
        return rebuilding;
    }

    void showReviewPrompt() {
        screens::mainScene()->addChild(engine::makeAndInit<ReviewLayer>(), MainZ::ReviewPrompt, MainTag::ReviewPrompt);
        driver.wait(GameDriver::kFrameSeconds);
    }
};

TEST_F(LifecycleTest, TheLogoMovesOnAfterASecond) {
    driver.launch();
    const auto calls = driver.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().args,
              (engine::JavaArguments{0, "SavedGame_GameInfo", dataDirectory.file(kProgressFileName)}));
    // The time away does not count towards the logo's second: 0.95 s after the return the intro
    // still shows, and at 1.05 s the game has taken over.
    driver.leaveFor(600);
    driver.wait(0.95);
    EXPECT_EQ(driver.sceneName(), "IntroScene");
    driver.wait(0.1);
    EXPECT_EQ(driver.sceneName(), "GravensoleGame");
    EXPECT_THAT(driver.requests(), ElementsAre(DialogClosed));
    driver.restart();
    EXPECT_EQ(game().reviewCount, 0);
}

TEST_F(LifecycleTest, LeavingAndQuittingSaveWhatWasMined) {
    startGame();
    game().resourceNum[0] = 11;
    driver.background();
    EXPECT_THAT(savedResources(), StartsWith("11.0"));
    EXPECT_TRUE(driver.audio().paused);
    driver.foreground();

    // Differs from 11, so the earlier save in the background cannot satisfy the check after
    // quitting.
    game().resourceNum[0] = 22;
    driver.back();
    ASSERT_TRUE(driver.tapButton(GameExitLayer::Button::Quit));
    EXPECT_FALSE(driver.isRunning());
    EXPECT_THAT(savedResources(), StartsWith("22.0"));
    EXPECT_FALSE(hGameControl::isInstance() || hNetworkMessage::isInstance() || isPortAttached<SoundPort>());
}

TEST_F(LifecycleTest, EndingInTheBackgroundKeepsTheTimeAway) {
    startGame();
    driver.background();
    driver.moveClock(3000);
    // The second call must keep the first leaving time. If it noted the time anew, the restart
    // would find 0 seconds away instead of 3000.
    driver.background();
    driver.restart();
    EXPECT_EQ(game().restTime, 3000);
}

TEST_F(LifecycleTest, APendingRequestExcusesOneReturnOnly) {
    startGame();
    auto* bridge = hNetworkMessage::getInstance();
    bridge->requestPurchase(0);
    EXPECT_FALSE(returnIsChecked());
    EXPECT_TRUE(returnIsChecked());

    bridge->requestRewardedVideo([] {});
    EXPECT_FALSE(returnIsChecked());
    EXPECT_TRUE(returnIsChecked());

    bridge->requestPurchase(0);
    driver.sendInt(JavaMessage::Purchased, 0);
    driver.wait(0.2);
    EXPECT_TRUE(returnIsChecked()) << "the answer has settled the purchase";
}

TEST_F(LifecycleTest, AVideoAnsweredAfterTheReturnPaysOnce) {
    startGame();
    int rewards = 0;
    hNetworkMessage::getInstance()->requestRewardedVideo([&rewards] { ++rewards; });
    driver.leaveFor(90);
    driver.wait(2);
    driver.sendBytes(JavaMessage::VideoWatched);
    driver.sendBytes(JavaMessage::VideoWatched);
    // An answer is handled in a later frame, not while it is being sent, and the two answers
    // together pay one reward.
    EXPECT_EQ(rewards, 0);
    driver.wait(0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hMissionManager::getInstance()->counter[MissionCounter::Videos], 1);
}

TEST_F(LifecycleTest, TheQuitDialogIsModalAndTellsTheJavaSide) {
    startGame();
    driver.back();
    EXPECT_THAT(driver.requests(), ElementsAre(DialogWillOpen, DialogOpened, QuitDialogOpened));
    for (const ScreenNode& node : screenNodes())
        EXPECT_FALSE(node.reachable && node.picture.starts_with("game/")) << node.picture;
    ASSERT_TRUE(driver.tapButton(GameExitLayer::Button::Stay));
    EXPECT_THAT(driver.requests(), ElementsAre(DialogClosed, DialogClosed));
    EXPECT_FALSE(shows(MainTag::QuitDialog));

    driver.back();
    // Drops the requests made by opening the dialog, so the list below holds just what the tap
    // caused.
    driver.calls();
    ASSERT_TRUE(driver.tapButton(GameExitLayer::Button::MoreGames));
    EXPECT_THAT(driver.requests(), ElementsAre(DialogClosed, ShowMoreGames, DialogClosed));
}

TEST_F(LifecycleTest, TheReviewPromptCountsAndRemembers) {
    startGame();
    // The count goes up by one, except that 15 jumps to 18 and 19 stays. The closing {0, 1} leaves
    // a 1 behind for the restart below.
    for (const auto& [before, after] : {std::pair{0, 1}, {15, 18}, {18, 19}, {19, 19}, {0, 1}}) {
        game().reviewCount = before;
        showReviewPrompt();
        ASSERT_TRUE(driver.tapButton(ReviewLayer::Button::Close));
        EXPECT_EQ(game().reviewCount, after);
        EXPECT_THAT(driver.requests(), ElementsAre(DialogWillOpen, DialogOpened, DialogClosed));
    }
    restartGame();
    EXPECT_EQ(game().reviewCount, 1);

    showReviewPrompt();
    driver.calls();
    ASSERT_TRUE(driver.tapButton(ReviewLayer::Button::Rate));
    EXPECT_THAT(driver.requests(), ElementsAre(RateGame, DialogClosed));
    driver.restart();
    EXPECT_EQ(game().reviewCount, 18);
}

TEST_F(LifecycleTest, SoundFollowsTheSavedOptions) {
    driver.launch();
    auto* sound = hSound::getInstance();
    for (const Sound music : {Sound::VeinMusic, Sound::VeinMusic, Sound::MiniGameMusic})
        sound->Sound_StartBg(music);
    EXPECT_EQ(driver.audio().musicStarts, 2);
    // Twelve calls in twelve successive frames yield two effects, so calls that follow too closely
    // are dropped.
    for (int frame = 0; frame < 12; ++frame) {
        sound->playMoneyAddSound();
        driver.wait(GameDriver::kFrameSeconds);
    }
    EXPECT_THAT(driver.audio().effects, ElementsAre("sound/snd35.wav", "sound/snd35.wav"));

    game().gameData_Save(_saveGameDataKind::SoundMusic, false);
    game().gameData_Save(_saveGameDataKind::SoundEffect, false);
    restartGame();
    EXPECT_EQ(hSound::getInstance()->Sound_Effect(Sound::Click), 0U);
    // The audio counts begin again with the restart, otherwise the two music starts from above
    // would show here.
    EXPECT_EQ(driver.audio().musicStarts, 0);
    EXPECT_TRUE(driver.audio().effects.empty());
}

} // namespace
