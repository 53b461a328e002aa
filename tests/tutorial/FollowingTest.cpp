// The lessons as a newcomer meets them.
#include "tests/tutorial/LessonTest.h"

#include "mainscreen/tutorial/TutorialIds.h"
#include "mine/DrillLayer.h"
#include "mine/GravensoleGame.h"
#include "mine/HeadquarterLayer.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

GameUI& hud() {
    return *GravensoleGame::getInstance();
}

_popupKind topPopup() {
    return hPopupManager::getInstance()->getNowPopup();
}

// Rows of a list share one code, so a point counts if it lies on any button that carries the code.
bool liesOn(Vec2 point, Id code) {
    return std::ranges::any_of(findButtons(code),
                               [point](const ScreenNode& button) { return button.rect.contains(point); });
}

// Pairs the text of a step with the control it tells the player to touch. Steps whose text is not
// listed here go unchecked, so a new step that names a control needs an entry.
const std::map<Text, Id> kControlSpokenOf = {
    {Text::LessonOpenResources, HudButton::Car},   {Text::LessonSellSome, SlotCode::SellTenth},
    {Text::LessonSellAll, PopupButton::SellAll},   {Text::LessonLock, SlotCode::ToggleLock},
    {Text::LessonUnlock, SlotCode::ToggleLock},    {Text::LessonOpenUnits, HudButton::Unit},
    {Text::LessonTrainMiner, SlotCode::Train},     {Text::LessonOpenUnitsAgain, HudButton::Unit},
    {Text::LessonToolsTab, PopupButton::EquipTab}, {Text::LessonLevelTool, SlotCode::LevelUp},
    {Text::LessonBuyTool, SlotCode::Buy},          {Text::LessonMakeTool, SlotCode::Buy},
    {Text::LessonFinishTool, SlotCode::Finish},    {Text::LessonStorageFull, HudButton::Car},
    {Text::LessonVehicleTab, PopupButton::CarTab}, {Text::LessonOpenDrill, HudButton::Drill},
    {Text::LessonLevelDrill, SlotCode::LevelUp},   {Text::LessonBooster, DrillButton::RubyBooster},
    {Text::LessonMissions, HudButton::Mission},    {Text::LessonManagers, HudButton::Manager},
    {Text::LessonBuildings, HudButton::Build},     {Text::LessonNewPlanet, HudButton::PlanetList},
};

// The building that a lesson shows on its overlay, drawn by itself or as a button.
const Node* shownBuilding() {
    // Looks below each Prop node, from first child to first child, until it meets a Skeleton. The
    // depth is left open because a button wraps its picture in further nodes. The Prop node itself
    // is not tested, and a branch that ends without a Skeleton moves the search on to the next
    // one.
    for (const Node* prop : hud().tutorialTouchItem->children())
        if (prop->tag() == toInt(TutorialTag::Prop))
            for (const Node* node = prop; !node->children().empty(); node = node->children().front())
                if (dynamic_cast<const Skeleton*>(node->children().front().get()))
                    return node->children().front().get();
    return nullptr;
}

} // namespace

