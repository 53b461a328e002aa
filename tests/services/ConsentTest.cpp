/*
 * Starts the whole game against a local server and checks when the consent screen comes up and
 * what is kept of the player's answer. start() relaunches the game after a given absence and gives
 * the scene it lands in; agree() then passes the screen, so a test reads as a row of starts. Once
 * consent is given, a start does not wait for the policy check, so a changed policy shows one
 * start later. The last two tests use the plain fixture for the privacy form and the cross
 * promotion.
 */
#include "engine/platform/KeyValueStore.h"
#include "mainscreen/HudIds.h"
#include "popups/hPopupManager.h"
#include "services/AgreeLayer.h"
#include "services/Services.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"

#include <algorithm>

namespace {

constexpr const char* kPolicyPath = "/policy_ver_check/policy.json";
constexpr double kDay = 86400;

class Consent : public GameTest {
protected:
    Consent() {
        // The first host answers the policy check; the second is the base of the links on the
        // consent screen.
        driver.options().hosts = {server.url(), "https://terms.example", ""};
        driver.java().answer("agm_getLanguage", "KO-kr");
        // Text follows the closing brace, and the three-day interval must be read all the same.
        server.serve(kPolicyPath, R"({"version": 1, "chkday": 3} // as of today)");
    }

    // Gives the first scene, once the server has answered.
    std::string start(double secondsAway = 0) {
        driver.restart(secondsAway);
        driver.wait(0.1);
        EXPECT_TRUE(driver.settle());
        return driver.sceneName();
    }

    void agree() {
        for (const AgreeButton button : {AgreeButton::TermsBox, AgreeButton::PrivacyBox, AgreeButton::Ok})
            ASSERT_TRUE(driver.tapButton(button));
        driver.wait(0.1);
    }

    LoopbackServer server;
};

// The days add up from the consent: 2 are fewer than the interval of 3, so no request goes out,
// and 1 more makes the check due. That start still shows the intro, as the answer comes too late
// for it; the next one asks about version 2.
TEST_F(Consent, IsAskedOnceAndAgainAfterThePolicyChanges) {
    ASSERT_EQ(start(), "AgreeLayer");
    agree();
    EXPECT_EQ(driver.sceneName(), "IntroScene");

    server.serve(kPolicyPath, R"({"version": 2})");
    EXPECT_EQ(start(2 * kDay), "IntroScene");
    EXPECT_EQ(server.requestedPaths().size(), 1u) << "not due before the third day";
    EXPECT_EQ(start(kDay), "IntroScene") << "the check runs in the background";
    ASSERT_EQ(start(), "AgreeLayer");
    agree();
    EXPECT_EQ(start(30 * kDay), "IntroScene");
    EXPECT_EQ(start(), "IntroScene");
}

TEST_F(Consent, NeedsBothTicksAndTheBackKeyLeavesWithoutIt) {
    start();
    // Terms is tapped twice and so ends unticked; with privacy alone ticked, OK must not take a
    // tap.
    for (const AgreeButton box : {AgreeButton::TermsBox, AgreeButton::PrivacyBox, AgreeButton::TermsBox})
        driver.tapButton(box);
    EXPECT_FALSE(driver.tapButton(AgreeButton::Ok));
    driver.back();
    driver.wait(0.1);
    EXPECT_FALSE(driver.isRunning());
    EXPECT_EQ(start(), "AgreeLayer");
}

TEST_F(Consent, OtherLanguagesAreNotAsked) {
    // A single letter is too short for a language code and must not pass for Korean.
    driver.java().answer("agm_getLanguage", "k");
    EXPECT_EQ(start(), "IntroScene");
    EXPECT_TRUE(server.requestedPaths().empty());
}

TEST_F(Consent, LinksCarryTheEscapedPackageAndNeedAHost) {
    driver.java().answer("agm_getPackage", "a.b&os=x");
    start();
    // Drops the calls made while starting, so that the link's call is the only one left to count.
    driver.calls();
    driver.tapButton(AgreeButton::PrivacyLink);
    const auto calls = driver.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)),
              "https://terms.example/personal?game=a.b%26os%3Dx&lang=ko&os=aos");

    driver.options().hosts = {};
    start();
    driver.calls();
    driver.tapButton(AgreeButton::TermsLink);
    EXPECT_TRUE(driver.calls().empty());
}

TEST_F(Consent, ABadAnswerNeverWithdrawsTheConsent) {
    start();
    agree();
    for (const std::string& body : {std::string("[2]"), std::string(R"({"version": "2"})"),
                                    std::string(R"({"version": 1e99})"), std::string(100000, '['), std::string()}) {
        server.serve(kPolicyPath, body);
        EXPECT_EQ(start(10 * kDay), "IntroScene");
    }
    server.serveEndlessBody(kPolicyPath);
    start();
    // The body alone would be a valid new version; the status 500 must be enough to make it a
    // failed answer.
    server.serve(kPolicyPath, R"({"version": 2})", 500);
    start();
    // One request from the first start, five from the loop and one each from the endless body and
    // the status 500 make 8. The last two of these starts let no time pass, so they show that a
    // failure does not begin a new interval.
    EXPECT_EQ(server.requestedPaths().size(), 8u) << "a failed check is made again at each start";
    EXPECT_EQ(start(), "IntroScene");
}

