/*
 * Runs the panel of a vein that blocks the drill, from its start to its end by payment, by video
 * or on another planet. The tests begin with one vein on Earth, which is in view, and one on
 * Venus, so that they can tell an effect on the planet in view from one elsewhere. Rubies, the
 * mission counter, the panel and the music are the four things compared.
 */
#include "tests/mainscreen/HudTest.h"

#include "state/hEventManager.h"
#include "state/hMissionManager.h"

using testing::AnyOf;

namespace {

constexpr int64_t kFloor = 200;

class VeinPanelTest : public HudTest {
protected:
    // Fetched from the singleton at each call, so no reference is carried across a relaunch.
    static _veinInfo& vein(_planetKind planet) { return hEventManager::getInstance()->veinInfo[planet]; }
    static int endedVeins() { return hMissionManager::getInstance()->counter[MissionCounter::Veins]; }

    // The veins are in place before the scene is built, which is why the panel is up at once.
    void startWithVeins(int64_t rubies) {
        startGame([rubies](hGameControl& game) {
            game.ruby = rubies;
            for (const _planetKind planet : {kPlanetEarth, kPlanetVenus}) {
                setDepth(planet, kFloor);
                vein(planet) = {.veinKind = VeinKind::Ruby, .rubyReward = 77};
            }
        });
        ASSERT_TRUE(shows(MainTag::VeinPanel));
    }
};

TEST_F(VeinPanelTest, PayingEndsItOnceAndCountsForTheMission) {
    startWithVeins(1000);
    // Computed while the vein still exists: the price goes off and the reward of 77 comes on top.
    const int64_t expected = 1000 - hEventManager::getNeedRuby(VeinKind::Ruby) + vein(kPlanetEarth).rubyReward;
    ASSERT_TRUE(driver.tapButton({HudButton::VeinPay, "greens"}));
    EXPECT_FALSE(shows(MainTag::VeinPanel));
    EXPECT_NE(driver.audio().music, soundFile(Sound::VeinMusic));
    // The panel has gone, so the press goes straight to the handler. It must neither charge nor
    // pay again.
    hud().pressButton(HudButton::VeinPay);
    EXPECT_EQ(game().ruby, expected);

    killAndRelaunch();
    EXPECT_EQ(game().ruby, expected);
    EXPECT_EQ(endedVeins(), 1);
    // The paid vein also gives way to the next floor, 201, and that has to be in the saved game.
    EXPECT_EQ(game().getFloor(), kFloor + 1);
}

TEST_F(VeinPanelTest, TooFewRubiesOpenTheShop) {
    startWithVeins(1);
    ASSERT_TRUE(driver.tapButton({HudButton::VeinPay, "greens"}));
    EXPECT_EQ(popups().getNowPopup(), _popupKind::ShopRuby);
    EXPECT_EQ(game().ruby, 1);
    EXPECT_TRUE(shows(MainTag::VeinPanel));
}

TEST_F(VeinPanelTest, TheVideoTakesOffTheShareThatItsButtonShows) {
    startWithVeins(0);
    const int share = hEventManager::getADSubPer(VeinKind::Ruby);
    EXPECT_TRUE(showsExactly("-" + std::to_string(share) + "%"));
    offerVideo();
    // Read right before the tap, so that little else moves the percentage. The tolerance of 0.5
    // takes up what the running drill adds.
    const float before = game().getPercent();
    ASSERT_TRUE(driver.tapButton({HudButton::VeinVideo, "greens"}));
    finishVideo();
    EXPECT_NEAR(game().getPercent() - before, share, 0.5);
}

TEST_F(VeinPanelTest, AnEndOnAnotherPlanetLeavesThisPanelAlone) {
    startWithVeins(0);
    const int64_t reward = vein(kPlanetVenus).rubyReward;
    // With true the end pays the reward and counts for the mission. The rubies started at 0, so
    // the total is the reward alone.
    hud().removeVein(kPlanetVenus, true);
    EXPECT_EQ(game().ruby, reward);
    EXPECT_EQ(endedVeins(), 1);
    EXPECT_TRUE(shows(MainTag::VeinPanel));
    EXPECT_EQ(driver.audio().music, soundFile(Sound::VeinMusic));
    EXPECT_TRUE(reachableButton({HudButton::ScrollToDrill, "bottomarrow"}));
}

TEST_F(VeinPanelTest, MusicSwitchedBackOnIsTheDisturbances) {
    startWithVeins(0);
    popups().setPopupLayer(_popupKind::Option, true);
    // The button's picture names the present state: the tap on bgmon switches the music off, the
    // one on bgmoff switches it on again.
    ASSERT_TRUE(driver.tapButton("bgmon"));
    ASSERT_TRUE(driver.tapButton("bgmoff"));
    EXPECT_EQ(driver.audio().music, soundFile(Sound::VeinMusic));
}

TEST_F(VeinPanelTest, ItWaitsUnpaidWhileThePlayerIsElsewhere) {
    startWithVeins(0);
    // Venus is cleared first, or its own vein would bring up a panel and the vein's music there.
    hud().removeVein(kPlanetVenus, true);
    // Read after the vein on Venus has paid, so that only the journey could change it.
    const int64_t rubies = game().ruby;
    hud().planetMoveMent(kPlanetVenus);
    EXPECT_FALSE(shows(MainTag::VeinPanel));
    EXPECT_THAT(driver.audio().music, AnyOf(soundFile(Sound::MainThemeA), soundFile(Sound::MainThemeB)));
    offerVideo(); // reaches for the button of the panel that has gone
    hud().planetMoveMent(kPlanetEarth);
    EXPECT_TRUE(shows(MainTag::VeinPanel));
    EXPECT_EQ(driver.audio().music, soundFile(Sound::VeinMusic));
    EXPECT_EQ(game().ruby, rubies);
}

} // namespace