TEST_F(LessonTest, ANewGameGetsThroughTheFirstTenLessonsByTouchingWhatIsPointedAt) {
    startNewGame();
    const auto tenDone = [] { return std::count(game().tutorialDone.begin(), game().tutorialDone.end(), true) == 10; };
    // The floor limit ends the loop if a lesson fails to come; the check of tenDone after the loop
    // then reports it. In makeDue the deepest of the first ten lessons begins at 50, so 51 leaves
    // room for it.
    while (!tenDone() && game().getFloor() <= 51) {
        if (follower.isLessonRunning()) {
            // The callback runs at each step, so play has to be off throughout the lesson, not
            // just at its start.
            ASSERT_TRUE(follower.finishLesson([] { EXPECT_FALSE(game().isPlayGame()); }))
                << "stuck in lesson " << toInt(game().nowTutorialKind);
            continue;
        }
        // The prompt may come up between lessons and would otherwise cover the controls.
        if (shows(MainTag::ReviewPrompt))
            driver.back();
        // The first floors take their real time; an hour of deeper ones is cut short.
        if (game().getFloor() >= 3)
            game().deepInfo[kStartPlanet].hp = 1;
        // Remembered so that the wait ends on the next floor or on a lesson, whichever comes
        // first. Either one sends the loop round again.
        const int64_t floor = game().getFloor();
        ASSERT_TRUE(driver.waitUntil([&] { return game().getFloor() > floor || follower.isLessonRunning(); }, 120));
    }
    EXPECT_TRUE(tenDone());
    EXPECT_EQ(game().unitInfo[kStartPlanet][0].level, 1);
    EXPECT_EQ(game().equipInfo[kStartPlanet].item, 1);
    EXPECT_EQ(game().drillHeadInfo[kStartPlanet].nowLv, kMaxItemLevel);
    expectFreeToPlay();

    // Checks that the finished lessons were saved, not merely held in memory.
    restartGame();
    EXPECT_TRUE(tenDone());
    expectFreeToPlay();
}

TEST_F(LessonTest, EveryStepPointsAtTheControlItSpeaksOfAndEveryLessonLeavesItsPopupOpen) {
    using enum _popupKind;
    // Indexed by the number of the lesson: lesson 1 must leave Unit on top and lesson 6 no popup
    // at all. A lesson added or moved shifts the entries after it.
    constexpr std::array<_popupKind, kTutorialCount> kLeftOpen = {None,     Unit, Equip,      Car,         DrillHead,
                                                                  BonusBox, None, Mission,    Manager,     SpaceBuild,
                                                                  None,     None, AdvanceLab, Purification};
    std::size_t controlsSeen = 0;
    for (int lesson = 0; lesson < kTutorialCount; ++lesson) {
        SCOPED_TRACE(lesson);
        ASSERT_NO_FATAL_FAILURE(startLesson(Lesson{lesson}));
        ASSERT_TRUE(follower.finishLesson([&] {
            driver.wait(0.5); // popups slide in
            // A long translation is shrunk to fit its bubble; below 24 it counts as too small to
            // read.
            EXPECT_GE(hud().tutorialSpeechLabel->fittedFontSize(), 24) << hud().tutorialSpeechText;
            for (const auto& [text, control] : kControlSpokenOf) {
                // Steps are recognised by the words on screen, so this holds in whatever language
                // the test runs.
                if (localized(text) != hud().tutorialSpeechText)
                    continue;
                ++controlsSeen;
                // A step that points at nothing is tested as the point (0, 0), which fails the
                // check instead of reading an empty optional.
                EXPECT_TRUE(liesOn(follower.pointedAt().value_or(Vec2{}), control)) << localized(text);
            }
        }));
        EXPECT_TRUE(game().tutorialDone[lesson]);
        EXPECT_EQ(topPopup(), kLeftOpen[lesson]);
        expectFreeToPlay();
    }
    // Without this count, a listed text that no lesson shows any more would go unnoticed, because
    // the check above would simply not run for it.
    EXPECT_EQ(controlsSeen, kControlSpokenOf.size());
}

TEST_F(LessonTest, TheBuildingsThatLessonsShowStandWhereTheSurfaceHasThem) {
    using enum _buildingKind;
    // Each of these lessons shows a building on its overlay that also stands on the surface. The
    // two are drawn by different nodes, so their places can drift apart when one layout changes.
    for (const auto& [lesson, building] : {std::pair{Lesson::KeyExchange, SpaceCenter},
                                           {Lesson::Shuttle, Launcher},
                                           {Lesson::AdvanceLab, AdvanceLab},
                                           {Lesson::Refinery, Refinery}}) {
        SCOPED_TRACE(toInt(lesson));
        ASSERT_NO_FATAL_FAILURE(startLesson(lesson));
        ASSERT_TRUE(follower.awaitStep());
        const Node* shown = shownBuilding();
        ASSERT_TRUE(shown);
        // Copied as a value while the step is up, because the overlay's node is not to be relied
        // on once the lesson is over.
        const Vec2 lessonPlace = shown->worldPosition();
        ASSERT_TRUE(follower.finishLesson());
        // The lesson may leave a popup open. It is closed and given a second to go before the
        // surface is measured.
        hPopupManager::getInstance()->closeAllPopup();
        driver.wait(1);
        const Node* standing = GravensoleGame::getInstance()->headquarters()->topBackground->getChildByTag(building);
        ASSERT_TRUE(standing);
        EXPECT_NEAR(lessonPlace.x, standing->worldPosition().x, 1);
        EXPECT_NEAR(lessonPlace.y, standing->worldPosition().y, 1);
    }
}

