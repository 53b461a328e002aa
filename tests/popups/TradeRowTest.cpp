// The rows that act at one tap: resources, packs, managers, research and missions.
#include "engine/platform/Files.h"
#include "shell/Products.h"
#include "state/hEventManager.h"
#include "state/hMissionManager.h"
#include "tests/popups/RowFixture.h"

namespace {

using TradeRowTest = RowTest;

// Taps the buttons of single list rows and checks what each tap costs and yields. A test arranges
// money or stock through the shared fixture, opens a kind and names the button by kind, row and
// slot code. It then compares the game's state with prices taken from the game data, in many cases
// after killAndRelaunch, so that only saved values count. In the resource lists a resource's
// number is also its row, so this constant serves as both.
constexpr _resourceKind kUnmined = 2;

hMissionManager& missions() {
    return *hMissionManager::getInstance();
}

TEST_F(TradeRowTest, AResourceIsSoldByTheTenthOrWhole) {
    // A tenth is cut to whole units but is at least 1 while a whole unit is in stock: 7 sells 1,
    // 25 sells 2, and 0.5 sells nothing. Selling all takes the fraction too.
    const struct {
        double stored;
        SlotCode code;
        double sold;
    } cases[] = {{7, SlotCode::SellTenth, 1},
                 {25, SlotCode::SellTenth, 2},
                 {0.5, SlotCode::SellTenth, 0},
                 {40.5, SlotCode::SellAll, 40.5}};
    startGame();
    open(Kind::ResourceSell);
    for (const auto& [stored, code, sold] : cases) {
        game().resourceNum[kUnmined] = stored;
        const int64_t before = game().coin;
        tapRow(Kind::ResourceSell, kUnmined, code);
        EXPECT_EQ(game().resourceNum[kUnmined], stored - sold);
        EXPECT_EQ(game().coin - before, static_cast<int64_t>(sold * data().getResourceCost(kUnmined)));
    }
}

TEST_F(TradeRowTest, AResourceIsBoughtAndLockedAgainstSellingAll) {
    // Each purchase costs 100 rubies. 250 pay for two and leave 50, so the third tap opens the
    // ruby shop instead.
    startGame([](hGameControl& game) { game.ruby = 250; });
    open(Kind::ResourceBuy);
    tapRow(Kind::ResourceBuy, kUnmined, SlotCode::ToggleLock);
    EXPECT_TRUE(showsPicture("popup_img_lock"));
    for (int tap = 0; tap < 3; ++tap)
        tapRow(Kind::ResourceBuy, kUnmined, SlotCode::BuyResource);
    EXPECT_EQ(popups().getNowPopup(), Kind::ShopRuby);

    killAndRelaunch();
    open(Kind::ResourceSell);
    ASSERT_TRUE(driver.tapButton(PopupButton::SellAll));
    EXPECT_EQ(game().ruby, 50);
    // The resource is still there after selling everything, so the lock was saved along with the
    // purchases.
    EXPECT_NEAR(game().resourceNum[kUnmined], 200 * data().getRubyPerResource(kUnmined), 2);
}

TEST_F(TradeRowTest, TheLessonsSaleIsQueuedOnceAndIsVoidAfterTheLesson) {
    startGame([](hGameControl& game) { game.resourceNum[kFirstResource] = 100; });
    game().setPlayGame(false);
    game().nowTutorialKind = _tutorialKind::Selling;
    open(Kind::ResourceSell);
    // Builds the rows a second time during the lesson. The sale that the first build queued must
    // not be queued again.
    popups().reloadInPlace(Kind::ResourceSell);
    ASSERT_EQ(game().slotCallbacks.size(), 1U);

    game().nowTutorialKind = _tutorialKind::None;
    const PlayerState before = game();
    // Runs the queued sale after the lesson has ended. It must then leave the stock as it is.
    game().slotCallbacks.front()();
    EXPECT_EQ(game().resourceNum, before.resourceNum);
}

TEST_F(TradeRowTest, TheLessonsUnlockOfTheFirstResourceIsSaved) {
    startGame([](hGameControl& game) { game.sellLock[kFirstResource] = true; });
    game().setPlayGame(false);
    game().nowTutorialKind = _tutorialKind::Selling;
    open(Kind::ResourceSell);
    // Opening the list during the lesson is enough to lift the lock. The relaunch then shows that
    // this was saved.
    ASSERT_FALSE(game().sellLock[kFirstResource]);
    killAndRelaunch();
    EXPECT_FALSE(game().sellLock[kFirstResource]);
}

TEST_F(TradeRowTest, TheShopsRowsSellTheirOwnPack) {
    constexpr int kSmallestRow = 5;
    // Enough for exactly one of the smallest gold packs. The second tap finds no rubies left and
    // leads to the ruby shop.
    startGame([](hGameControl& game) { game.ruby = 300; });
    const int64_t gold = game().coin + data().getCoin(0);
    open(Kind::ShopGold);
    tapRow(Kind::ShopGold, kSmallestRow, SlotCode::Plain);
    tapRow(Kind::ShopGold, kSmallestRow, SlotCode::Plain);
    ASSERT_EQ(popups().getNowPopup(), Kind::ShopRuby);

    int64_t rubies = 0;
    for (int product = 0; product < kRubyPackCount; ++product) {
        driver.calls();
        // The rows run from the largest pack to the smallest, so product 0 is in row 5 and product
        // 1 in row 4.
        tapRow(Kind::ShopRuby, kSmallestRow - product, product);
        EXPECT_THAT(driver.requests(), testing::Contains(JavaRequest::BuyProduct));
        // The pending purchase accepts only the product it was made for, which shows that the row
        // asked for its own pack.
        ASSERT_TRUE(game().purchaseCallbacks.back()(product)) << "another product was asked for";
        driver.sendInt(JavaMessage::Purchased, product);
        driver.wait(0.2);
        rubies += kProducts[product].rubies;
    }
    killAndRelaunch();
    EXPECT_EQ(game().coin, gold);
    // The 300 rubies of the start went into the gold pack, so only those of the bought packs
    // remain.
    EXPECT_EQ(game().ruby, rubies);
}

TEST_F(TradeRowTest, AManagerIsTrainedAndWorksUntilHisTimeIsUp) {
    constexpr auto kManager = ManagerKind::Drill;
    constexpr int kRow = toInt(kManager);
    startRich();
    const PlayerState before = game();
    // Read before the training, because the price belongs to the level that is about to be bought.
    const int64_t price = data().getManagerUpgreadcost(kManager);
    open(Kind::Manager);
    tapRow(Kind::Manager, kRow, SlotCode::ManagerLevelUp);
    tapRow(Kind::Manager, kRow, SlotCode::ManagerWork);
    EXPECT_FALSE(rowButton(Kind::Manager, kRow, SlotCode::ManagerWork)->enabled);

    killAndRelaunch();
    EXPECT_EQ(game().managerInfo[kManager].level, 1);
    // The data gives minutes and the game counts seconds. The margin of 15 allows for the time
    // that passes until the check.
    EXPECT_NEAR(game().managerInfo[kManager].timeLeft, data().getManagerTime(kManager) * 60, 15);
    // Training is paid in coins and the work itself in rubies, so each balance checks one of the
    // two taps.
    EXPECT_EQ(game().coin, before.coin - price);
    EXPECT_EQ(game().ruby, before.ruby - data().managerData[kManager].cost);

    open(Kind::Manager);
    game().managerInfo[kManager].timeLeft = 3;
    EXPECT_TRUE(driver.waitUntil([] { return showsText("00m01s"); }, 3));
    // One second was left when the text appeared, so a little more than that ends the work and
    // frees the button.
    driver.wait(1.1);
    EXPECT_TRUE(rowButton(Kind::Manager, kRow, SlotCode::ManagerWork)->enabled);
}

TEST_F(TradeRowTest, TheMineManagerStartsByClearingTheDebris) {
    startRich([](hGameControl&) { setDepth(kStartPlanet, 30); });
    hEventManager& events = *hEventManager::getInstance();
    // Put straight into the planet's list, so the test need not wait for an event to occur.
    events.eventList[kStartPlanet].emplace_back(eventInfo::createwithEventInfo(_eventKind::Debris, 20));
    open(Kind::Manager);
    tapRow(Kind::Manager, toInt(ManagerKind::Mine), SlotCode::ManagerWork);
    EXPECT_EQ(events.countEvents(_eventKind::Debris), 0);
}

TEST_F(TradeRowTest, ResearchAndRefiningCostATenthMoreEachLevel) {
    startRich();
    // Capacity and sale price are read before the upgrades, because both are expected to rise with
    // them.
    const int64_t capacity = game().gettotalLoadage();
    const float salePrice = data().getResourceCost(kUnmined);
    const int64_t lab = data().labData[LabRow::Car].basicCost;
    const int64_t refinery = data().purificationData[kUnmined].cost;
    for (const auto& [kind, row] : {std::pair{Kind::AdvanceLab, toInt(LabRow::Car)}, {Kind::Purification, kUnmined}}) {
        open(kind);
        tapRow(kind, row, SlotCode::Plain);
        tapRow(kind, row, SlotCode::Plain);
    }
    EXPECT_GT(game().gettotalLoadage(), capacity);
    EXPECT_GT(data().getResourceCost(kUnmined), salePrice);

    killAndRelaunch();
    EXPECT_EQ(game().advanceLab[LabRow::Car], 2);
    EXPECT_EQ(game().purification[kUnmined], 2);
    // The first level costs the basic price and the second a tenth more. A basic cost of 1000
    // gives 1000 + 1100, which is 2 * 1000 + 1000 / 10.
    EXPECT_EQ(kFortune - game().coin, 2 * lab + lab / 10 + 2 * refinery + refinery / 10);
}

TEST_F(TradeRowTest, AMissionPaysOnceThroughSecondTapsReloadsAndAKill) {
    startGame();
    missions().isMissionClear(Mission::MiniGame, missions().getMissionPurpose(Mission::MiniGame));
    ASSERT_EQ(missions().getMissionReward(), 1);
    open(Kind::Mission);
    // The place is looked up once, because the later taps must land there even if the row no
    // longer has a button.
    const engine::Vec2 button = pointOf(Kind::Mission, 0, SlotCode::Plain);
    const int64_t rubies = missions().getRewardMission(Mission::MiniGame).ruby;
    driver.tap(button);
    driver.tap(button);
    // Builds the mission list again. A reward that has been paid must not become payable through
    // the new rows.
    popups().resetSubQuestLayer();
    driver.tap(button);
    killAndRelaunch();
    EXPECT_EQ(game().ruby, rubies);
    EXPECT_EQ(missions().getMissionReward(), 0);
}

TEST_F(TradeRowTest, EveryRowOfEveryListHasItsPictures) {
    startRich();
    const std::pair<Kind, int> lists[] = {
        {Kind::DrillHead, kItemCount},        {Kind::DrillBody, kItemCount},
        {Kind::DrillTail, kItemCount},        {Kind::Equip, kItemCount},
        {Kind::Elevator, kItemCount},         {Kind::Car, kItemCount},
        {Kind::Unit, kUnitSlotCount},         {Kind::Manager, kManagerCount},
        {Kind::ResourceSell, kResourceCount}, {Kind::BonusBox, kResourceCount},
        {Kind::SpaceBuild, kSpaceStageCount}, {Kind::HeadquarterBuild, kHeadquarterRowCount},
        {Kind::AdvanceLab, kLabRowCount},     {Kind::ShopGold, kGoldPackCount},
        {Kind::ShopRuby, kRubyPackCount}};
    for (const _planetKind planet : kPlanetOrder) {
        // The planet is set directly, without a journey, so that each list is built once for every
        // planet in the order.
        game().nowPlanetKind = planet;
        for (const auto& [kind, rows] : lists)
            for (int row = 0; row < rows; ++row)
                ASSERT_TRUE(popupSlotImg::createSlotImg(kind, row));
    }
    EXPECT_THAT(engine::files().missingAssets(), testing::IsEmpty());
}

} // namespace
