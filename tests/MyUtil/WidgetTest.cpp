/*
 * These tests launch the game, swap in an empty scene and put one widget at a time into it. Touch
 * tests drive the finger through the driver and compare a shared log of callbacks, so the order of
 * events is checked along with their number. The others read sizes, texts and picture names
 * straight from the widgets.
 */
#include "MyUtil/MYGauge.h"
#include "MyUtil/MYMenu.h"
#include "MyUtil/ScreenKit.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kSpot{360, 500};

// An empty scene in the running game.
class Widgets : public GameTest {
protected:
    Widgets() {
        // Set before the launch; the language picture test below relies on it.
        driver.options().language = toInt(Language::Russian);
        driver.launch();
        director().replaceScene(make<Scene>());
        driver.wait(0.1);
    }

    static Node* scene() { return director().runningScene(); }

    MenuItem* makeNotingButton() {
        MenuItem* button = makeTapArea({200, 200}, 0);
        button->setCallback([this](MenuItem*) { noted += "press "; });
        return button;
    }

    // The button and the end callback write to the same string, which shows which of them ran
    // first.
    MYMenu* addHoldMenu() {
        MYMenu* menu = addAt(scene(), MYMenu::createWithItem(makeNotingButton()), kSpot);
        menu->settouchCallback([this](MYMenu*) { ++repeats; });
        menu->settouchCallback_End([this](MYMenu*) { noted += "end "; });
        return menu;
    }

    std::string noted;
    int repeats = 0;
};

TEST_F(Widgets, AHoldRepeatsAfterHalfASecondAndEndsBeforeThePress) {
    addHoldMenu();
    // Too short to repeat, yet its release still notes an end and a press, the first pair in the
    // final log.
    driver.hold(kSpot, 0.45);
    EXPECT_EQ(repeats, 0);
    driver.hold(kSpot, 1.5);
    // Of the 1.5 seconds one is left after the delay, so this is a rate of about 32 a second.
    EXPECT_NEAR(repeats, 32, 2);
    EXPECT_EQ(noted, "end press end press ");
}

TEST_F(Widgets, ARepeatingHoldFollowsTheFingerUntilItIsStopped) {
    MYMenu* menu = addHoldMenu();
    director().touchBegan(kSpot);
    driver.wait(0.6);
    // Far off the button. About 0.1 s of repeating lies before this move, some 3 calls, so more
    // than 12 can only come from repeats that went on after it.
    director().touchMoved({0, 0});
    driver.wait(0.4);
    EXPECT_GT(repeats, 12);
    menu->unSelect();
    const int before = repeats;
    driver.wait(1);
    EXPECT_EQ(repeats, before);
    driver.background();
    // One end in all: stopping and then cancelling does not report it twice.
    EXPECT_EQ(noted, "end ") << "a cancelled touch presses nothing";
}

TEST_F(Widgets, AScrollMenuTakesOnlyShortTouchesInsideItsBand) {
    addScrollButton(scene(), makeNotingButton(), kSpot, {450, 1280});
    // A way of 31 is too long in either direction, while the 30 further down still counts as a
    // tap.
    driver.drag(kSpot, kSpot + Vec2{0, -31}, 0.1);
    driver.drag(kSpot, kSpot + Vec2{31, 0}, 0.1);
    // One point below the band, which starts at 450.
    driver.tap({360, 449});
    EXPECT_EQ(noted, "");
    driver.drag(kSpot, kSpot + Vec2{0, -30}, 0.1);
    EXPECT_EQ(noted, "press ");
}

TEST_F(Widgets, DigitsAdvanceByTheirPicturesAndAGapForAnUnknownCharacter) {
    const float width = pictureSize("num/snum_7.webp").width;
    auto* label = addDigits(scene(), Digits::Small, "7?7", kSpot, {.anchor = kAnchorRight, .spacing = -2});
    // The spacing of -2 applies to both digits, the last one included, and the unknown character
    // adds a flat 5. Digits 20 wide would give 2 * 18 + 5 = 41.
    EXPECT_EQ(label->textSize().width, 2 * (width - 2) + 5);
    EXPECT_EQ(label->textBoundsOnScreen().right(), kSpot.x);
    label->setString("");
    EXPECT_EQ(label->textSize(), Size{});
}

TEST_F(Widgets, DigitsTakeTheirPicturesFromTheMapInOrder) {
    const float small = pictureSize("num/snum_1.webp").width;
    const float large = pictureSize("num/num_1.webp").width;
    // With equal widths a mix-up of the two pictures would go unnoticed.
    ASSERT_NE(small, large);
    // The map is longer than the pictures: a character past them draws nothing and takes no room.
    auto* label = MYLabelPerChar::create("b", {"num/snum_1.webp", "num/num_1.webp"}, "abc", kAnchorBottomLeft);
    EXPECT_EQ(label->textSize().width, large);
    label->setString("acb?a");
    // In turn: a is small, c is in the map but has no picture and adds 0, b is large, the unlisted
    // question mark adds 5, and a is small again.
    EXPECT_EQ(label->textSize().width, small + large + 5 + small);
}

TEST_F(Widgets, AGaugeShowsTimeLeft) {
    // 3725 seconds are 62 minutes and 5 seconds, or 1 hour, 2 minutes and 5 seconds. Without hours
    // the minutes run past 59 instead of wrapping.
    const struct {
        float maximum;
        int seconds;
        bool withHours;
        float percent;
        const char* text;
    } cases[] = {{7450, 3725, false, 50, "62m05s"},
                 {7450, 3725, true, 50, "01h 02m 05s"},
                 {100, 50, false, 50, "00m50s"},
                 {100, 59, false, 59, "00m59s"},
                 {7200, 3600, true, 50, "01h 00m 00s"}};
    for (const auto& each : cases) {
        auto* gauge = MYGauge::createwithFileName("game/event/event_img_disturbgaugebg.webp",
                                                  "game/event/event_img_disturbgauge.webp", each.maximum, true);
        gauge->setEnableTimer(true, Align::Centre);
        gauge->setSecPercentage(each.seconds, each.withHours);
        EXPECT_FLOAT_EQ(gauge->bar->percentage(), each.percent) << each.text;
        EXPECT_EQ(gauge->gaugeTimerLabel->getString(), each.text);
    }
}

TEST_F(Widgets, ALabelShrinksJustEnoughAndNeverToNothing) {
    Label* label = makeLabel("A rather long caption", {.fitWidth = 120});
    // The lower bound catches a label that shrinks more than it has to.
    EXPECT_THAT(label->width(), testing::AllOf(testing::Lt(120), testing::Gt(110)));
    LabelHelper::CheckFontSize(label, -1);
    // A negative width cannot be met, so the font size stops at its floor.
    EXPECT_EQ(label->fontSize(), 1.5f);
}

TEST_F(Widgets, ALanguagePictureFallsBackToEnglish) {
    // A file of this name exists among the digits, so the suffix of the fixture's language is
    // kept; for a name without any file it becomes 0.
    EXPECT_EQ(languagePicture("num/snum"), "num/snum_5.webp");
    EXPECT_EQ(languagePicture("no/such"), "no/such_0.webp");
}

} // namespace