TEST_F(LessonTest, TheSellingLessonSellsATenthAndThenTheRest) {
    // The row starts out locked, so the lesson has to cope with a player who locked it before
    // being taught how. This runs after makeDue, which has put 30 of the resource in store.
    startLesson(Lesson::Selling, [](hGameControl& game) { game.sellLock[0] = true; });
    const auto followOne = [this] { ASSERT_TRUE(follower.awaitStep() && follower.followStep()); };
    followOne();
    // Read after the first step, so that only the two sales are measured. A tenth of the 30 is 3,
    // which leaves 27; the last step sells those and leaves 0.
    const double stored = game().resourceNum[0];
    const int64_t coin = game().coin;
    followOne();
    EXPECT_DOUBLE_EQ(game().resourceNum[0], stored - 3);
    EXPECT_GT(game().coin, coin);
    followOne();
    EXPECT_EQ(game().resourceNum[0], 0);
}

TEST_F(LessonTest, TheToolLessonHandsOutWhatItAsksThePlayerToSpend) {
    // Some of his own, so that a price above the gift would show in what he has left.
    startLesson(Lesson::EquipAndElevator, [](hGameControl& game) {
        game.ruby = 7;
        std::fill_n(game.resourceNum.begin(), 3, 50);
    });
    // A copy of the whole state, against which the later amounts are compared.
    const PlayerState before = game();
    int toolSteps = 0;
    ASSERT_TRUE(follower.finishLesson([&] {
        if (hud().tutorialSpeechText == localized(Text::LessonBuyTool)) {
            ++toolSteps;
            // The coins at this step may differ by at most 150 from those at the start. A larger
            // gap would mean that the gift and the spending up to here do not balance.
            EXPECT_NEAR(static_cast<double>(game().coin - before.coin), 0, 150);
        }
    }));
    // Also proves that the comparison of coins inside the callback has run at all.
    EXPECT_EQ(toolSteps, 1) << "the lesson asks once to buy the tool";
    EXPECT_EQ(game().equipInfo[kStartPlanet].item, 1);
    // The 50 of each of three resources and the 7 rubies must come back untouched: what the lesson
    // gives equals what it makes the player spend.
    EXPECT_EQ(game().resourceNum, before.resourceNum);
    EXPECT_EQ(game().ruby, before.ruby);
}

TEST_F(LessonTest, TheBoosterLessonsSampleIsFreeAndMayBeDeclined) {
    startLesson(Lesson::Booster);
    ASSERT_TRUE(follower.finishLesson());
    // The player ends with the ruby booster and 0 rubies, so the sample was not charged for.
    EXPECT_EQ(game().boosterKind[kStartPlanet], BoosterKind::RubyX4);
    EXPECT_EQ(game().ruby, 0);

    // Begins again from empty saves, so the booster from the first half does not carry over.
    startLesson(Lesson::Booster);
    ASSERT_TRUE(follower.awaitStep());
    EXPECT_FALSE(driver.tapButton(DrillButton::VideoBooster)) << "no video is ready";
    // A tap away from the booster buttons turns the sample down, and the lesson must still end.
    driver.tap({360, 900});
    EXPECT_EQ(game().boosterKind[kStartPlanet], BoosterKind::None);
    expectFreeToPlay();
}

