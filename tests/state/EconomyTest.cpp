/*
 * Drives a launched game through its economy and checks the figures it arrives at: drill power,
 * mining output, sales, floor breaks, news, timers and what reaches the save files. The tests set
 * public fields of the game directly, advance it with ticks, frames or direct drill calls, then
 * read the fields, the saved entries or what the recording screens were told. Where saving
 * matters, a restart destroys the game and fetches new instances, so only stored values survive
 * it. The expected numbers rest on the fixture's round tables, and changing those tables shifts
 * most of them.
 */
#include "state/Saturate.h"
#include "tests/state/GameFixture.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

class Economy : public GameFixture {
protected:
    Economy() {
        // Level 0 makes the factors of the cooler, the tools and the elevator exactly 1.
        for (const Popup kind : kPartKinds)
            game->getPropertyKindInfo(kind)->nowLv = 0;
        game->unitInfo[kStartPlanet][0].level = 10; // 100 x 5 x 5: a speed of 2,500
        game->isMining = true;
        // An effect of -1 takes away the chance of a critical hit, which keeps damage predictable
        // until a test raises the effect itself.
        game->bonusInfo[BonusCard::SuperCriticalChance].effect = -1;
        game->bonusInfo[BonusCard::CriticalChance].effect = -1;
    }
};

TEST(Saturate, StopsAtTheEndsOfTheRange) {
    EXPECT_EQ(saturate<int64_t>(9.3e18f), kMaxInt64);
    // 2147483648 is one more than INT_MAX, so it has to be caught before the cast, which would be
    // undefined for it.
    EXPECT_EQ(saturate<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(saturate<int>(-1e30), INT_MIN);
    // NaN compares false with both ends of the range, so it needs an answer of its own, zero.
    EXPECT_EQ(saturate<int>(std::nanf("")), 0);
    EXPECT_EQ(saturate<int>(-2.9f), -2);
    EXPECT_EQ(saturate<int>(kMaxInt64), INT_MAX);
    EXPECT_EQ(saturatingAdd(kMaxInt64 - 1, 2), kMaxInt64);
    // The smallest int64_t is written as -kMaxInt64 - 1 because negating the largest value gives a
    // number one short of it.
    EXPECT_EQ(saturatingMultiply(kMaxInt64, -2), -kMaxInt64 - 1);
}

TEST(FloorHitPoints, GrowWithDepthAndAreSoftAtTheVeryStart) {
    const struct {
        // The start planet is softer only near the surface: 300 against 1121 at floor 0, but the
        // same 23433 from the row for floor 15 on.
        int64_t floor, start, other;
    } cases[] = {{0, 300, 1121}, {1, 700, 2340}, {3, 2449, 4898}, {15, 23433, 23433}, {100, 325254, 325254}};
    for (const auto& [floor, start, other] : cases) {
        EXPECT_EQ(hGameControl::getFloorHp(kStartPlanet, floor), start) << floor;
        EXPECT_EQ(hGameControl::getFloorHp(kPlanetMars, floor), other) << floor;
    }
}

TEST_F(Economy, DrillPowerTakesEveryBonus) {
    EXPECT_EQ(game->getMaxPower(), 100);
    data->labData[LabRow::DrillHead].addAbility = 10.5f;
    game->advanceLab[LabRow::DrillHead] = 3;
    // Three lab levels of 10.5 add 31.5 to the base of 100 (drill 60 plus body 40), and the
    // fraction is dropped.
    EXPECT_EQ(game->getMaxPower(), 131);
    game->managerInfo[ManagerKind::Drill].timeLeft = 5;
    game->checkManagerBuff();
    game->bonusInfo[BonusCard::DrillPower].effect = 0.5f;
    // 393 is 131 x 3, not 131.5 x 3, so the lab's half is cut off before the manager and the card
    // multiply the power.
    EXPECT_EQ(game->getMaxPower(), 393);
    game->boosterKind[kStartPlanet] = BoosterKind::VideoX2;
    EXPECT_EQ(game->getMaxPower(), 786);
    game->boosterKind[kStartPlanet] = BoosterKind::RubyX4;
    game->newsKind = NewsKind::DrillPowerDown;
    game->setNewsInfoReNew(0.5f);
    // The booster now gives 4 instead of 2 and the news halves it, so 393 x 4 x 0.5 lands on 786
    // again.
    EXPECT_EQ(game->getMaxPower(), 786);
    EXPECT_EQ(game->getPowerInfo().news, -50);
}

TEST_F(Economy, MinersCountUpToTheFirstEmptySlot) {
    // Level 0 is a hired miner, not an empty slot. Slot 2 is thus filled, but it stays out of the
    // count while slot 1 before it is empty.
    game->unitInfo[kStartPlanet][2].level = 0;
    EXPECT_EQ(game->getMineSpeed(), 2500);
    EXPECT_EQ(game->getUserInfo(_userInfoKind::LastUnit).value, 0);
    // Filling slot 1 closes the gap and lets slot 2 in as well, so the count goes from one miner
    // to three.
    game->unitInfo[kStartPlanet][1].level = 5;
    EXPECT_EQ(game->getMineSpeed(), 7500);
    EXPECT_EQ(game->getUnitNum(), 3);
}

TEST_F(Economy, ProductionGoesByTheFloorsThatAreNotBlocked) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): columns in the order they are read
    const struct {
        int floor;
        std::vector<int> debris;
        int doubleSpeed;
        // Resource 1 needs a depth of 5, but then yields a quarter unit on every open floor, also
        // those above 5: at depth 8 that is 8 / 4 = 2. With four floors blocked, the depth still
        // unlocks it and 4 / 4 = 1 is left. Debris below the reached depth, as in the last row,
        // takes nothing away.
        double first, second;
    } cases[] = {{0, {}, -1, 0, 0},  {4, {}, -1, 4, 0},     {8, {}, -1, 8, 2},          {8, {1, 2, 3, 4}, -1, 4, 1},
                 {8, {}, 10, 16, 4}, {2, {1, 2}, -1, 0, 0}, {1, {30, 40, 50}, -1, 1, 0}};
    for (const auto& each : cases) {
        game->setFloorInfo(kStartPlanet, each.floor);
        game->speedX2Time[kStartPlanet] = each.doubleSpeed;
        // One game serves all rows, so the stock and the debris of the row before must go first.
        game->resourceNum.fill(0);
        events->eventList[kStartPlanet].clear();
        for (const int floor : each.debris)
            addEvent(_eventKind::Debris, floor);
        tick();
        EXPECT_EQ(game->resourceNum[0], each.first) << each.floor;
        EXPECT_EQ(game->resourceNum[1], each.second) << each.floor;
    }
}

