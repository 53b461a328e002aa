/*
 * Sends the game the messages that the Java side sends and checks what reaches the state, the
 * screen and the disk. Lists and codes go straight to hNetworkMessage, while purchases, gifts,
 * sign-in and cloud restores go through the driver as they would from outside. saved() reads the
 * files rather than the running game, so a test sees whether a message was written out and not
 * merely counted in memory.
 */
#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "popups/hPopupManager.h"
#include "shell/hNetworkMessage.h"
#include "state/MainTags.h"
#include "state/TextIds.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;

class BridgeTest : public GameTest {
protected:
    static hNetworkMessage& bridge() { return *hNetworkMessage::getInstance(); }

    // What a program killed at this moment would find.
    std::string saved(const std::string& key, const char* file = kProgressFileName) {
        // Loads the file anew at each call. A missing file and a missing key both give an empty
        // string.
        const auto entries = engine::PropertyList::load(dataDirectory.file(file));
        return entries && entries->contains(key) ? *entries->find(key) : "";
    }

    void buy(int product) {
        driver.sendInt(JavaMessage::Purchased, product);
        driver.wait(0.1);
    }
};

TEST_F(BridgeTest, ListsOfAnyLengthAndOddMessagesDoNoHarm) {
    driver.launch();
    bridge().RiceiveInappList("a||c|");
    bridge().RiceiveInappList("");
    // The end of a list after its last bar is not a price, so the fourth text stays at `BUY`, and
    // the empty list changes nothing.
    EXPECT_THAT(std::span(bridge().priceTexts).first(4), ElementsAre("a", "", "c", "BUY"));
    // Fourteen prices for twelve places: 12 and 13 are dropped.
    bridge().RiceiveInappList("0|1|2|3|4|5|6|7|8|9|10|11|12|13");
    EXPECT_EQ(bridge().priceTexts.back(), "11");

    bridge().RiceiveAchievementList("0|0|0|0|0|0|0|0|0|0|0|0");
    bridge().RiceiveAchievementList("0|1|x");
    // The second list sets a flag for `0` and for the odd `x` and clears it for `1`; the seven it
    // does not mention end at 0.
    EXPECT_THAT(game().achievementFlags, ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0, 0));

    for (const int language : {-1, 16}) {
        // Starts from a valid language, so that an index out of range is seen to fall back to 0
        // rather than keep the 7.
        bridge().setLanguageCode(7);
        bridge().setLanguageCode(language);
        EXPECT_EQ(bridge().languageCode, 0);
    }

    driver.sendBytes(JavaMessage::SignInChanged, 1);
    for (const std::string_view bytes : {"", "p", "r", "?"})
        bridge().RiceiveGooglePlayMsg(bytes);
    EXPECT_TRUE(bridge().signedIn);
    EXPECT_EQ(saved("bSavedGame", kCloudFlagFileName), "");
}

TEST_F(BridgeTest, ANewLanguageReachesTheOpenPopups) {
    startGame();
    hPopupManager::getInstance()->setPopupLayer(_popupKind::ResourceSell, true);
    driver.wait(0.1);
    const auto sellAll = [] { return hGameData::getInstance()->getLocalizingName15(Text::SellAll); };
    // A copy, since sellAll() looks the text up in the current language at each call.
    const std::string english = sellAll();
    ASSERT_TRUE(showsText(english));

    bridge().setLanguageCode(toInt(Language::German));
    driver.wait(0.1);
    EXPECT_NE(sellAll(), english);
    EXPECT_TRUE(showsText(sellAll()));
    EXPECT_FALSE(showsText(english));
}

