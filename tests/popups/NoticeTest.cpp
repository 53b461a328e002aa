// The notices, and above all that each pays its reward exactly once.
#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

#include <numeric>

using testing::Contains;

namespace {

constexpr double kCloseSeconds = 0.2;
// Ten minutes. The offline tests multiply it by the rates per second to get the expected minerals,
// so the absence and the sum must use the same value.
constexpr int kAwaySeconds = 600;

class NoticeTest : public GameTest {
protected:
    static GravensoleGame& screen() { return *GravensoleGame::getInstance(); }

    // The main screen's buttons use the same codes, but no tap reaches them under a notice.
    void press(NoticeButton button) {
        // A failed ASSERT leaves only this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(driver.tapButton(button)) << toInt(button);
        driver.wait(kCloseSeconds);
    }
    // Only reports a video as watched and presses nothing, so a test can send the report late or
    // after another button.
    void watchVideo() {
        driver.sendBytes(JavaMessage::VideoWatched);
        driver.wait(kCloseSeconds);
    }
    // The news starts with 1000 seconds so that it outlasts the waits below. Time left and rubies
    // are set only just before the notice opens, because the clock runs during those waits and the
    // price depends on the exact second.
    void openBadNews(int secondsLeft, int rubies) {
        startGame([=](hGameControl& game) {
            game.newsKind = NewsKind::SellPriceDown;
            game.newsPercent = 20;
            game.newsTimeLeft = 1000;
        });
        driver.sendBytes(JavaMessage::VideoReady);
        driver.wait(2);
        // The button that removes the news may not be in reach yet; a tap on the news button
        // brings it up.
        if (!reachableButton(HudButton::RemoveBadNews))
            driver.tapButton(HudButton::News);
        driver.wait(kCloseSeconds);
        game().newsTimeLeft = secondsLeft;
        game().ruby = rubies;
        ASSERT_TRUE(driver.tapButton(HudButton::RemoveBadNews));
    }
};

TEST_F(NoticeTest, AGiftIsGrantedOnceHoweverOftenItIsConfirmed) {
    startGame();
    driver.sendInt(JavaMessage::Gift, 40);
    driver.wait(kCloseSeconds);
    ASSERT_TRUE(driver.tapButton(NoticeButton::Confirm));
    // No wait comes between the first tap and these two, so they reach the notice while it is
    // still closing. A reward paid per press would give more than 40.
    driver.back();
    press(NoticeButton::Confirm);
    EXPECT_EQ(game().ruby, 40);
    EXPECT_FALSE(shows(MainTag::GiftNotice));
}

TEST_F(NoticeTest, BadNewsCostsTenRubiesForEachMinuteBegun) {
    // These are the two sides of a minute's edge. With 60 seconds left a second minute counts as
    // begun and the price is 20, so 19 rubies lead to the shop and stay untouched. With 59 seconds
    // left the price is 10, which 10 rubies just cover.
    openBadNews(60, 19);
    press(NoticeButton::EndNewsByRubies);
    EXPECT_EQ(hPopupManager::getInstance()->getNowPopup(), _popupKind::ShopRuby);
    EXPECT_EQ(game().ruby, 19);
    EXPECT_FALSE(shows(MainTag::BadNewsNotice));

    driver.close();
    openBadNews(59, 10);
    press(NoticeButton::EndNewsByRubies);
    restartGame();
    EXPECT_EQ(game().ruby, 0);
    EXPECT_EQ(game().newsKind, NewsKind::None);
}

TEST_F(NoticeTest, AVideoEndsOnlyTheNewsThatItWasAskedFor) {
    openBadNews(900, 0);
    press(NoticeButton::EndNewsByVideo);
    // Copied before the report arrives, so that the same callback can be run a second time below,
    // when another kind of news is on. That news must survive it.
    const auto reward = game().videoRewardCallbacks;
    EXPECT_EQ(game().newsKind, NewsKind::SellPriceDown);
    watchVideo();
    EXPECT_EQ(game().newsKind, NewsKind::None);

    game().newsKind = NewsKind::SellPriceUp;
    reward.front()();
    EXPECT_EQ(game().newsKind, NewsKind::SellPriceUp);
}

TEST_F(NoticeTest, TheGuideHasSixPages) {
    startGame();
    hPopupManager::getInstance()->setPopupLayer(_popupKind::Option, true);
    ASSERT_TRUE(driver.tapButton("option_btn_guide"));
    EXPECT_FALSE(reachableButton(NoticeButton::PreviousPage));
    int page = 0;
    for (const Text text : {Text::IntroWelcome, Text::IntroDrill, Text::IntroMiners, Text::HelpEvents,
                            Text::HelpVeinsAndNews, Text::IntroAway}) {
        // The page number goes up only if the page's text was found, since && stops at the first
        // false. It is raised before the next line uses it: pages 1 to 5 have a Next button, and
        // on page 6 the tap must find none.
        EXPECT_TRUE(showsText(localized(text)) && showsText(std::to_string(++page) + " / 6")) << page;
        EXPECT_EQ(driver.tapButton(NoticeButton::NextPage), page < 6);
    }
    press(NoticeButton::PreviousPage);
    EXPECT_TRUE(showsText("5 / 6") && reachableButton(NoticeButton::NextPage));
    press(NoticeButton::Close);
    EXPECT_FALSE(shows(MainTag::HelpNotice));
}

TEST_F(NoticeTest, TheIntroductionPagesCloseAfterTheLastAndStartTheGame) {
    startGame();
    // Stopped by hand, so that a running game at the end can only be the work of the last page.
    game().setPlayGame(false);
    screen().addChild(NoticeLayer::createWithNotice(noticeType::IntroPages, Text::None, 0, 0), MainZ::HelpNotice,
                      MainTag::HelpNotice);
    // Four presses lead from page 1 to page 5, the last; the fifth press, below, closes the
    // notice.
    for (int page = 1; page < 5; ++page)
        press(NoticeButton::NextPage);
    EXPECT_TRUE(showsText(localized(Text::IntroGo)));
    press(NoticeButton::NextPage);
    EXPECT_FALSE(shows(MainTag::HelpNotice));
    EXPECT_TRUE(game().playGame);
}

TEST_F(NoticeTest, ASpaceSearchPaysWhatItShowsEvenToAPlayerWhoLeaves) {
    startGame();
    const auto openAndRead = [] {
        screen().OpenSpaceSearchPopup();
        // Keeps the nodes whose text begins with a digit and reads the last of them as the amount.
        // A number that comes later in the list than the notice's own would be read in its place.
        auto labels = screenNodes();
        std::erase_if(labels, [](const ScreenNode& node) { return node.text.empty() || !std::isdigit(node.text[0]); });
        return std::stoi(labels.back().text);
    };
    int rubies = openAndRead();
    ASSERT_GT(rubies, 0);
    press(NoticeButton::Confirm);
    EXPECT_EQ(game().ruby, rubies);
    EXPECT_THAT(driver.requests(), Contains(JavaRequest::ShowFullScreenAd));

    // The second find is never confirmed. The restart alone has to credit it, on top of the first.
    rubies += openAndRead();
    restartGame();
    EXPECT_EQ(game().ruby, rubies);
}

TEST_F(NoticeTest, AKillNeitherLosesNorDoublesWhatIsStillToBeCredited) {
    startGame();
    screen().OpenSpaceSearchPopup();
    // Three credits are open at once: the find, still owed because nobody confirmed it, a gift of
    // 40, and a bundle of 1200 rubies and 10 keys. None may be in the balance before the kill.
    const int64_t found = game().getOwedMoney(_moneyOrderKind::Ruby);
    ASSERT_GT(found, 0);
    driver.sendInt(JavaMessage::Gift, 40);
    driver.wait(kCloseSeconds);
    driver.sendInt(JavaMessage::Purchased, kProductFirstBundle);
    ASSERT_EQ(game().ruby, 0);
    // The first relaunch must pay everything; the second shows that the debts were cleared
    // together with the payment, or the sums would grow.
    for (int kills = 0; kills < 2; ++kills) {
        killAndRelaunch();
        EXPECT_EQ(game().ruby, found + 40 + 1200);
        EXPECT_EQ(game().bonusKey, 10);
    }
}

TEST_F(NoticeTest, AnInterruptedIntroductionBeginsAgainAfterTheOfflineReward) {
    startNewGame();
    restartGame(kAwaySeconds);
    ASSERT_TRUE(shows(MainTag::ReturnNotice));
    press(NoticeButton::Collect);
    EXPECT_EQ(game().nowTutorialKind, _tutorialKind::Intro);
    driver.wait(5);
    EXPECT_TRUE(showsText(localized(Text::IntroWelcome)));
}

// Starts each test at the logo, with a reward for the time away still to come.
class OfflineRewardTest : public NoticeTest {
protected:
    // The vehicle needs 100 more seconds and the absence lasts 600, so item 8 is finished as item
    // 9 on return. The balances are read before any reward is paid, and every later check measures
    // from them.
    void SetUp() override {
        startGame([](hGameControl& game) {
            setDepth(kStartPlanet, 3);
            game.unitInfo[kStartPlanet][0].level = 0;
            game.carInfo = {.item = 8, .state = BuildState::Building, .timeLeft = 100};
        });
        driver.restart(kAwaySeconds);
        coinBefore = game().coin;
        storedBefore = stored();
        gold = game().getRestReward().coin;
        minerals = std::reduce(game().restResourceNum.begin(), game().restResourceNum.end()) * kAwaySeconds;
        // expectPaid() divides by this amount, so it must not be near zero.
        ASSERT_GT(minerals, 1);
        driver.sendBytes(JavaMessage::VideoReady);
    }