TEST_F(Economy, IdlesWhilePlayIsOffOrTheMainSceneIsGone) {
    // Called directly because the tick helper would switch play on. The countdown must still read
    // 900 after this call and after a tick without the HUD.
    game->resetPutput();
    detachPort<HudPort>(&screens);
    tick();
    EXPECT_EQ(game->miniGameDelay, 900);
    attachPort<HudPort>(&screens);
    tick();
    EXPECT_EQ(game->miniGameDelay, 899);
}

TEST_F(Economy, TheInventoryManagerSellsAllThatIsNotLocked) {
    game->setFloorInfo(kStartPlanet, 8);
    game->isMining = false;
    // The fraction is there to show that a sale empties the storage: 10 whole units are sold and
    // the 0.9 is lost with them.
    game->resourceNum = {10.9, 3};
    game->sellLock[1] = true;
    tick();
    // Without a running manager, the tick sells nothing.
    EXPECT_EQ(game->coin, 2000);

    game->managerInfo[ManagerKind::Inventory].timeLeft = 100;
    game->setResourceNum(1, 1, true, false);
    EXPECT_EQ(game->coin, 2000) << "adding to a locked resource sells nothing";
    tick();
    // Ten units of resource 0 at 2 gold each bring 20, while the locked resource 1 stays.
    EXPECT_EQ(game->coin, 2020);
    game->isMining = true;
    tick();
    // Eight floors yield 8 units of resource 0, sold in the same tick for 16.
    EXPECT_EQ(game->coin, 2036);
    EXPECT_EQ(game->resourceNum[0], 0);
    // The locked stock is 3, plus 1 added by hand, plus 2 mined from eight floors.
    EXPECT_EQ(game->resourceNum[1], 6);
}

TEST_F(Economy, GoldFromTheAutomaticSaleIsSavedWithTheEmptiedStorage) {
    for (const Save kind : {Save::Full, Save::Resources}) {
        // Read anew in each pass, since the gold of the first pass is kept and the second starts
        // 100 richer.
        const int64_t before = game->coin;
        game->managerInfo[ManagerKind::Inventory].timeLeft = 100;
        game->setResourceNum(0, 50, true, false);
        // Either kind of save has to store the gold together with the storage. With only one of
        // them written, a restart would lose the 100 gold or bring back units already sold.
        game->gameData_Save(kind);
        restart();
        EXPECT_EQ(game->coin, before + 100);
    }
}