// Stored, a version or an interval of 0 would mean no consent, and the screen would return at every start.
TEST_F(Consent, AnAnswerWithoutAUsableVersionOrIntervalIsAFailedOne) {
    for (const char* body :
         {R"({"chkday": 3})", R"({"version": null})", R"({"version": 0})", R"({"version": -20230101})",
          R"({"version": 2.5})", R"({"version": 3000000000})", R"({"version": 2, "chkday": 0})",
          R"({"version": 2, "chkday": -7})", R"({"version": 2, "chkday": 1.5})"}) {
        SCOPED_TRACE(body);
        // Takes back the consent of the round before, so that each body meets a player who has not
        // agreed.
        engine::keyValueStore().setInt("POLICY_VER", 0);
        engine::keyValueStore().flush();
        server.serve(kPolicyPath, body);
        ASSERT_EQ(start(), "AgreeLayer");
        agree();
        EXPECT_EQ(engine::keyValueStore().getInt("POLICY_VER"), 20220101) << "agreed as if no answer had come";
        EXPECT_EQ(engine::keyValueStore().getInt("CDN_CHKDAY"), 7);
        // Ten days exceed the default interval of 7, so the same bad body is fetched again, now
        // behind a consent already given.
        EXPECT_EQ(start(10 * kDay), "IntroScene");
        EXPECT_EQ(start(), "IntroScene") << "the check in the background withdrew nothing";
    }
    server.serve(kPolicyPath, R"({"version": 20230101.0, "chkday": 3})");
    EXPECT_EQ(start(10 * kDay), "IntroScene");
    EXPECT_EQ(start(), "AgreeLayer") << "a whole number is usable in either form";
}

TEST_F(Consent, ASilentServerDoesNotHoldUpTheStart) {
    server.neverAnswer(kPolicyPath);
    // launch() is used here because start() expects the game to settle, which a request left open
    // would prevent.
    driver.launch();
    driver.wait(0.1);
    agree();
    waitForMainScene();
    EXPECT_EQ(engine::keyValueStore().getInt("POLICY_VER"), 20220101);
}

TEST_F(Consent, ThePrivacyWaitLastsUntilTheJavaSideEndsIt) {
    driver.java().answer("consentRequest", "false");
    driver.java().answer("getConsentProcessEnd", "false");
    start();
    agree();
    driver.back();
    driver.wait(60);
    EXPECT_EQ(driver.sceneName(), "GdprScene");
    driver.java().answer("getConsentProcessEnd", "true");
    // Nothing is pressed here: the scene has to notice the Java side's changed answer by itself,
    // within 0.6 seconds.
    driver.wait(0.6);
    EXPECT_EQ(driver.sceneName(), "IntroScene");
}

TEST_F(GameTest, EachPressOfPrivacyOptionsOpensTheJavaFormOnce) {
    const ButtonQuery options{HudButton::Options, "game_btn_option"};
    startGame();
    ASSERT_TRUE(driver.tapButton(options));
    driver.wait(0.5);
    EXPECT_FALSE(driver.tapButton("option_btn_gdpr")) << "only where privacy options apply";

    driver.java().answer("getConsentOn", "true");
    restartGame();
    // Two presses, since the form must open again after it was closed. The record is emptied
    // before each, so calls made while opening the options are not counted.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(driver.tapButton(options));
        driver.wait(0.5);
        driver.calls();
        ASSERT_TRUE(driver.tapButton("option_btn_gdpr"));
        driver.wait(0.2);
        const std::vector<engine::JavaCall> calls = driver.calls();
        const auto count = [&calls](const std::string& method, const engine::JavaArguments& args) {
            return std::ranges::count_if(
                calls, [&](const engine::JavaCall& call) { return call.method == method && call.args == args; });
        };
        EXPECT_EQ(count("showPrivacyOptions", {}), 1);
        EXPECT_EQ(count("doJniMessage", {toInt(JavaRequest::DialogClosed), 0, 0}), 1);
        EXPECT_EQ(hPopupManager::getInstance()->getNowPopup(), _popupKind::None);
    }
}

TEST_F(GameTest, CrossPromotionCountsEachRunOnce) {
    driver.java().answer("cross_getCountry", "KR");
    for (int run = 0; run < 2; ++run) {
        driver.restart();
        // The second call within a run must add nothing: two runs of two calls give 2, not 4. The
        // last restart makes no such call, so the count read there has outlived its run.
        nativeCrossSet();
        nativeCrossSet();
    }
    driver.restart();
    EXPECT_EQ(engine::keyValueStore().getInt("CDN_CROSS_PLCNT"), 2);
    EXPECT_EQ(engine::keyValueStore().getString("CDN_CROSS_COUNTRY"), "KR");
    EXPECT_EQ(engine::keyValueStore().getString("CDN_CROSS_LANG", "unset"), "");
}

} // namespace