TEST_F(LessonTest, TheBoosterLessonsVideoPaysAfterItsSampleHasGone) {
    startGame([](hGameControl& game) {
        game.tutorialDone[Lesson::Booster] = false;
        // One floor short of the lesson, which begins when the floor with 1 hp left gives way.
        setDepth(kStartPlanet, 19);
    });
    // Announces a video, without which the button does not answer, as the test before this one
    // shows.
    driver.sendBytes(JavaMessage::VideoReady);
    game().deepInfo[kStartPlanet].hp = 1;
    ASSERT_TRUE(driver.waitUntil(follower.isLessonRunning) && follower.awaitStep());
    ASSERT_TRUE(driver.tapButton(DrillButton::VideoBooster));
    // The absence falls between the tap and the news that the video was watched. It is long enough
    // for the free sample to run out, so the reward must not depend on the lesson or its sample
    // still being there.
    driver.leaveFor(90);
    driver.sendBytes(JavaMessage::VideoWatched);
    expectFreeToPlay();
    EXPECT_EQ(game().boosterKind[kStartPlanet], BoosterKind::VideoX2);
}

TEST_F(LessonTest, ATapFirstCompletesTheSpeechAndNothingButTheFocusMovesAFocusedStepOn) {
    startLesson(Lesson::EquipAndElevator);
    const std::string first = localized(Text::LessonOpenUnitsAgain);
    ASSERT_TRUE(driver.waitUntil([] { return hud().tutorialSpeechLabel != nullptr; }));
    // Shows that the text is still being typed, otherwise the next tap would prove nothing.
    EXPECT_NE(hud().tutorialSpeechLabel->text(), first);
    // Even a tap on the focus itself only completes the text while it is being typed; the step
    // stays where it is.
    driver.tap(*follower.pointedAt());
    EXPECT_EQ(hud().tutorialSpeechLabel->text(), first);

    // The middle of the screen, a real button outside the focus, and a point near the corner of
    // the 720 by 1280 screen. The text must stay the same after all three.
    for (const Vec2 elsewhere : {kScreen.centre(), hud().missionButton->worldBounds().centre(), Vec2{684, 1244}})
        driver.tap(elsewhere);
    // The back key must neither skip the step nor open the dialog for quitting from behind the
    // lesson.
    driver.back();
    driver.wait(1);
    EXPECT_EQ(hud().tutorialSpeechLabel->text(), first);
    EXPECT_EQ(topPopup(), _popupKind::None);
    EXPECT_FALSE(shows(MainTag::QuitDialog));
}

TEST_F(LessonTest, TheTypewriterNeverShowsHalfOfAThaiOrHindiLetter) {
    startLesson(Lesson::Intro);
    ASSERT_TRUE(follower.awaitStep());
    hud().tutorialSpeechText = "ที่ड्रिल";
    hud().setTutorial_Speech(256, 24);
    // The text has eight code points: three make up the Thai letter with its marks, the next four
    // the first Hindi cluster, and the last one stands alone. The typewriter counts one code point
    // at a time but shows the whole cluster it has reached, hence the same text three times, then
    // four times, then once.
    for (const char* shown : {"ที่", "ที่", "ที่", "ที่ड्रि", "ที่ड्रि", "ที่ड्रि", "ที่ड्रि", "ที่ड्रिल"}) {
        EXPECT_EQ(hud().tutorialSpeechLabel->text(), shown);
        driver.wait(0.01, 0.01);
    }
}

TEST_F(LessonTest, TheTypewriterStepsByWholeCharactersOfAnyWidth) {
    startLesson(Lesson::Intro);
    ASSERT_TRUE(follower.awaitStep());
    hud().tutorialSpeechText = "aé光𐍈z";
    hud().setTutorial_Speech(256, 24);
    // The characters take from one to four bytes in UTF-8, yet each tick adds exactly one. A step
    // counted in bytes would cut one in half. The first is there before any time has passed.
    for (const char* shown : {"a", "aé", "aé光", "aé光𐍈", "aé光𐍈z"}) {
        EXPECT_EQ(hud().tutorialSpeechLabel->text(), shown);
        driver.wait(0.01, 0.01);
    }
    // With the last character shown, the speech has to report that it is complete.
    EXPECT_TRUE(hud().endTutorial_Speech());
}