TEST_F(Economy, TimersThatRunOutAreSaved) {
    game->boosterTime[kPlanetMars] = game->speedX2Time[kPlanetMars] = game->miniGameDelay = 2;
    game->boosterKind[kPlanetMars] = BoosterKind::RubyX4;
    game->managerInfo[ManagerKind::Unit].timeLeft = 2;
    // Stores the timers while they still run. Two ticks are too few for the periodic save, so the
    // restart below shows that running out triggers a save of its own.
    game->gameDatas_Save({Save::BoosterTime, Save::BoosterKind, Save::SpeedX2Time, Save::Full});
    tick();
    EXPECT_EQ(game->managerMineFactor, 2);
    tick();
    EXPECT_EQ(game->managerMineFactor, 1);
    restart();
    EXPECT_EQ(game->boosterKind[kPlanetMars], BoosterKind::None);
    EXPECT_THAT((std::array{game->boosterTime[kPlanetMars], game->speedX2Time[kPlanetMars], game->miniGameDelay,
                            game->managerInfo[ManagerKind::Unit].timeLeft}),
                testing::Each(kNoTimer));
}

TEST_F(Economy, TheFullSaveComesEvery31Ticks) {
    tick(30);
    EXPECT_EQ(saved("eSaveKind_MiniGameDelay", kOptionsFileName), "(none)");
    // The 31st tick writes 900 - 31 = 869, and that entry stands through tick 61. The next tick is
    // the 62nd and writes 838.
    tick(31);
    EXPECT_EQ(saved("eSaveKind_MiniGameDelay", kOptionsFileName), "869,");
    tick();
    EXPECT_EQ(saved("eSaveKind_MiniGameDelay", kOptionsFileName), "838,");
}

TEST_F(Economy, AFloorBreaksOnlyBelowZeroAndOnEveryOpenPlanet) {
    game->setOpenNextPlanet(kPlanetVenus);
    game->deepInfo[kPlanetVenus].hp = 5;
    game->deepInfo[kStartPlanet].hp = 10;
    // A tenth of a second at 100 power deals 10. That leaves the start planet at exactly 0, which
    // does not break the floor, and takes Venus from 5 to below zero, which does.
    game->checkDrillMachine(0.1f);
    EXPECT_EQ(game->deepInfo[kStartPlanet], (_deepInfo{0, 0, 300}));
    // The new floor begins with its full 2340 hit points, so the surplus damage is not carried
    // over.
    EXPECT_EQ(saved("eSavekind_DeepInfo[1]"), "1,2340,2340,");
    // Venus has opened a floor by now, but the screen hears only of floors on the current planet.
    EXPECT_THAT(screens.floorsOpened, IsEmpty());
    game->checkDrillMachine(0.1f);
    EXPECT_THAT(screens.floorsOpened, ElementsAre(1));
    EXPECT_EQ(screens.scores[depthLeaderBoard(0)], 1);
    EXPECT_EQ(screens.scores[depthLeaderBoard(1)], 1);
}

TEST_F(Economy, DepthEarnsItsMissionAndAchievement) {
    game->deepInfo[kStartPlanet] = {64, 0, 1};
    game->checkDrillMachine(0.1f);
    EXPECT_EQ(missions->mission[Mission::Depth].state, MissionState::Cleared);
    // Reaching floor 65 clears the mission, but the achievement waits until that floor itself is
    // broken.
    EXPECT_THAT(screens.achievements, IsEmpty());
    // Floor 65 holds far more than the 100 points that one second of drilling takes, so its hit
    // points must be used up first.
    game->setPercent(-100);
    game->checkDrillMachine(1);
    EXPECT_THAT(screens.achievements, ElementsAre(_achieveType::StartPlanetFloor65));
}

TEST_F(Economy, TheDrillViewHearsEverySecondHitWithItsCriticalKind) {
    using Hit = std::pair<float, CriticalKind>;
    std::vector<Hit> hits;
    game->drillHitListeners.emplace_back([&](float damage, CriticalKind critical) {
        hits.emplace_back(damage, critical);
        return true;
    });
    game->setPlayGame(true);
    // Rounds to four frames of 0.05 seconds, time for two hits of 10, of which the listener hears
    // one.
    play(0.21);
    game->bonusInfo[BonusCard::CriticalChance].effect = 1;
    play(0.2);
    // Both chances are now certain, and the super critical wins over the normal one.
    game->bonusInfo[BonusCard::SuperCriticalChance].effect = 1;
    play(0.25);
    game->setPlayGame(false);
    play(1);
    EXPECT_THAT(hits,
                ElementsAre(Hit(10, CriticalKind::None), Hit(25, CriticalKind::Normal), Hit(40, CriticalKind::Super)));
}

