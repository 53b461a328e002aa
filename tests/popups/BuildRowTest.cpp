// The rows that buy, make and finish a build, played by touch.
#include "MyUtil/NumberFormat.h"
#include "engine/skeleton/Skeleton.h"
#include "mine/GravensoleGame.h"
#include "shell/hNetworkMessage.h"
#include "state/MainTags.h"
#include "tests/popups/RowFixture.h"

namespace {

using testing::Contains;

// Takes rows through a whole build. A record goes from Buy to Make to Building, and then to the
// next item, which starts in Leveling at level 1 where the kind has levels. Row 1 is the one
// mostly tapped, because item 0 is owned and the row after the owned item is the one on offer.
class BuildRowTest : public RowTest {
protected:
    static void fillStores() { game().resourceNum.fill(1e12); }

    // The same button serves both steps: the first tap pays the gold and leads to Make, the second
    // hands over the resources and starts the timer. The stores must therefore be filled
    // beforehand.
    void buyAndMake(Kind kind, int row) {
        tapRow(kind, row, SlotCode::Buy);
        ASSERT_EQ(game().getBuildState(kind), BuildState::Make);
        tapRow(kind, row, SlotCode::Buy);
        ASSERT_EQ(game().getBuildState(kind), BuildState::Building);
    }

    void finish(Kind kind, int row) {
        tapRow(kind, row, SlotCode::Finish);
        waitForPresentation();
    }

    void waitForPresentation() {
        // The presentation may not be up at once, and waiting for its absence straight away could
        // succeed before it has begun.
        driver.wait(1);
        ASSERT_TRUE(driver.waitUntil([] { return !shows(MainTag::DrillExchange); }));
        driver.wait(0.5);
    }

