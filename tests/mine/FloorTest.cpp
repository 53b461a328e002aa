/*
 * Drives the floors of the mine on a live scene: drill, miners, storage, events, boosters,
 * scrolling and the return after an absence. Most tests start at depth 25 with the drill in view
 * and a floor that holds until breakFloor(), then tap points worked out from the floor cells.
 * Changes made directly to the game's numbers reach the scene only as time passes, hence the short
 * waits. Changes to the tables behind the floors need reloadFloorTable() to be seen.
 */
#include "mine/DrillLayer.h"
#include "mine/TunnelLayer.h"
#include "popups/NoticeLayer.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "tests/mine/MineFixture.h"

namespace {

using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class FloorTest : public MineFixture {
protected:
    static constexpr int kDepth = 25;
    static constexpr int kShownFloor = kDepth - 1; // in the middle of the screen when the drill is in view

    // Scrolls down with the button a player would use. Afterwards floors 24 and 25 and the drill's
    // cell, 26, are in view.
    void startAtTheDrill(const Arrange& arrange = {}) {
        startAtDepth(kDepth, arrange);
        ASSERT_TRUE(driver.tapButton({HudButton::ScrollToDrill, "arrow"}));
    }

    // Turns a share of the floor's size into a point on screen. The floor has to be in view. The
    // default x falls on the miners, 0.925 on the elevator.
    static Vec2 pointOn(int floor, float x = 0.5f) { return mine().shownFloor(floor)->toWorld(kFloorSize.at(x, 0.4f)); }
    // One entry for each visible miner, so the size tells how many there are and the entries what
    // they are doing.
    static std::vector<std::string> minersOn(int floor) {
        return animationsOf("spine/character", mine().shownFloor(floor));
    }
    static int counted(MissionCounter counter) { return hMissionManager::getInstance()->counter[counter]; }

    static bool showsDamage() { return mine().shownDrill()->hasChild(DrillTag::Damage); }
};

TEST_F(FloorTest, TheDrillBoresOnWhileTheViewStaysOnTheSameFloors) {
    startAtTheDrill();
    driver.wait(1);
    EXPECT_TRUE(showsDamage());
    // The same floor must stay at the same place on screen although the drill moves down one cell.
    const Vec2 before = pointOn(kDepth);

    breakFloor();
    EXPECT_EQ(pointOn(kDepth), before);
    EXPECT_THAT(animationsOf("spine/floor"), SizeIs(1));
    EXPECT_THAT(minersOn(kDepth + 1), SizeIs(kUnitSlotCount));
    // The drill's cell lies one below the current floor: 26 at depth 25, and 27 after the break.
    EXPECT_EQ(mine().shownFloor(kDepth + 2)->drillLayer.get(), mine().shownDrill());
    driver.wait(2);
    EXPECT_THAT(animationsOf("spine/floor"), IsEmpty());
    EXPECT_TRUE(showsDamage());
    // Exactly one listener shows that the move to the new cell has not left the old registration
    // behind.
    EXPECT_THAT(game().drillHitListeners, SizeIs(1));

    ASSERT_TRUE(driver.tapButton({HudButton::ScrollToSurface, "arrow"}));
    driver.wait(1);
    EXPECT_EQ(mine().surfaceCell->position().y, 1280 - 858);
    // Once the drill is out of view, its cell has to have taken its listener with it.
    EXPECT_THAT(game().drillHitListeners, IsEmpty());
}

TEST_F(FloorTest, TheRockChangesWithTheDeepestMineralAndAVeinTakesItsPlace) {
    startAtTheDrill();
    // Levelled for all minerals first, so that mineral 5 alone decides where the rock changes:
    // floor 24 keeps tile 0, floor 25 takes the tile of mineral 5.
    for (_resourceInfo& resource : hGameData::getInstance()->resourceInfo)
        resource.firstFloor[kStartPlanet] = 0;
    hGameData::getInstance()->resourceInfo[5].firstFloor[kStartPlanet] = kDepth;
    events().veinInfo[kStartPlanet] = {.veinKind = VeinKind::Ruby, .downSpeed = 0.1f, .rubyReward = 30};
    mine().createVein(kStartPlanet);
    // The cells in view were built from the old table and would go on showing it.
    mine().reloadFloorTable();
    EXPECT_EQ(mine().shownFloor(kDepth - 1)->landTile, 0);
    EXPECT_EQ(mine().shownFloor(kDepth)->landTile, hGameData::getLandTile(5));
    EXPECT_TRUE(showsPicture("veinbg1"));

    breakFloor();
    EXPECT_FALSE(showsPicture("veinbg"));
    // The break ends the vein as well, and the drill must be back in the place its picture had
    // taken.
    EXPECT_NE(mine().shownDrill(), nullptr);
}

TEST_F(FloorTest, TheFirstTwoFloorsLeaveAMineralAndCertainDepthsAskForAReview) {
    // Takes away the miners the fixture has hired, as their work would add to the count. The two
    // breaks together must give exactly one of mineral 0.
    startAtDepth(1, [](hGameControl& game) { game.unitInfo[kStartPlanet].fill({}); });
    const double before = game().resourceNum[0];
    breakFloor();
    breakFloor();
    EXPECT_EQ(game().resourceNum[0], before + 1);

    // The fixture sets this to 1 to keep the prompt out of the other tests; at 0 it may come up.
    game().reviewCount = 0;
    game().setFloorInfo(kStartPlanet, 42);
    // An empty node under the mini game's tag is enough to pass for an open mini game. The break
    // of floor 42 then asks nothing, and the next one, at 43, does.
    mine().addChild(engine::make<engine::Node>(), 0, MainTag::MiniGame);
    breakFloor();
    EXPECT_FALSE(shows(MainTag::ReviewPrompt));
    mine().removeChildByTag(MainTag::MiniGame);
    breakFloor();
    EXPECT_TRUE(shows(MainTag::ReviewPrompt));
}

TEST_F(FloorTest, ATapOpensThePopupOfWhatIsTappedAndADragOpensNone) {
    startAtTheDrill();
    const std::pair<Vec2, _popupKind> taps[] = {{pointOn(kShownFloor), _popupKind::Unit},
                                                {pointOn(kShownFloor, 0.925f), _popupKind::Elevator},
                                                {pointOn(kDepth + 1), _popupKind::DrillHead},
                                                {{640, 980}, _popupKind::ResourceSell}};
    for (const auto& [point, popup] : taps) {
        driver.tap(point);
        EXPECT_EQ(topPopup(), popup);
        // Closes the popup, which would otherwise catch the next tap.
        driver.back();
    }
    // The finger moves by 100 and the table must follow by more than 90, which leaves a little for
    // the start of the drag.
    driver.drag({360, 800}, {360, 700}, 0.5);
    EXPECT_LT(mine().floorTable->contentOffset(), -90);
    EXPECT_EQ(topPopup(), _popupKind::None);
}

// The list keeps its rows while they are scrolled out of view, and goes on counting in them.
TEST_F(FloorTest, TheResourceListCountsInRowsThatHaveScrolledAway) {
    startAtTheDrill();
    // Searches again at each call, because scrolling changes which rows are in view.
    const auto rows = [] { return findButtons("resourceinfobg"); };
    const Vec2 top = rows().front().rect.centre();
    const auto scrollList = [&](float by) {
        // Starts from the same point each time, which lies in the list whatever its rows have
        // moved to. The second after it lets the list come to rest.
        driver.drag(top, top + Vec2{0, by}, 0.3);
        driver.wait(1);
    };
    scrollList(900);
    ASSERT_TRUE(showsPicture("resources_22"));
    game().resourceNum[kResourceCount - 1] = 987;
    driver.wait(0.2);
    EXPECT_TRUE(showsText("987"));

    scrollList(-900);
    EXPECT_FALSE(showsPicture("resources_22"));
    // Changed while the row is out of view. On the way back it must show 654 and not the 987 it
    // had when it left.
    game().resourceNum[kResourceCount - 1] = 654;
    driver.wait(0.2);
    scrollList(900);
    EXPECT_TRUE(showsText("654"));

    // After all the dragging a plain tap still has to be taken as a tap.
    driver.tap(rows().front().rect.centre());
    EXPECT_EQ(topPopup(), _popupKind::ResourceSell);
}

TEST_F(FloorTest, TheMineIdlesWhileTheStorageIsOverfull) {
    startAtTheDrill();
    // The bucket's place on screen, which is compared over time to see whether the elevator runs.
    const auto bucket = [] { return picturesNamed("elevatorbar").front().rect; };
    game().resourceNum.fill(0);
    // All of the storage goes to mineral 0, so that one number sets how full it is.
    game().resourceNum[0] = static_cast<double>(game().gettotalLoadage());
    driver.wait(0.1);
    EXPECT_TRUE(game().isMining) << "exactly full still counts as room";
    EXPECT_TRUE(showsPicture("resource_txt_max"));

    game().resourceNum[0] += 1;
    // Gives the work in progress time to run out, so that the two readings below compare a mine at
    // rest.
    driver.wait(3);
    EXPECT_THAT(animationsOf("spine/character"), Each("idle"));
    EXPECT_THAT(animationsOf("spine/ground_belt"), Each("idle"));
    const engine::Rect stopped = bucket();
    const double stored = storedUnits();
    driver.wait(2);
    EXPECT_EQ(bucket(), stopped);
    // Exact equality is meant: at rest not even a fraction may be added.
    EXPECT_EQ(storedUnits(), stored);

    game().resourceNum.fill(0);
    driver.wait(2.2);
    EXPECT_THAT(animationsOf("spine/character"), Each("action"));
    EXPECT_THAT(animationsOf("spine/ground_belt"), Each("animation"));
    EXPECT_NE(bucket(), stopped);
    EXPECT_GT(storedUnits(), 0);
    EXPECT_FALSE(showsPicture("resource_txt_max"));
}

// A floor built while the storage is full keeps the speed-up's pace on its idle miners; a change of the storage
// state sets them to the plain pace.
TEST_F(FloorTest, IdleMinersOfANewFloorKeepTheSpeedUpsPace) {
    const auto paces = [] {
        std::vector<float> paces;
        // Collected in drawing order, which is the order of the five values expected below.
        mine().shownFloor(kShownFloor)->forEachVisible([&](engine::Node& node) {
            if (auto* miner = dynamic_cast<engine::Skeleton*>(&node); miner && miner->name() == "spine/character.json")
                paces.push_back(miner->timeScale());
        });
        return paces;
    };
    const auto overfill = [] {
        game().resourceNum.fill(0);
        // One unit over the capacity, since a storage that is exactly full still works.
        game().resourceNum[0] = static_cast<double>(game().gettotalLoadage()) + 1;
    };
    // The five miners differ by 0.1 in pace; the speed-up doubles these values, so the last goes
    // from 1.4 to 2.8.
    const std::vector<float> doubled{2, 2.2f, 2.4f, 2.6f, 2.8f};
    const std::vector<float> plain{1, 1.1f, 1.2f, 1.3f, 1.4f};
    startAtTheDrill([](hGameControl& game) { game.speedX2Time[kStartPlanet] = 600; });
    EXPECT_THAT(paces(), Pointwise(FloatEq(), doubled));

    overfill();
    driver.wait(0.2);
    EXPECT_THAT(minersOn(kShownFloor), Each("idle"));
    EXPECT_THAT(paces(), Pointwise(FloatEq(), plain));

    mine().reloadFloorTable();
    EXPECT_THAT(minersOn(kShownFloor), Each("idle"));
    EXPECT_THAT(paces(), Pointwise(FloatEq(), doubled));

    // The pace is set only when the storage changes between full and not full. It has to be
    // emptied, and the game given time to notice, before filling it again counts as a change.
    game().resourceNum.fill(0);
    driver.wait(0.2);
    overfill();
    driver.wait(0.2);
    EXPECT_THAT(paces(), Pointwise(FloatEq(), plain));
}

TEST_F(FloorTest, DebrisKeepsTheMinersAndTheElevatorOutUntilItIsCleared) {
    startAtTheDrill();
    placeEvent(_eventKind::Debris, kShownFloor);
    EXPECT_THAT(minersOn(kShownFloor), IsEmpty());

    driver.tap(pointOn(kShownFloor, 0.925f));
    // Neither this tap nor the one on the elevator may open a popup. The debris is cleared and the
    // miners are back, but only later do taps reach them again.
    driver.tap(pointOn(kShownFloor));
    EXPECT_EQ(topPopup(), _popupKind::None);
    EXPECT_THAT(minersOn(kShownFloor), SizeIs(kUnitSlotCount));
    driver.wait(2);
    driver.tap(pointOn(kShownFloor));
    EXPECT_EQ(topPopup(), _popupKind::Unit);

    // The count and the end of the event are read from the saved game.
    restartGame();
    EXPECT_EQ(counted(MissionCounter::Debris), 1);
    EXPECT_FALSE(events().isEventPlanet());
}

TEST_F(FloorTest, AChestPaysOnceAndNotAtAllWhenItsTimeIsUp) {
    startAtTheDrill();
    placeEvent(_eventKind::Chest, kShownFloor)->rubyReward = 7;
    // The chest on the other floor gets one second to live, so that it has run out by the time of
    // its tap at the end.
    placeEvent(_eventKind::Chest, kDepth)->lifeTime = 1;
    driver.tap(pointOn(kShownFloor));
    // The second tap finds the chest already opened and must not pay it again.
    driver.tap(pointOn(kShownFloor));
    EXPECT_EQ(topPopup(), _popupKind::None);
    driver.wait(2.5);
    EXPECT_THAT(animationsOf("spine/chest"), IsEmpty());
    driver.tap(pointOn(kDepth));

    // The rubies are those of the first chest alone: 7 once, and nothing from the expired one.
    EXPECT_EQ(game().ruby, 7);
    EXPECT_EQ(counted(MissionCounter::Chests), 1);
    EXPECT_EQ(events().getEventFloor(kShownFloor), nullptr);
}

// The exploration manager opens every waiting chest as it starts work, also one that is in view.
TEST_F(FloorTest, AChestThatTheManagerHasOpenedIsNotPaidAgainOnItsFloor) {
    startAtTheDrill();
    placeEvent(_eventKind::Chest, kShownFloor)->rubyReward = 7;
    // Lets the floor show its chest before the event is taken away behind its back.
    driver.wait(0.1);
    events().removeEventQueue(_eventKind::Chest);
    EXPECT_EQ(game().ruby, 7);
    // The floor may still be showing the chest, but the reward has been paid and its event is
    // gone.
    driver.tap(pointOn(kShownFloor));
    driver.wait(1);
    EXPECT_EQ(game().ruby, 7);
    EXPECT_THAT(animationsOf("spine/chest"), IsEmpty());
}

TEST_F(FloorTest, AMeteorYieldsAtEveryHitAndKeepsItsCracksWhenItsFloorIsRebuilt) {
    startAtTheDrill();
    eventInfo* meteor = placeEvent(_eventKind::Meteor, kShownFloor);
    meteor->grade = 0;
    // Set after placeEvent() has built the floor; the rebuild at the start of the loop brings the
    // cell into line with these values.
    meteor->hitCount = 10;
    // One digit for each of the ten hits: the crack stage that must be on show before it. Hits 1
    // and 2 find stage 0, hits 3 to 6 stage 1 and hits 7 to 10 stage 2.
    const std::string stageBeforeHit = "0011112222";
    for (const char stage : stageBeforeHit) {
        // In the first two stages the floor is rebuilt before each hit. The stage therefore has to
        // come from the hits left in the event, as a new cell knows nothing of earlier ones.
        if (stage != '2')
            mine().reloadFloorTable();
        const double stored = storedUnits();
        ASSERT_TRUE(driver.tapButton(std::string("meteor_0_") + stage));
        EXPECT_GT(storedUnits(), stored);
    }
    const double stored = storedUnits();
    // An eleventh tap, on a meteor that is used up. It must yield nothing and not be counted.
    driver.tap(pointOn(kShownFloor));
    EXPECT_EQ(storedUnits(), stored);
    EXPECT_EQ(counted(MissionCounter::Meteors), 1);
    EXPECT_FALSE(events().isEventPlanet());
}

TEST_F(FloorTest, TheRubyBoosterIsPaidForAndRunsOut) {
    // One ruby short of the price of 100, so the tap leads to the shop and no booster starts.
    startAtTheDrill([](hGameControl& game) { game.ruby = 99; });
    ASSERT_TRUE(driver.tapButton("x4btn"));
    EXPECT_EQ(topPopup(), _popupKind::ShopRuby);
    EXPECT_EQ(game().boosterKind[kStartPlanet], BoosterKind::None);
    driver.back();

    game().ruby = 100;
    // A quarter more time makes 300 seconds into 375, shown as 06m15s.
    game().bonusInfo[BonusCard::BoosterTime] = {.level = 1, .effect = 0.25f};
    ASSERT_TRUE(driver.tapButton("x4btn"));
    EXPECT_EQ(game().ruby, 0);
    EXPECT_TRUE(showsText("06m15s"));
    EXPECT_FALSE(driver.tapButton("x4btn"));

    restartGame();
    // The drill must not break through while the scene that has just been rebuilt is looked at.
    hardenFloor();
    mine().setScrollLast();
    EXPECT_TRUE(showsPicture("timegage_x4"));
    // Cut short so that the 3.1 seconds below run past the end.
    game().boosterTime[kStartPlanet] = 2;
    driver.wait(3.1);
    EXPECT_TRUE(showsPicture("drillbooster_textbox"));
    EXPECT_TRUE(reachableButton("x4btn"));
}

TEST_F(FloorTest, TheVideoBoosterStartsEvenWhenTheDrillHasLeftTheScreen) {
    startAtTheDrill();
    EXPECT_FALSE(reachableButton("x2btn"));
    driver.sendBytes(JavaMessage::VideoReady);
    driver.wait(0.2);
    // Called only to empty the list, so that the check below sees nothing but the request of the
    // tap.
    driver.requests();
    ASSERT_TRUE(driver.tapButton("x2btn"));
    EXPECT_THAT(driver.requests(), ElementsAre(JavaRequest::ShowRewardedVideo));

    // Takes the drill's cell out of view before the reward arrives. The booster must start without
    // it and be shown when the drill is scrolled back.
    mine().setScrollFirst();
    driver.wait(0.3);
    driver.sendBytes(JavaMessage::VideoWatched);
    // Another video is ready at once, yet its button stays away while the booster runs.
    driver.sendBytes(JavaMessage::VideoReady);
    driver.wait(0.3);
    mine().setScrollLast();
    EXPECT_TRUE(showsPicture("timegage_x2"));
    EXPECT_FALSE(reachableButton("x2btn"));
    EXPECT_TRUE(reachableButton("x4btn"));
}

TEST_F(FloorTest, TheLessonsSampleBoostsTheRealDrillForFreeAndHandsItsNumbersBack) {
    startAtTheDrill();
    // A second drill cell for floor 26, laid over the real one as the lesson does. Its button is
    // the one tapped, but the booster belongs to the real drill.
    auto* sample =
        addAt(&mine(), TunnelLayer::cratewithTunnelLayer(kDepth + 1, nullptr, true), {0, 220}, MainZ::TutorialOverlay);
    ASSERT_TRUE(driver.tapButton("x4btn"));
    // Damage numbers must appear at the real drill again once the sample has gone.
    sample->removeFromParent();
    driver.wait(2);
    EXPECT_EQ(game().ruby, 0);
    EXPECT_TRUE(showsPicture("timegage_x4"));
    EXPECT_TRUE(showsDamage());
}

TEST_F(FloorTest, AReturnAfterTwoHoursRebuildsTheSceneAndPlayGoesOn) {
    startAtTheDrill();
    // Leaves a popup open, which must not come back with the new scene.
    driver.tap(pointOn(kShownFloor));
    // A weak pointer tells whether the old scene is destroyed and not merely hidden; it turns
    // false when the scene goes.
    const engine::Weak<GravensoleGame> old = &mine();
    driver.leaveFor(7200);
    driver.wait(0.05);
    EXPECT_EQ(driver.sceneName(), "restRewardScene");
    EXPECT_FALSE(old);

    waitForMainScene();
    EXPECT_EQ(topPopup(), _popupKind::None);
    ASSERT_TRUE(shows(MainTag::ReturnNotice));
    // Tapped inside the wait, because the button cannot be reached from the first moment of the
    // notice.
    ASSERT_TRUE(driver.waitUntil([this] { return driver.tapButton(NoticeButton::Collect); }));
    ASSERT_TRUE(driver.waitUntil([] { return game().isPlayGame(); }));
    // Scrolling and a break show that the new scene takes input and that its drill is at work.
    driver.drag({360, 300}, {360, 900}, 0.3);
    EXPECT_GT(mine().floorTable->contentOffset(), mine().floorTable->topOffset());
    breakFloor();
}

// Code that reaches for the main scene in the middle of the transition must not leave the player on it.
TEST_F(FloorTest, AMainSceneBuiltDuringTheReturnIsReplacedSoonAfter) {
    startGame();
    driver.leaveFor(7200);
    driver.wait(0.05);
    ASSERT_EQ(driver.sceneName(), "restRewardScene");
    const engine::Weak<GravensoleGame> early = GravensoleGame::getInstance();
    driver.wait(1.7);
    EXPECT_EQ(driver.sceneName(), "GravensoleGame");
    // Both scenes have the same name, so only the pointer shows that the early one has been
    // replaced.
    EXPECT_FALSE(early);
    waitForMainScene();
    EXPECT_TRUE(shows(MainTag::ReturnNotice));
}

// After a scroll upwards the floor built last is the top one in view; the bottom one follows the storage too.
TEST_F(FloorTest, EveryFloorInViewIdlesWhenTheStorageFills) {
    startAtDepth(60);
    mine().setScrollLast();
    driver.drag({360, 900}, {360, 600}, 0.2);
    driver.wait(2);
    ASSERT_EQ(mine().floorTable->shownCells().size(), 7U);
    // Twice the capacity in one mineral is too much whatever the others hold.
    game().resourceNum[0] = 2.0 * static_cast<double>(game().gettotalLoadage());
    driver.wait(0.2);
    // Seven floors with full crews are counted first; without that a floor with no miners at all
    // would pass the check for idling.
    EXPECT_THAT(animationsOf("spine/character"), SizeIs(7 * kUnitSlotCount));
    EXPECT_THAT(animationsOf("spine/character"), Each("idle"));
}

TEST_F(FloorTest, ScrollingDeepDownKeepsOnlyTheFloorsInView) {
    startAtDepth(3000);
    mine().setScrollLast();
    driver.drag({360, 900}, {360, 200}, 0.2);
    driver.wait(3);
    // Taken once a first scroll has come to rest, so that the comparison is between two similar
    // views.
    const int nodes = engine::Node::liveCount();
    for (int fling = 0; fling < 10; ++fling)
        driver.drag({360, 900}, {360, 200}, 0.2);
    driver.wait(3);
    // The highest floor in view must have moved up or down far enough from 3000 to prove that the
    // flings scrolled at all.
    EXPECT_LT(mine().floorTable->shownCells().rbegin()->first, 2960);
    EXPECT_LT(engine::Node::liveCount(), nodes + 100); // one floor more, and the miners' bubbles
}

} // namespace