    static double stored() { return std::reduce(game().resourceNum.begin(), game().resourceNum.end()); }
    // The gold must match exactly. The minerals may be off by a tenth of one reward, because the
    // mine goes on working while the test runs.
    void expectPaid(int times) const {
        EXPECT_EQ(game().coin - coinBefore, times * gold);
        EXPECT_NEAR((stored() - storedBefore) / minerals, times, 0.1);
    }
    // As a game that is killed now would find it.
    void expectSaved(int times) const {
        // Loads the save over the running game, so whatever was credited but not saved disappears
        // and the check fails. The test then goes on with the loaded state.
        game().gameData_Load();
        expectPaid(times);
    }

    int64_t coinBefore = 0, gold = 0;
    double storedBefore = 0, minerals = 0;
};

TEST_F(OfflineRewardTest, IsCollectedOnceAndFollowedByTheFinishedBuilds) {
    waitForMainScene();
    EXPECT_FALSE(game().playGame);
    // Two taps with no wait between them: the second meets a notice that has already paid. The
    // finished builds come next, and the game stays stopped until they are confirmed too.
    ASSERT_TRUE(driver.tapButton(NoticeButton::Collect));
    press(NoticeButton::Collect);
    expectSaved(1);

    driver.wait(1);
    EXPECT_TRUE(showsPicture("ingame_vehicle_9"));
    EXPECT_FALSE(game().playGame);
    press(NoticeButton::BuildsSeen);
    EXPECT_FALSE(shows(MainTag::ReturnNotice));
    EXPECT_TRUE(game().playGame);
    restartGame();
    EXPECT_FALSE(shows(MainTag::ReturnNotice));
    expectPaid(1);
}

TEST_F(OfflineRewardTest, AVideoDoublesGoldAndMinerals) {
    waitForMainScene();
    press(NoticeButton::CollectDouble);
    EXPECT_FALSE(reachableButton(NoticeButton::CollectDouble));
    // Asking for the video pays nothing yet; both shares come with the report that it was watched.
    expectPaid(0);
    watchVideo();
    expectSaved(2);
    EXPECT_TRUE(reachableButton(NoticeButton::BuildsSeen));
}

TEST_F(OfflineRewardTest, AVideoThatSendsTheGameToTheBackgroundStillDoubles) {
    waitForMainScene();
    press(NoticeButton::CollectDouble);
    driver.leaveFor(90);
    // Going to the background pays the plain reward at once, in case the game never returns. The
    // video then adds only the second share, so the total is 2 and not 3.
    expectPaid(1);
    watchVideo();
    expectSaved(2);
}

TEST_F(OfflineRewardTest, ALateVideoAddsNothingAndClosesNothing) {
    waitForMainScene();
    press(NoticeButton::CollectDouble);
    // Collecting settles the reward at the plain amount. The report that follows must neither add
    // the second share nor close the page of finished builds.
    press(NoticeButton::Collect);
    watchVideo();
    expectPaid(1);
    EXPECT_TRUE(reachableButton(NoticeButton::BuildsSeen));
}

TEST_F(OfflineRewardTest, QuittingAtTheNoticePaysThePlainReward) {
    waitForMainScene();
    restartGame();
    expectPaid(1);
    EXPECT_FALSE(shows(MainTag::ReturnNotice));
}

TEST_F(OfflineRewardTest, SurvivesAKillAfterAnyNewStamp) {
    waitForMainScene();
    // No video was asked for here, so the report must not double the reward, and the kill must not
    // lose it.
    driver.sendBytes(JavaMessage::VideoWatched);
    killAndRelaunch();
    expectPaid(1);
}

TEST_F(OfflineRewardTest, QuittingAtTheLogoKeepsTheRewardAndTheBuilds) {
    // The main scene has not been reached and no notice shown, yet the restart has to pay the
    // reward and still finish the vehicle.
    restartGame();
    expectPaid(1);
    driver.wait(2);
    EXPECT_EQ(game().carInfo.item, 9);
}

TEST_F(OfflineRewardTest, ShortAbsencesDoNotPayItAgain) {
    // One short absence falls at the logo and one while the notice is open; neither may pay the
    // waiting reward a second time.
    driver.leaveFor(5);
    waitForMainScene();
    driver.leaveFor(5);
    press(NoticeButton::Collect);
    expectSaved(1);
}

TEST_F(OfflineRewardTest, ASecondAbsenceAddsItsOwnReward) {
    waitForMainScene();
    driver.leaveFor(kAwaySeconds);
    waitForMainScene();
    // The second absence pays the first reward, though nobody collected it, and puts its own in
    // the notice. Both last equally long, so the total can be counted as two times the same gold.
    expectPaid(1);
    press(NoticeButton::Collect);
    expectSaved(2);
}

} // namespace
