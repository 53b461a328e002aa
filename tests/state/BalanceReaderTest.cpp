/*
 * Feeds small JSON tables to the balance reader and checks where each value lands, how it is
 * converted and what happens to rows that cannot be used. Some tests hand the text straight to a
 * setter, while others write table files and let the game load them. The last test damages the
 * shipped tables at random and plays a little on the result. Many table numbers count from 1 and
 * are stored from 0, and building times go from minutes to seconds.
 */
#include "tests/state/TablesFixture.h"

#include "engine/platform/Files.h"
#include "engine/platform/Random.h"

using testing::ElementsAre;

namespace {

using BalanceReader = TablesFixture;

// The cost does not fit into 32 bits, and 30.9 checks that an amount loses its fraction. In a cost
// row a first mineral of 0 stays resource 0, while a second one of 0 means no resource.
constexpr std::string_view kBuildKeys = R"("cost": 5000000000, "time": 3, "mineral_no1": 0, "mineral_no2": 0,
    "mineral_no3": 23, "volume1": 10, "volume2": 20, "volume3": 30.9)";

// Later keys win, so `extra` can also spoil one.
std::string costRow(std::string_view kind, int itemClass, std::string_view extra = R"("firstability": 40)") {
    // The doubled braces print as single ones. The default extra supplies firstability because a
    // drill row without it is rejected.
    return fmt::format(R"({{"kind": "{}", "class": {}, {}, {}}})", kind, itemClass, kBuildKeys, extra);
}