TEST_F(BridgeTest, AchievementsAndScoresGoOutOnlyWhileSignedInAndUntilDone) {
    driver.launch();
    const auto report = [this] {
        driver.calls();
        // The chests are done at 1000, so 1001 is not sent, and the miner goes out once in three
        // tries. The round played signed out must not mark them as done, or the second report
        // would be empty.
        for (const int chests : {10, 1000, 1001}) {
            bridge().setAchievementRecode(_achieveType::ChestsOpened, chests);
            bridge().setAchievementRecode(_achieveType::MinerHired);
        }
        // Too large for 32 bits, so a narrowed score would show.
        bridge().setLeaderBoardRecode(_leaderBoardList::Gold, 5'000'000'000);
        std::vector<engine::JavaArguments> sent;
        for (const engine::JavaCall& call : driver.calls())
            sent.push_back(call.args);
        return sent;
    };
    EXPECT_TRUE(report().empty());
    driver.sendBytes(JavaMessage::SignInChanged, 1);
    const std::vector<engine::JavaArguments> expected = {
        {78, 5, 10}, {78, 1, 0}, {78, 5, 1000}, {73, int64_t{5'000'000'000}}};
    EXPECT_EQ(report(), expected);
}

TEST_F(BridgeTest, OffersAreCreditedInOrderAndOpenTheShop) {
    startGame();
    buy(-1);
    buy(kProductCount);
    buy(5);
    // All 45000 come from product 5; the products just outside either end of the range add
    // nothing.
    EXPECT_EQ(game().ruby, 45000);
    EXPECT_TRUE(hPopupManager::getInstance()->popupStack.empty());

    buy(kProductFirstOffer);
    EXPECT_EQ(saved("eSaveKind_PackageOffer"), "6");
    buy(kProductSecondOffer);
    buy(kProductFirstOffer);
    EXPECT_EQ(saved("eSaveKind_PackageOffer"), "7");
    // The offers add 3600 to the earlier 45000. Three of them were bought, yet the shop is on the
    // stack once.
    EXPECT_EQ(saved("eSaveKind_Ruby"), "48600");
    EXPECT_EQ(saved("eSaveKind_BonusKey"), "700");
    EXPECT_THAT(hPopupManager::getInstance()->popupStack, ElementsAre(_popupKind::ShopPackage));
}

TEST_F(BridgeTest, APurchaseOrGiftIsSavedExactlyOnceWheneverItArrives) {
    startGame();
    int expected = 0;
    // Product 0 and the gift of 7 come to 907 rubies together, so a message lost or counted twice
    // shows in the sum: 907, 1814, 2721 and so on.
    const auto send = [&] {
        driver.sendInt(JavaMessage::Purchased, 0);
        driver.sendInt(JavaMessage::Gift, 7);
        expected += 907;
    };
    const auto expectSaved = [&](const char* moment) {
        EXPECT_EQ(saved("eSaveKind_Ruby"), std::to_string(expected)) << moment;
    };

    driver.restart();
    send();
    driver.wait(0.1);
    expectSaved("on the logo");
    waitForMainScene();

    // No time passes between the messages and the background, so going there must itself handle
    // what is waiting.
    send();
    driver.background();
    expectSaved("just before the background");
    send();
    expectSaved("in the background");
    driver.foreground();

    send();
    driver.wait(0.5);
    EXPECT_TRUE(shows(MainTag::GiftNotice));
    driver.leaveFor(600);
    expectSaved("with the gift's notice open");
    send();
    waitForMainScene();
    driver.back();
    driver.wait(1);
    expectSaved("during the transition");

    send();
    restartGame();
    expectSaved("just before the end");
}

TEST_F(BridgeTest, ACloudRestoreReplacesTheStateAndTheScreen) {
    startGame([](hGameControl& game) {
        game.ruby = 4321;
        setDepth(kPlanetVenus, 77);
        game.nowPlanetKind = kPlanetVenus;
    });
    const std::string cloud = engine::files().read(dataDirectory.file(kProgressFileName)).value();
    driver.close();
    std::filesystem::remove(dataDirectory.file(kProgressFileName));
    startGame();
    hPopupManager::getInstance()->setPopupLayer(_popupKind::Option, true);

    // Replaces the file under the running game. The message with 1 sets the cloud flag but leaves
    // the state in memory alone, hence 0 rubies; the one with 0 brings in the new state and
    // rebuilds the screen without the open popup.
    engine::files().write(dataDirectory.file(kProgressFileName), cloud);
    driver.sendBytes(JavaMessage::CloudRestored, 1);
    EXPECT_EQ(game().ruby, 0);
    EXPECT_EQ(saved("bSavedGame", kCloudFlagFileName), "1");

    driver.sendBytes(JavaMessage::CloudRestored, 0);
    waitForMainScene();
    EXPECT_EQ(game().nowPlanetKind, kPlanetVenus);
    EXPECT_TRUE(showsText("4,321"));
    EXPECT_TRUE(showsText("77"));
    EXPECT_TRUE(hPopupManager::getInstance()->popupStack.empty());
    EXPECT_TRUE(game().playGame);
}

} // namespace