    // Both planets build the same tool, so that a reward given to the wrong planet shows. The
    // other planet's 100,000 seconds are too long to run out during a test.
    void startBuildingTool(int seconds) {
        startRich([seconds](hGameControl& game) {
            setDepth(kPlanetVenus, 1);
            for (const _planetKind planet : {kStartPlanet, kPlanetVenus})
                game.equipInfo[planet] = {0, BuildState::Building, 100'000, kMaxItemLevel};
            game.equipInfo[kStartPlanet].timeLeft = seconds;
        });
        open(Kind::Equip);
    }

    void askForVideo() {
        // The video button stays disabled until the platform has reported a video, and the row
        // needs a moment to take that up.
        driver.sendBytes(JavaMessage::VideoReady);
        driver.wait(1.2);
        tapRow(Kind::Equip, 1, SlotCode::Video);
        ASSERT_THAT(driver.requests(), Contains(JavaRequest::ShowRewardedVideo));
    }

    void endVideo() {
        // Plays the platform's part: the reward is given on this message and not on the tap.
        driver.sendBytes(JavaMessage::VideoWatched);
        driver.wait(0.2);
    }

    // The first item is at its top level, so that the second is for sale.
    void startWithSecondItemForSale(Kind kind) {
        startRich([kind](hGameControl& game) {
            *game.getPropertyKindInfo(kind) = {0, BuildState::Buy, kNoTimer, kind == Kind::Car ? kNoLevel : 20};
        });
        open(kind);
    }

    // The news is written into the state before its panel is made. The second of waiting counts
    // against its time, so news of 3 seconds has about 2 left on return.
    void startNews(NewsKind kind, int percent, int seconds) {
        game().newsKind = kind;
        game().newsPercent = percent;
        game().newsTimeLeft = seconds;
        GravensoleGame::getInstance()->createNewsPannel();
        driver.wait(1);
    }

    // The number on the second row's buy button, and the gold that a tap on it takes.
    static std::string shownPrice(Kind kind) {
        const auto button = rowButton(kind, 1, SlotCode::Buy);
        // Climbs from each label through its parents and takes the first label that lies inside
        // the button. If the row has no buy button the loop does nothing and the text is empty.
        for (const ScreenNode& node : screenNodes())
            for (const engine::Node* up = node.node; button && up && node.type == ScreenNode::Type::Label;
                 up = up->parent())
                if (up == button->node)
                    return node.text;
        return "";
    }
    static bool showsNewsArrow(Kind kind) {
        bool shown = false;
        // The arrow is the one skeleton looked for inside the button, and a hidden one does not
        // count.
        if (const auto button = rowButton(kind, 1, SlotCode::Buy))
            button->node->forEachVisible(
                [&](engine::Node& node) { shown = shown || dynamic_cast<engine::Skeleton*>(&node) != nullptr; });
        return shown;
    }
    // A tap that is refused, or that merely redraws the row, gives 0.
    int64_t goldTakenByBuying(Kind kind) {
        const int64_t before = game().coin;
        tapRow(kind, 1, SlotCode::Buy);
        return before - game().coin;
    }
};

TEST_F(BuildRowTest, EveryPartGoesFromOneItemToTheNextAndSurvivesAKill) {
    startRich();
    fillStores();
    for (const Kind kind : kPartKinds) {
        SCOPED_TRACE(toInt(kind));
        open(kind);
        EXPECT_FALSE(rowButton(kind, 1, SlotCode::Buy)) << "for sale before the first item is at the top level";
        // Holding the button repeats the level-up until the top level, which puts the next item on
        // sale.
        driver.hold(pointOf(kind, 0, SlotCode::LevelUp), 2);
        ASSERT_EQ(game().getNowLv(kind), kMaxItemLevel);

        const _costRelevant& cost = data().partCost[getPopupPerCostKind(kind)][1];
        // A copy of the state, against which the gold, the resources and the rubies are compared
        // after the build.
        const PlayerState before = game();
        buyAndMake(kind, 1);
        EXPECT_EQ(before.coin - game().coin, cost.cost);
        for (int i = 0; i < kCostResourceCount; ++i)
            EXPECT_EQ(before.resourceNum[cost.resourceKind[i]] - game().resourceNum[cost.resourceKind[i]],
                      cost.resourceAmount[i]);
        finish(kind, 1);
        // One ruby for each full minute and one more: 59 seconds cost 1, 60 cost 2 and 600 cost
        // 11.
        EXPECT_EQ(before.ruby - game().ruby, cost.buildTime / 60 + 1);
        // One level on the new item makes it 2, the value expected after the relaunch.
        tapRow(kind, 1, SlotCode::LevelUp);
    }

    const PlayerState played = game();
    killAndRelaunch();
    for (const Kind kind : kPartKinds)
        EXPECT_EQ(*game().getPropertyKindInfo(kind), (_propertyInfo{1, BuildState::Leveling, kNoTimer, 2}));
    EXPECT_EQ(game().coin, played.coin);
    EXPECT_EQ(game().ruby, played.ruby);
}

TEST_F(BuildRowTest, AVehicleIsBuiltByWaitingAndEachPhaseIsSaved) {
    startRich();
    fillStores();
    // Each round makes one tap and then kills the game, so the second round goes on from the Make
    // that the first one saved.
    for (const BuildState reached : {BuildState::Make, BuildState::Building}) {
        open(Kind::Car);
        tapRow(Kind::Car, 1, SlotCode::Buy);
        killAndRelaunch();
        fillStores();
        ASSERT_EQ(game().carInfo.state, reached);
    }
    open(Kind::Car);
    // Starts just above a minute, so that the countdown is seen crossing it.
    game().carInfo.timeLeft = 61;
    ASSERT_TRUE(driver.waitUntil([] { return showsText("00h 00m 59s"); }, 3));
    game().carInfo.timeLeft = 2;
    driver.wait(3);
    EXPECT_EQ(game().carInfo.item, 1);
    // A vehicle has no levels, so the next one is for sale as soon as this one is finished.
    EXPECT_TRUE(rowButton(Kind::Car, 2, SlotCode::Buy));
}

// Missing gold or rubies lead to their shops. Missing resources have no shop: the list stays on
// top and shows a panel of its own, which the last check finds because that case comes last.
TEST_F(BuildRowTest, WhatIsShortOpensItsShopAndChangesNothing) {
    const struct {
        BuildState state;
        SlotCode code;
        Kind shop;
    } cases[] = {{BuildState::Buy, SlotCode::Buy, Kind::ShopGold},
                 {BuildState::Building, SlotCode::Finish, Kind::ShopRuby},
                 {BuildState::Make, SlotCode::Buy, Kind::Elevator}};
    startGame([](hGameControl& game) { game.coin = game.ruby = 1; });
    for (const auto& [state, code, shop] : cases) {
        // Only a running build has a timer. Its 60 seconds would cost 60 / 60 + 1 = 2 rubies, one
        // more than the player has.
        const _propertyInfo record{0, state, state == BuildState::Building ? 60 : kNoTimer, kMaxItemLevel};
        popups().closeAllPopup();
        // Set while the list is closed, so that the rows are drawn from this record.
        game().elevatorInfo[kStartPlanet] = record;
        popups().setPopupLayer(Kind::Elevator, true);
        tapRow(Kind::Elevator, 1, code);
        EXPECT_EQ(popups().getNowPopup(), shop);
        EXPECT_EQ(game().elevatorInfo[kStartPlanet], record);
        EXPECT_EQ(game().coin + game().ruby, 2);
    }
    EXPECT_TRUE(reachableButton(PopupButton::CloseDeficient));
}

// A video takes 1800 seconds off, so about 3200 of the 5000 remain. The player has moved to the
// other planet when it ends, and the reward must still go to the planet of the request.
TEST_F(BuildRowTest, AVideoShortensTheBuildOnThePlanetWhereItWasAskedFor) {
    startBuildingTool(5000);
    EXPECT_FALSE(rowButton(Kind::Equip, 1, SlotCode::Video)->enabled);
    askForVideo();
    EXPECT_FALSE(rowButton(Kind::Equip, 1, SlotCode::Video)->enabled);

    // A weak reference to the row's content: it becomes empty on the reload unless something still
    // owns the old row.
    const engine::Weak<engine::Node> asker = popups().getTable(Kind::Equip)->cellAtIndex(1)->children().front().get();
    popups().reloadInPlace(Kind::Equip);
    EXPECT_FALSE(asker) << "the pending video holds no row";
    const PlayerState before = game();
    popups().closeAllPopup();
    game().nowPlanetKind = kPlanetVenus;
    endVideo();
    killAndRelaunch();
    // Allows for the time that passes while the game is closed and started again.
    constexpr int kRestartSeconds = 15;
    EXPECT_NEAR(game().equipInfo[kStartPlanet].timeLeft, before.equipInfo[kStartPlanet].timeLeft - 1800,
                kRestartSeconds);
    EXPECT_NEAR(game().equipInfo[kPlanetVenus].timeLeft, before.equipInfo[kPlanetVenus].timeLeft, kRestartSeconds);
}

TEST_F(BuildRowTest, AVideoFinishesAShortBuildButNeverTheOneAfterIt) {
    startBuildingTool(1200);
    askForVideo();
    endVideo();
    // 1200 seconds are fewer than the 1800 a video is worth, so the build is completed and not
    // left with a negative time.
    EXPECT_EQ(game().equipInfo[kStartPlanet], (_propertyInfo{1, BuildState::Leveling, kNoTimer, 1}));

    game().equipInfo[kStartPlanet] = {0, BuildState::Building, 1200, kMaxItemLevel};
    popups().closeAllPopup();
    open(Kind::Equip);
    askForVideo();
    // Stands for a build that ended and was followed by another while the video ran. The reward
    // belongs to item 0 and must not touch this one.
    game().equipInfo[kStartPlanet].item = 1;
    endVideo();
    EXPECT_EQ(game().equipInfo[kStartPlanet].state, BuildState::Building);
}

TEST_F(BuildRowTest, ANewsPriceIsShownAndChargedFromItsStartToItsEndAndNoLonger) {
    const struct {
        Kind list;
        NewsKind cheaper;
        NewsKind dearer;
    } cases[] = {{Kind::Equip, NewsKind::EquipCheaper, NewsKind::EquipDearer},
                 {Kind::Elevator, NewsKind::ElevatorCheaper, NewsKind::ElevatorDearer},
                 {Kind::DrillHead, NewsKind::DrillHeadCheaper, NewsKind::DrillHeadDearer},
                 {Kind::DrillBody, NewsKind::DrillBodyCheaper, NewsKind::DrillBodyDearer},
                 {Kind::DrillTail, NewsKind::DrillTailCheaper, NewsKind::DrillTailDearer},
                 {Kind::Car, NewsKind::CarCheaper, NewsKind::CarDearer}};
    for (const auto& [list, cheaper, dearer] : cases) {
        for (const auto& [news, percent] : {std::pair(cheaper, -20), std::pair(dearer, 20)}) {
            SCOPED_TRACE(toInt(news));
            // Bought while the news runs, it costs what the news says.
            startWithSecondItemForSale(list);
            const int64_t listed = data().partCost[getPopupPerCostKind(list)][1].cost;
            // A listed price of 1000 becomes 800 with the cheaper news and 1200 with the dearer.
            const int64_t during = listed * (100 + percent) / 100;
            startNews(news, percent, 60);
            driver.wait(4); // the news's own panel covers the top of the list
            const std::string shown = shownPrice(list);
            const int64_t taken = goldTakenByBuying(list);
            // One gold of difference is allowed for rounding, but the price shown must match the
            // amount really taken.
            EXPECT_NEAR(taken, during, 1);
            EXPECT_EQ(shown, getReduceWord(taken));

            // Bought after its end, in the list that was open all along, it costs the listed price.
            startWithSecondItemForSale(list);
            startNews(news, percent, 3);
            EXPECT_NE(shownPrice(list), getReduceWord(listed));
            EXPECT_TRUE(showsNewsArrow(list));
            // With the second that startNews waited this makes 4, past the 3 that the news lasts.
            driver.wait(3);
            ASSERT_EQ(game().newsKind, NewsKind::None);
            EXPECT_EQ(shownPrice(list), getReduceWord(listed));
            EXPECT_FALSE(showsNewsArrow(list));
            EXPECT_EQ(goldTakenByBuying(list), listed);
        }
    }
}

TEST_F(BuildRowTest, ARowWhosePriceHasChangedUnseenIsDrawnAgainBeforeItTakesAny) {
    startWithSecondItemForSale(Kind::DrillHead);
    const int64_t listed = data().partCost[CostKind::DrillHead][1].cost;
    // As a news would, were the list not told.
    game().newsKind = NewsKind::DrillHeadDearer;
    // Raises the prices by half and leaves the open list as it is, so the row still shows the old
    // price. The first tap redraws it and takes nothing; the second takes 1500 for a listed 1000.
    game().setNewsInfoReNew(1.5f);
    EXPECT_EQ(goldTakenByBuying(Kind::DrillHead), 0);
    EXPECT_EQ(shownPrice(Kind::DrillHead), getReduceWord(listed * 3 / 2));
    EXPECT_EQ(goldTakenByBuying(Kind::DrillHead), listed * 3 / 2);
}

TEST_F(BuildRowTest, TheBuildingsAndTheSpaceStepsLeadToANewPlanet) {
    startRich();
    fillStores();
    // Starts after the last building that is already up. These rows lie in the same popup as the
    // space steps, but have a kind of their own.
    for (int row = game().buildManager.item + 1; row < kHeadquarterRowCount; ++row) {
        open(Kind::SpaceBuild);
        buyAndMake(Kind::HeadquarterBuild, row);
        finish(Kind::HeadquarterBuild, row);
    }
    // The last stage is left out, because the launch is played separately below.
    for (int row = 0; row < kSpaceStageCount - 1; ++row) {
        open(Kind::SpaceBuild);
        buyAndMake(Kind::SpaceBuild, row);
        finish(Kind::SpaceBuild, row);
    }
    open(Kind::SpaceBuild);
    const int64_t goldBefore = game().coin;
    buyAndMake(Kind::SpaceBuild, toInt(SpaceStep::Launch));
    // The launch is left to run out instead of being finished with rubies, so that its end comes
    // while the list is open.
    game().spaceDevInfo.timeLeft = 1;
    driver.wait(1.1);
    ASSERT_EQ(popups().getNowPopup(), Kind::SpaceBuild);
    EXPECT_TRUE(findButtons(SlotCode::Buy).empty()) << "the finished expedition is for sale again";

    killAndRelaunch();
    EXPECT_TRUE(game().isPlanetOpen(kPlanetVenus));
    // Just the gold of the launch is gone, charged once and at the first planet's price.
    EXPECT_EQ(game().coin, goldBefore - data().planetData[0].stageCost[toInt(SpaceStep::Launch)]);
    EXPECT_THAT(game().buildingMarking[kStartPlanet], testing::Each(true));
}

} // namespace