TEST_F(BalanceReader, ReadsACostRow) {
    // A comment line ahead of the array must not stop the parser.
    data().setCostJson("// a comment\n[" +
                       costRow("body", 2, R"("firstability": 40, "addability": 1.5, "1": 7, "20": 9)") + "]");

    // Class 2 lies in slot 1, and 3 minutes become 180 seconds.
    const _costRelevant& cost = data().partCost[CostKind::DrillBody][1];
    EXPECT_EQ(toInt(cost.nameText), 385);
    EXPECT_EQ(cost.cost, 5'000'000'000);
    EXPECT_EQ(cost.buildTime, 180);
    EXPECT_THAT(cost.resourceKind, ElementsAre(0, kNoResource, 22));
    EXPECT_THAT(cost.resourceAmount, ElementsAre(10, 20, 30));
    // The first ability of 40 grows by 1.5 a level, so level 4 gives 40 + 4 * 1.5 = 46.
    EXPECT_EQ(data().getAbility(_popupKind::DrillBody, 1, 4), 46);
    // The key "1" holds the price of leaving level 0, hence 7. A level without a key costs 0.
    EXPECT_EQ(data().getUpgradeCost(CostKind::DrillBody, 1, 0), 7);
    EXPECT_EQ(data().getUpgradeCost(CostKind::DrillBody, 1, 6), 0);
    EXPECT_EQ(data().getUpgradeInfo(_popupKind::DrillBody, 1).levelCost[19], 9);
}

TEST_F(BalanceReader, FactorsComeFromTheClassAndOnlyPartsHaveLevels) {
    // Text in place of a number would spoil a row that uses this key. These three kinds take their
    // ability from class and level, so they must load all the same.
    const std::string ignored = R"("addability": "never read")";
    data().setCostJson(fmt::format("[{},{},{},{},{},{}]", costRow("cooler", 1, ignored),
                                   costRow("elevator", 20, ignored), costRow("equip", 20, ignored), costRow("drill", 1),
                                   costRow("car", 1), costRow("unit", 1)));

    EXPECT_FLOAT_EQ(data().getAbility(_popupKind::DrillTail, 0, 10), 1.1f);
    EXPECT_FLOAT_EQ(data().getAbility(_popupKind::Elevator, 19, 0), 4.8f);
    EXPECT_FLOAT_EQ(data().getAbility(_popupKind::Equip, 19, 0), 10.5f);
    EXPECT_EQ(data().partCost[CostKind::Car][0].ability, 40);
    // The car keeps its 40 in the table, but getAbility answers 0 because a car has no levels.
    EXPECT_EQ(data().getAbility(_popupKind::Car, 0, 1), 0);
    EXPECT_EQ(data().getAbility(_popupKind::Manager, 0, 1), 0);
    // Names follow each other in blocks of twenty classes: elevators end at 423, equipment at 443,
    // and the first car comes next with 444.
    EXPECT_EQ(toInt(data().partCost[CostKind::Elevator][19].nameText), 423);
    EXPECT_EQ(toInt(data().partCost[CostKind::Equip][19].nameText), 443);
    EXPECT_EQ(toInt(data().partCost[CostKind::Car][0].nameText), 444);
    EXPECT_EQ(data().partCost[CostKind::Unit][0].nameText, Text::None);
}

TEST_F(BalanceReader, SkipsARowThatCannotBeReadWholeAndGoesOn) {
    // These rows cover an unknown kind, classes on either side of 1 to 20, a missing ability,
    // wrong types, a mineral past the last one, a negative time, a number too large for a float
    // and an entry that is no object.
    const std::string badRows[] = {
        costRow("shovel", 1),
        costRow("drill", 0),
        costRow("drill", 21),
        costRow("drill", 1, R"("addability": 1)"),
        costRow("drill", 1, R"("firstability": 40, "cost": "free")"),
        costRow("drill", 1, R"("firstability": 40, "mineral_no2": 24)"),
        costRow("drill", 1, R"("firstability": 40, "time": -1)"),
        costRow("drill", 1, R"("firstability": 40, "20": [])"),
        costRow("drill", 1, R"("firstability": 1e300)"),
        "7",
    };
    for (const std::string& bad : badRows) {
        // Emptied for every row, or the car stored in the previous round would pass for the new
        // one.
        data().partCost = {};
        // The bad row comes first, so the car is found only if reading goes on after it.
        data().setCostJson(fmt::format("[{},{}]", bad, costRow("car", 3)));
        int stored = 0;
        for (const auto& series : data().partCost)
            stored += static_cast<int>(std::ranges::count_if(series, [](const auto& cost) { return cost.cost != 0; }));
        // The one stored row is the car. A bad row that was partly kept would raise the count to
        // 2.
        EXPECT_EQ(stored, 1) << bad;
        EXPECT_NE(data().partCost[CostKind::Car][2].cost, 0) << bad;
    }
}

TEST_F(BalanceReader, APlanetsCostsLieOverThoseBefore) {
    writeTable("upgradecost_2", fmt::format("[{},{}]", costRow("drill", 1), costRow("body", 1)));
    writeTable("upgradecost_3", fmt::format("[{}]", costRow("drill", 1, R"("firstability": 70)")));
    writeTable("upgradecost_4", "[{");
    EXPECT_EQ(data().getAbility(_popupKind::DrillHead, 0, 0), 40);

    // Mars replaces the drill head's 40 with 70 and leaves the body alone, as its table has no
    // body row. Jupiter's table is broken and Saturn has none here, so both keep what was loaded
    // before.
    for (const _planetKind planet : {kPlanetMars, kPlanetJupiter, kPlanetSaturn}) {
        data().resetNowCostJson(planet);
        EXPECT_EQ(data().getAbility(_popupKind::DrillHead, 0, 0), 70);
        EXPECT_EQ(data().getAbility(_popupKind::DrillBody, 0, 0), 40);
    }
}

TEST_F(BalanceReader, AskingForTheTablesFirstStillLoadsTheSavedGameAgainstThem) {
    writeTable("upgradecost_1", fmt::format("[{}]", costRow("drill", 1)));
    writeTable("mainquest", R"([{"no": 0, "purpose": 7, "gold": 8, "ruby": 9}])");
    game().setOpenNextPlanet(kPlanetVenus);
    game().nowPlanetKind = kPlanetVenus;
    game().gameData_Save(_saveGameDataKind::NowPlanetKind);
    restart();

    // The tables are asked for before the game. The 40 stands in the table of Venus alone, so
    // finding it shows that the saved planet was known when the costs were read.
    EXPECT_EQ(data().getAbility(_popupKind::DrillHead, 0, 0), 40);
    EXPECT_EQ(game().mainQuestTarget, 7);
}

TEST_F(BalanceReader, EachFileFindsItsRows) {
    // The second row has no number and must be dropped, not stored in slot 0.
    writeTable("resource", R"([{"No": 23, "cost": 12, "count_1": 4, "count_3": 3, "firstfloor_1": 9}, {"cost": 5}])");
    writeTable("manager", R"([{"name": "unit", "cost": 1, "time": 2, "bouns": 3, "upgradecost": 4, "addcost": 0.5}])");
    writeTable("buildmanager",
               fmt::format(R"([{{"name": "resourcerefinery", {0}}}, {{"name": "shed", {0}}}])", kBuildKeys));
    writeTable("advancelab", R"([{"name": "body", "basiccost": 6, "addpriceper": 0.1, "addability": 2.5}])");
    writeTable("purification", R"([{"No": 1, "addprice": 0.25, "cost": 8}])");
    writeTable("bonusboxdata", R"([{"no": 1, "cost": 100, "min": 2, "max": 3}])");
    writeTable("mainquest", R"([{"no": 2, "purpose": 7, "gold": 8, "ruby": 9}])");
    writeTable("unitinfo", R"([{"No": 7, "cost": 11, "49": 12}, {"No": 5, "planet": 0, "0": 13}])");

    EXPECT_EQ(data().resourceInfo[22].cost, 12);
    // A rate is one divided by the count: 4 gives 0.25 at index 1. The third is divided as a float
    // and then widened, so the expected value has to be built the same way.
    EXPECT_THAT(data().resourceInfo[22].rate, ElementsAre(0, 0.25, 0, double{1.0f / 3}, 0, 0, 0, 0));
    EXPECT_EQ(data().resourceInfo[22].firstFloor[1], 9);
    EXPECT_EQ(data().resourceInfo[0].cost, 0);
    // The manager's time of 2 stays 2, unlike the building times, which are multiplied by 60.
    EXPECT_THAT(data().managerData[3], testing::FieldsAre(1, 2, 3, 4, 0.5f));
    // The refinery's row fills slots 0 and 2 and leaves slot 1 empty, and the unknown shed is
    // skipped. Here a first mineral of 0 does mean no resource.
    EXPECT_THAT(data().buildCost[0].resourceKind, ElementsAre(kNoResource, kNoResource, 22));
    EXPECT_EQ(data().buildCost[1].cost, 0);
    EXPECT_EQ(data().buildCost[2].buildTime, 180);
    EXPECT_THAT(data().labData[4], testing::FieldsAre(6, 0.1f, 2.5f));
    EXPECT_THAT(data().purificationData[0], testing::FieldsAre(0.25f, 8));
    // Exchange and quest rows count from 0, so number 1 stays in slot 1, while purification number
    // 1 goes to slot 0.
    EXPECT_THAT(data().exchangeData[1], testing::FieldsAre(100, 2, 3));
    EXPECT_THAT(data().questData[2], testing::FieldsAre(Text{323}, 7, 8, 9));
    // Numbers 5 and 7 are miners 0 and 2, and a row without a planet belongs to planet 2. The
    // payment keys count from 0, so "49" is the last entry.
    EXPECT_EQ(data().unitData[2][2].hireCost, 11);
    EXPECT_EQ(data().unitData[2][2].payment[49], 12);
    EXPECT_EQ(data().unitData[0][0].payment[0], 13);
}

TEST_F(BalanceReader, PlanetRowsLieInOpeningOrder) {
    std::string row = R"({"name": "mercury", "depth": 1, "uniquemineral_1": 2)";
    for (int stage = 1; stage <= 3; ++stage) {
        row += fmt::format(R"(, "specialmineral_{0}": {0}, "cost{0}": {0}00, "time{0}": {0})", stage);
        // Every value tells its own place: volume2_1 is 21, and mineral_no3_1 is 3 + 1 = 4, stored
        // as resource 3. A mix-up of stage and place would show.
        for (int place = 1; place <= 3; ++place)
            row += fmt::format(R"(, "mineral_no{0}_{1}": {2}, "volume{0}_{1}": {0}{1})", stage, place, stage + place);
    }
    data().setSpaceInfoJson("[" + row + "}]");

    // The array is sorted by opening order and not by planet number, so planetSlot has to find the
    // place.
    const _planetData& planet = data().planetData[planetSlot(kPlanetMercury)];
    EXPECT_THAT(planet.stageCost, ElementsAre(100, 200, 300));
    EXPECT_THAT(planet.stageTime, ElementsAre(60, 120, 180));
    EXPECT_THAT(planet.stageResourceKind[2], ElementsAre(3, 4, 5));
    EXPECT_THAT(planet.stageResourceAmount[1], ElementsAre(21, 22, 23));
}

// Replaces values at random, which keeps the text parsable and so gets the damage past the parser.
std::string withWildValues(std::string text, engine::Random& random) {
    constexpr std::array kValues = {"-1",   "0",    "24", "2147483647", "9223372036854775807", "1e19", "3e38",
                                    "1e-9", "null", "[]", "{}",         "\"drill\"",           "true", "-2147483648"};
    // A value runs from behind ": " to the next comma or brace. About one in 25 is replaced, and
    // the search goes on from the same separator, which the replacement does not move.
    for (auto start = text.find(": "); start != std::string::npos; start = text.find(": ", start + 1))
        if (random.uniform(0, 24) == 0)
            text.replace(start + 2, text.find_first_of(",}", start) - start - 2,
                         kValues[random.uniform(0, kValues.size() - 1)]);
    return text;
}

TEST_F(BalanceReader, DamagedTablesLeaveAGameThatRunsOnSaneFigures) {
    // The fixed seed repeats the same damage on every run, while the rounds differ because the
    // generator is not reset between them.
    engine::Random random(7);
    for (int round = 0; round < 20; ++round) {
        // Comes before the tables are written, so the game of this round loads the new ones.
        restart();
        for (const char* table : {"upgradecost_2", "resource", "manager", "buildmanager", "planetinfo", "advancelab",
                                  "purification", "bonusboxdata", "mainquest", "unitinfo"}) {
            const auto text = engine::files().read(fmt::format(GRAVENSOLE_ASSETS "/data/data_json_{}.json", table));
            ASSERT_TRUE(text);
            writeTable(table, withWildValues(*text, random));
        }
        game().setFloorInfo(kStartPlanet, 200);
        game().advanceLab.fill(round);
        game().purification.fill(round);
        // Alternates between 0 and 60 seconds, so the manager is at work in every other round.
        game().managerInfo[ManagerKind::Inventory].timeLeft = round % 2 * 60;
        game().setPlayGame(true);
        game().isMining = true;
        // These calls put the damaged figures to use. Their results are not compared, but they
        // must get through without a crash.
        game().resetPutput();
        game().checkDrillMachine(0.1f);
        hEventManager::getMeteorReward(0);

        EXPECT_GE(game().coin, 0);
        EXPECT_GE(game().getMaxPower(), 0);
        EXPECT_GE(game().gettotalLoadage(), 0);
        // A resource price of zero must not turn into an infinite rate.
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
            EXPECT_TRUE(std::isfinite(data().getRubyPerResource(resource)));
        // A resource kind serves as an index, so it has to be a real resource or kNoResource.
        for (const auto& series : data().partCost)
            for (const _costRelevant& cost : series)
                EXPECT_THAT(cost.resourceKind,
                            testing::Each(testing::AllOf(testing::Ge(kNoResource), testing::Lt(kResourceCount))));
    }
}

} // namespace