TEST_F(Economy, ADisturbanceSlowsTheDrillAndPaysOnceWhenItsFloorBreaks) {
    game->deepInfo[kStartPlanet] = {60, 3, 1000};
    events->veinInfo[kStartPlanet] = {.veinKind = VeinKind::Ruby, .downSpeed = 0.2f, .rubyReward = 30};
    // Puts the running vein on disk, so that a payment which failed to store its end would bring
    // the vein back after the restart.
    game->gameData_Save(Save::Vein);
    // The vein leaves a fifth of the power: 100 x 0.1 x 0.2 = 2 takes the 3 hit points to 1, and
    // the next call breaks the floor.
    game->checkDrillMachine(0.1f);
    EXPECT_EQ(game->deepInfo[kStartPlanet].hp, 1);
    game->checkDrillMachine(0.1f);
    restart();
    // Asks for the reward a second time; the rubies stay at 30 and the vein counts once.
    game->payVeinReward(kStartPlanet);
    EXPECT_EQ(game->ruby, 30);
    EXPECT_EQ(game->getFloor(), 61);
    EXPECT_GT(game->deepInfo[kStartPlanet].hp, 0);
    EXPECT_EQ(missions->counter[MissionCounter::Veins], 1);
}

struct Row : engine::Node, ScheduleSlot {
    Row(int index, std::function<void()> refresh) : index(index), refresh(std::move(refresh)) {}
    ~Row() override {
        // A row may outlive the game, and getInstance would then start a new one just to unlist
        // it.
        if (hGameControl::isInstance())
            hGameControl::getInstance()->removeScheduleSlot(this);
    }
    _popupKind getSlotKind() const override { return _popupKind::Car; }
    int getSlotIndex() const override { return index; }
    void checkSchedule() override { refresh(); }
    int index;
    std::function<void()> refresh;
};

TEST_F(Economy, ListedRowsAreReplacedInPlaceAndMayUnlistOneAnother) {
    std::string order;
    const auto list = [&](int index, char name) {
        auto* row = engine::make<Row>(index, [&order, name, this] {
            order += name;
            game->removeScheduleSlot(Popup::Car, 2);
        });
        game->addScheduleSlot(row);
        // Listing the same row twice must leave a single entry, or its letter would appear twice
        // in the order.
        game->addScheduleSlot(row);
        // Ends the frame's hold on the row, so the schedule has to keep it alive for the later
        // tick.
        engine::releaseFrameObjects();
    };
    list(0, 'a');
    list(1, 'b');
    list(2, 'c');
    list(0, 'd');
    tick();
    // Row d took the place of a at the front. It runs first and unlists c, which therefore is not
    // called although the round has already begun.
    EXPECT_EQ(order, "db");
}

TEST_F(Economy, EarlyNewsIsGoodAndAboutThingsThePlayerHasMet) {
    const auto kindsDrawnAt = [this](int floor) {
        const hGameControl::SaveBatch batch(*game);
        game->setFloorInfo(kStartPlanet, floor);
        std::set<int> kinds;
        // With 24 kinds possible, 500 draws give each about 20 chances if they are equally likely,
        // so a missing kind is a real failure and not bad luck.
        for (int draw = 0; draw < 500; ++draw) {
            game->setNewsReNew();
            EXPECT_EQ(game->newsTimeLeft, data->isNewsGoodAndBad() ? 600 : 1800);
            kinds.insert(toInt(game->newsKind));
        }
        return kinds;
    };
    EXPECT_THAT(kindsDrawnAt(0), ElementsAre(2));
    EXPECT_THAT(kindsDrawnAt(5), ElementsAre(0, 2, 4, 10, 11, 22));
    EXPECT_EQ(kindsDrawnAt(29).size(), 12);
    EXPECT_EQ(kindsDrawnAt(30).size(), 24);
}

