/*
 * Checks the tables that ship as assets mainly by how their values relate, so that retuning passes
 * as long as the relations hold. Tests read the tables through data(), and those that range over
 * planets may first refill the costs with resetNowCostJson. Mineral costs go through
 * expectObtainable, which takes the planet to mine on and the storage to fit into. Only the lesson
 * test pins exact amounts.
 */
#include "tests/state/TablesFixture.h"

#include <numeric>

using testing::ElementsAre;

namespace {

// What must hold of the real balance files however they are tuned.
class ShippedBalance : public TablesFixture {
protected:
    ShippedBalance() { useAssets(GRAVENSOLE_ASSETS); }

    // A car's ability is the storage it gives, and it must rise from item to item, so the last car
    // sets the ceiling.
    static int64_t largestStorage() { return static_cast<int64_t>(data().partCost[CostKind::Car][kLastItem].ability); }

    // Every mineral is one that the planet itself yields, and all three fit into the storage together.
    static void expectObtainable(const std::array<int, 3>& kinds, const std::array<int, 3>& amounts, _planetKind planet,
                                 int64_t storage) {
        for (const _resourceKind resource : kinds) {
            // The kind is used as an index on the next line, hence ASSERT. It leaves only this
            // helper; the calling test goes on.
            ASSERT_TRUE(isResource(resource));
            EXPECT_GT(data().resourceInfo[resource].rate[planet], 0) << resource;
        }
        // A set drops duplicates: kinds 4, 4, 7 would give a size of 2.
        EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), 3u);
        // The int64_t start value makes the whole sum 64 bits wide. A sum equal to the storage
        // fails too.
        EXPECT_LT(std::accumulate(amounts.begin(), amounts.end(), int64_t{0}), storage);
    }
};

TEST_F(ShippedBalance, AgreesWithTheLessons) {
    // The first entry is left out; the remaining prices must come to between 980 and 1020.
    const auto prices = data().getUpgradeInfo(_popupKind::Equip, 0).levelCost;
    EXPECT_NEAR(std::accumulate(prices.begin() + 1, prices.end(), 0.0), 1000, 20);

    const _costRelevant& tool = data().partCost[CostKind::Equip][1];
    EXPECT_THAT(tool.resourceKind, ElementsAre(0, 1, 2));
    EXPECT_THAT(tool.resourceAmount, ElementsAre(1740, 240, 120));
    // Whole minutes plus one: any build time from 60 to 119 seconds costs 2 rubies.
    EXPECT_EQ(tool.buildTime / 60 + 1, 2) << "rubies to finish it";
    EXPECT_LE(tool.cost, game().coin);
    EXPECT_GT(game().gettotalLoadage(), 1740 + 240 + 120);
    // The sum is 1900, so a power of 32 passes (1920 in a minute) and 31 does not (1860).
    EXPECT_GT(game().getMaxPower() * 60, 300 + 700 + 900) << "the selling lesson comes within a minute";
}

TEST_F(ShippedBalance, EachItemIsBetterDearerAndWithinReach) {
    for (const _planetKind planet : kPlanetOrder) {
        // Emptied first, so that a row the planet's costs fail to fill shows up as zeros instead
        // of passing with the previous planet's values.
        data().partCost = {};
        data().resetNowCostJson(planet);
        for (const _popupKind kind : {_popupKind::DrillHead, _popupKind::DrillBody, _popupKind::DrillTail,
                                      _popupKind::Equip, _popupKind::Elevator, _popupKind::Car}) {
            const auto& series = data().partCost[getPopupPerCostKind(kind)];
            // Starts at 1 because each item is compared with the one before it.
            for (int item = 1; item < kItemCount; ++item) {
                SCOPED_TRACE(fmt::format("planet {}, kind {}, item {}", planet, toInt(kind), item));
                EXPECT_GT(series[item].cost, series[item - 1].cost);
                EXPECT_GT(series[item].ability, series[item - 1].ability);
                EXPECT_GT(series[item].buildTime, 0);
                // A new part at level 1 must beat the previous one at its highest level, or
                // replacing a fully upgraded part would be a loss.
                if (isPart(kind)) {
                    EXPECT_GT(data().getAbility(kind, item, 1), data().getAbility(kind, item - 1, kMaxItemLevel));
                }
                // The next car has to be paid for out of the storage of the present one, with
                // start planet minerals whichever planet's costs are loaded.
                const bool isCar = kind == _popupKind::Car;
                expectObtainable(series[item].resourceKind, series[item].resourceAmount, isCar ? kStartPlanet : planet,
                                 isCar ? static_cast<int64_t>(series[item - 1].ability) : largestStorage());
            }
        }
    }
}

TEST_F(ShippedBalance, MovingToAnotherPlanetChangesNoPowerAndNoStorage) {
    const auto abilities = [] {
        std::vector<float> all;
        for (int item = 0; item < kItemCount; ++item) {
            all.push_back(data().partCost[CostKind::Car][item].ability);
            for (const _popupKind kind : kPartKinds)
                all.push_back(data().getAbility(kind, item, kMaxItemLevel));
        }
        return all;
    };
    // Taken before any resetNowCostJson here, and compared below without tolerance, entry by entry
    // in the same order.
    const auto atHome = abilities();
    for (const _planetKind planet : kPlanetOrder) {
        data().resetNowCostJson(planet);
        EXPECT_EQ(abilities(), atHome) << planet;
    }
}

TEST_F(ShippedBalance, FillsEveryRow) {
    for (const _planetKind planet : kPlanetOrder) {
        // planetData is indexed by slot, unitData below by the planet itself.
        const _planetData& row = data().planetData[planetSlot(planet)];
        for (int stage = 0; stage < kSpaceStageCount; ++stage)
            expectObtainable(row.stageResourceKind[stage], row.stageResourceAmount[stage], planet, largestStorage());
        for (const _unitData& unit : data().unitData[planet])
            EXPECT_THAT(unit.payment, testing::Each(testing::Gt(0)));
    }
    for (const _costRelevant& building : data().buildCost)
        expectObtainable(building.resourceKind, building.resourceAmount, kStartPlanet, largestStorage());
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        EXPECT_GT(data().resourceInfo[resource].cost, 0);
        EXPECT_GT(data().purificationData[resource].cost, 0);
        EXPECT_GT(data().exchangeData[resource].min, 0);
    }
    for (const _questData& quest : data().questData)
        EXPECT_TRUE(quest.purpose > 0 && (quest.gold > 0 || quest.ruby > 0));
    for (const _managerData& manager : data().managerData)
        EXPECT_GT(manager.workTime, 0);
    for (const _labData& row : data().labData)
        EXPECT_GT(row.addAbility, 0);
}

} // namespace