TEST_F(Economy, GoodNewsRaisesYieldsAndLowersPricesAndBadNewsDoesTheOpposite) {
    using enum NewsKind;
    const struct {
        NewsKind good, bad;
        bool isPrice;
    } twins[] = {{SellPriceUp, SellPriceDown, false},       {DrillPowerUp, DrillPowerDown, false},
                 {MineSpeedUp, MineSpeedDown, false},       {ExchangeCheaper, ExchangeDearer, true},
                 {EquipCheaper, EquipDearer, true},         {ElevatorCheaper, ElevatorDearer, true},
                 {DrillHeadCheaper, DrillHeadDearer, true}, {DrillBodyCheaper, DrillBodyDearer, true},
                 {DrillTailCheaper, DrillTailDearer, true}, {CarCheaper, CarDearer, true}};
    const hGameControl::SaveBatch batch(*game);
    // Depth 30 is needed for the bad twins to be drawn at all.
    game->setFloorInfo(kStartPlanet, 30);
    for (int draw = 0; draw < 300; ++draw) {
        game->endNews();
        // Cleared so that a kind left from the previous draw cannot pass for the new one.
        screens.newsShown = None;
        game->setNewsReNew();
        SCOPED_TRACE(toInt(game->newsKind));
        ASSERT_EQ(screens.newsShown, game->newsKind);
        for (const auto& [good, bad, isPrice] : twins) {
            int figure = 100;
            // The good kind names the quantity even while its bad twin is running. The figure
            // changes only if one of the two is the current news.
            data->getNewsReckoning(good, figure);
            if (game->newsKind != good && game->newsKind != bad) {
                ASSERT_EQ(figure, 100);
                continue;
            }
            // A good price news lowers the figure: for ExchangeCheaper both sides are true, so it
            // must fall below 100.
            const bool rises = (game->newsKind == good) != isPrice;
            ASSERT_TRUE(rises ? figure > 100 : figure < 100) << figure;
        }
    }
}

TEST_F(Economy, ANewsComesWithinFiveMinutesAndLeavesNoTrace) {
    tick(300);
    ASSERT_EQ(game->newsKind, NewsKind::DrillPowerUp);
    EXPECT_GE(screens.drillPowerShown, 150);
    screens.newsShown = NewsKind::None;
    // The duration is passed by value, so the loop runs its full length while the field itself
    // counts down.
    tick(game->newsTimeLeft);
    EXPECT_EQ(screens.newsShown, NewsKind::DrillPowerUp);
    EXPECT_EQ(screens.drillPowerShown, 100);
    EXPECT_EQ(saved("eSavekind_NewsInfo", kOptionsFileName), "0,0,-1,0,");
}

TEST_F(Economy, ANewsStoresItsFactorButChestNewsItsPercentAlone) {
    for (const auto& [kind, factor] : {std::pair(NewsKind::SellPriceUp, 1.8f), {NewsKind::MoreChests, 0.8f}}) {
        game->newsKind = kind;
        game->newsPercent = 80;
        game->activateNews();
        // At 80 percent a price news stores 1 + 0.8, whereas chest news stores 0.8 as a share.
        EXPECT_FLOAT_EQ(game->getNewsState(kind), factor) << toInt(kind);
        game->endNews();
    }
    EXPECT_EQ(game->getNewsState(NewsKind::None), 0);
}

TEST_F(Economy, EachPopupKindSavesUnderItsOwnKind) {
    using enum _saveGameDataKind;
    // Popups 12 and 13 share one save kind, and six popups have nothing to save.
    const std::pair<int, _saveGameDataKind> cases[] = {
        {1, None},          {2, DrillHead},   {3, DrillBody}, {4, DrillTail}, {5, None},  {6, UnitInfo},
        {7, Equip},         {8, Elevator},    {9, Coin},      {10, Ruby},     {11, None}, {12, Resources},
        {13, Resources},    {14, Car},        {15, Manager},  {16, None},     {17, None}, {18, SpaceDevInfo},
        {19, BuildManager}, {20, AdvanceLab}, {21, None},
    };
    for (const auto& [popup, save] : cases)
        EXPECT_EQ(hGameControl::getgameDataAsPopupKind(Popup{popup}), save) << popup;
}

TEST_F(Economy, TheReviewPromptIsOfferedOnlyOnItsFloors) {
    EXPECT_FALSE(game->isReviewLayer(42));
    // The right floor alone is not enough: floor 42 was refused above until this count became 0.
    game->reviewCount = 0;
    EXPECT_FALSE(game->isReviewLayer(43));
    EXPECT_TRUE(game->isReviewLayer(42));
    EXPECT_TRUE(game->reviewPending);
}

} // namespace
