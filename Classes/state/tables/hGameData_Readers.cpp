// One reader for each balance file.
#include "state/hGameData.h"

#include "state/tables/BalanceRow.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Word = std::string_view;

// Each list is in the order of the table that it indexes.
constexpr std::array<Word, kCostKindCount> kCostKindWords = {"drill",    "body", "cooler", "equip",
                                                             "elevator", "car",  "unit"};
// The position found in this list is the index into managerData, so the words must keep that
// table's order.
constexpr std::array<Word, kManagerCount> kManagerWords = {"inventory", "mine", "exploration", "unit", "drill"};
constexpr std::array<Word, kHeadquarterRowCount> kBuildingWords = {"spacecenter", "advancelab", "resourcerefinery"};
constexpr std::array<Word, kPlanetCount> kPlanetWords = {"earth",   "venus",  "mars",   "mercury",
                                                         "jupiter", "saturn", "uranus", "neptune"};
// This order differs from kCostKindWords: "drill" is 3 here and 0 there, so an index from one list
// must not be used with a table of the other.
constexpr std::array<Word, kLabRowCount> kLabWords = {"car", "equip", "elevator", "drill", "body", "cooler"};

// Coolers, tools and elevators are factors that climb by fixed steps; their rows carry no ability.
constexpr float kEquipFactorPerItem = 0.5f;
constexpr float kFactorPerItem = 0.2f;
constexpr float kFactorPerLevel = 0.01f;

// For these kinds the ability and its growth per level come from the constants above, and the
// columns "firstability" and "addability" are not read.
constexpr bool isFactor(CostKind kind) {
    return kind == CostKind::DrillTail || kind == CostKind::Equip || kind == CostKind::Elevator;
}

// The item counts from 0, so the first one gives the neutral factor 1. Item 3 gives 3 * 0.5 + 1 =
// 2.5 for Equip and 3 * 0.2 + 1 = 1.6 for the other factors.
constexpr float factorOf(CostKind kind, int item) {
    return static_cast<float>(item) * (kind == CostKind::Equip ? kEquipFactorPerItem : kFactorPerItem) + 1;
}

// The three drill parts of one item share a single name. A unit gets Text::None here, since the
// names of miners come with their own balance rows.
Text nameOf(CostKind kind, int item) {
    switch (kind) {
    case CostKind::DrillHead:
    case CostKind::DrillBody:
    case CostKind::DrillTail:
        return drillName(item);
    case CostKind::Equip:
        return toolName(item);
    case CostKind::Elevator:
        return elevatorName(item);
    case CostKind::Car:
        return vehicleName(item);
    case CostKind::Unit:
        break;
    }
    return Text::None;
}

// Reads the columns that upgrade rows and headquarters rows have in common. The ability is left to
// the caller, and so is the question whether the row was whole, which must come before the result
// is stored.
_costRelevant readCost(BalanceRow& row) {
    _costRelevant cost;
    cost.nameText = Text::None;
    cost.cost = row.price("cost");
    // Columns count from 1 and places from 0, so place 0 reads "mineral_no1" and "volume1".
    for (int place = 0; place < kCostResourceCount; ++place) {
        cost.resourceKind[place] = row.resource(fmt::format("mineral_no{}", place + 1));
        cost.resourceAmount[place] = row.amount(fmt::format("volume{}", place + 1));
    }
    cost.buildTime = row.seconds("time");
    return cost;
}

// The caller passes in the ability that it has already worked out, so the first level starts from
// the same value as the cost entry.
_upgradeInfo readLevels(BalanceRow& row, CostKind kind, float firstAbility) {
    _upgradeInfo levels;
    levels.firstAbility = firstAbility;
    levels.addAbility = isFactor(kind) ? kFactorPerLevel : row.real("addability", 0);
    // The columns are named by bare numbers from 1: levelCost[0] is column "1", and the last one
    // is column kMaxItemLevel.
    for (int level = 0; level < kMaxItemLevel; ++level)
        levels.levelCost[level] = row.price(std::to_string(level + 1), 0);
    return levels;
}

// Fills one stage of the planet in place. The stage comes before the place in the column names:
// stage 1, place 0 reads "mineral_no2_1" and "volume2_1".
void readStage(BalanceRow& row, int stage, _planetData& planet) {
    const int number = stage + 1;
    planet.specialMineral[stage] = row.integer(fmt::format("specialmineral_{}", number));
    planet.stageCost[stage] = row.price(fmt::format("cost{}", number));
    planet.stageTime[stage] = row.seconds(fmt::format("time{}", number));
    for (int place = 0; place < kCostResourceCount; ++place) {
        planet.stageResourceKind[stage][place] = row.resource(fmt::format("mineral_no{}_{}", number, place + 1));
        planet.stageResourceAmount[stage][place] = row.amount(fmt::format("volume{}_{}", number, place + 1));
    }
}

// The resource and refinery files number resources from 1, the tables from 0, so "No" 1 becomes
// index 0.
_resourceKind readResourceNumber(BalanceRow& row) {
    return row.integer("No", 1, kResourceCount) - 1;
}

} // namespace

// Like the other readers here, it builds an entry in locals and stores it only when the row is
// whole, so a bad row leaves the table's earlier entry as it was.
void hGameData::setCostJson(std::string_view text) {
    forEachBalanceRow("upgrade cost", text, [this](BalanceRow& row) {
        // The cast takes a position in kCostKindWords for the enum's value, so the words and
        // CostKind must stay in the same order.
        const auto kind = static_cast<CostKind>(row.word("kind", kCostKindWords));
        const int item = row.integer("class", 1, kItemCount) - 1;

        // Not const, because the name, the ability and the first resource are still to be set
        // below.
        _costRelevant cost = readCost(row);
        cost.nameText = nameOf(kind, item);
        // Must be set before readLevels is called, which takes it as the ability of the first
        // level.
        cost.ability = isFactor(kind) ? factorOf(kind, item) : row.real("firstability");
        // Raises a first resource below kFirstResource to that value; the other places keep what
        // the row says.
        cost.resourceKind[0] = std::max(cost.resourceKind[0], kFirstResource);

        // Kinds from kLeveledKindCount on have no level prices. Their level columns are not read
        // and upgradeInfo is not touched for them.
        const bool hasLevels = toInt(kind) < kLeveledKindCount;
        // The levels are read before the row is judged, so a fault in a level column also holds
        // back the cost. The two tables therefore take a row together or not at all.
        const _upgradeInfo levels = hasLevels ? readLevels(row, kind, cost.ability) : _upgradeInfo{};
        if (!row.isWhole())
            return;
        partCost[kind][item] = cost;
        if (hasLevels)
            upgradeInfo[kind][item] = levels;
    });
}

// The number in the column names is the planet's index from 0, unlike the resource number, which
// counts from 1.
void hGameData::setResourceInfoJson(std::string_view text) {
    forEachBalanceRow("resource", text, [this](BalanceRow& row) {
        const _resourceKind resource = readResourceNumber(row);
        _resourceInfo info;
        info.cost = static_cast<float>(row.amount("cost", 0));
        for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
            const int count = row.amount(fmt::format("count_{}", planet), 0);
            // The file gives a count and the table holds its inverse: 4 becomes 0.25. A count of 0
            // means a rate of 0 and must be caught before the division. The division is done in
            // float and then widened, so 3 gives about 0.33333334, not the nearest double to a
            // third.
            info.rate[planet] = count == 0 ? 0.0 : static_cast<double>(1.0f / static_cast<float>(count));
            info.firstFloor[planet] = row.amount(fmt::format("firstfloor_{}", planet), 0);
        }
        if (row.isWhole())
            resourceInfo[resource] = info;
    });
}

// A manager is found by its word, so the order of the rows in the file does not matter.
void hGameData::setManagerInfoJson(std::string_view text) {
    forEachBalanceRow("manager", text, [this](BalanceRow& row) {
        const int manager = row.word("name", kManagerWords);
        // The keys must match the file's columns letter for letter, "bouns" included.
        const _managerData data{.cost = row.amount("cost"),
                                .workTime = row.amount("time"),
                                .timePerLevel = row.amount("bouns"),
                                .upgradeCost = row.amount("upgradecost"),
                                .addCost = row.real("addcost")};
        if (row.isWhole())
            managerData[manager] = data;
    });
}

// Shares readCost with the upgrade costs, but sets no name, so nameText stays Text::None in these
// entries.
void hGameData::setBuildManagerInfoJson(std::string_view text) {
    forEachBalanceRow("headquarters", text, [this](BalanceRow& row) {
        // Any other word is the space centre.
        const auto word = std::ranges::find(kBuildingWords, row.text("name", "empty"));
        // The distance from the start of the list is the index: "advancelab" gives 1. Rows with
        // unknown words all share index 0, where the one read last stands.
        const auto building = word == kBuildingWords.end() ? 0 : word - kBuildingWords.begin();
        const _costRelevant cost = readCost(row);
        if (row.isWhole())
            buildCost[building] = cost;
    });
}

// A planet is replaced as a whole: a fault in one stage keeps the earlier values of all its
// stages.
void hGameData::setSpaceInfoJson(std::string_view text) {
    forEachBalanceRow("planet", text, [this](BalanceRow& row) {
        // The slot is the word's place in kPlanetWords, so "mars" is 2.
        const int slot = row.word("name", kPlanetWords);
        _planetData planet;
        planet.depth = row.integer("depth");
        planet.uniqueMineral = row.integer("uniquemineral_1");
        for (int stage = 0; stage < kSpaceStageCount; ++stage)
            readStage(row, stage, planet);
        if (row.isWhole())
            planetData[slot] = planet;
    });
}

// The row index follows kLabWords, not CostKind.
void hGameData::setAdvanceLabJson(std::string_view text) {
    forEachBalanceRow("laboratory", text, [this](BalanceRow& row) {
        const int labRow = row.word("name", kLabWords);
        const _labData data{.basicCost = row.price("basiccost"),
                            .addPricePer = row.real("addpriceper"),
                            .addAbility = row.real("addability")};
        if (row.isWhole())
            labData[labRow] = data;
    });
}

// Resources count from 1 in this file, under the key "No"; readResourceNumber shifts them to the
// table's index.
void hGameData::setPurificationJson(std::string_view text) {
    forEachBalanceRow("refinery", text, [this](BalanceRow& row) {
        const _resourceKind resource = readResourceNumber(row);
        const _purificationData data{.addPrice = row.real("addprice"), .cost = row.price("cost")};
        if (row.isWhole())
            purificationData[resource] = data;
    });
}

// This file's key is "no" in lower case and counts from 0, so the number is used unshifted: "no" 5
// is the resource that the refinery file calls "No" 6.
void hGameData::setBonusInfoJson(std::string_view text) {
    forEachBalanceRow("exchange", text, [this](BalanceRow& row) {
        const _resourceKind resource = row.integer("no", 0, kResourceCount - 1);
        const _exchangeData data{.cost = row.amount("cost"), .min = row.amount("min"), .max = row.amount("max")};
        if (row.isWhole())
            exchangeData[resource] = data;
    });
}

// The file gives the goal and the rewards; the text comes from mainQuestStringIdx, which must hold
// an entry for each step.
void hGameData::setMainQuestInfoJson(std::string_view text) {
    forEachBalanceRow("main quest", text, [this](BalanceRow& row) {
        const int step = row.integer("no", 0, kQuestCount - 1);
        const _questData data{.text = mainQuestStringIdx[step],
                              .purpose = row.amount("purpose"),
                              .gold = row.price("gold"),
                              .ruby = row.amount("ruby")};
        if (row.isWhole())
            questData[step] = data;
    });
}

// A miner's place is its planet together with its slot on that planet.
void hGameData::setUnitInfoJson(std::string_view text) {
    forEachBalanceRow("miner", text, [this](BalanceRow& row) {
        // The numbers may run on from planet to planet: the remainder turns them into a slot, so
        // kUnitSlotCount is slot 0 again and kUnitSlotCount + 1 is slot 1.
        const int slot = row.amount("No", 0) % kUnitSlotCount;
        const _planetKind planet = row.integer("planet", 0, kPlanetCount - 1, kStartPlanet);
        // Not const, so that its strings can be moved into the table at the end.
        _unitData data{.nameEn = row.text("name_en", ""),
                       .nameKr = row.text("name_kr", ""),
                       .nameJp = row.text("name_jp", ""),
                       .firstAbility = row.amount("firstability", 0),
                       .image = row.amount("Image", 0),
                       .hireCost = row.price("cost", 0)};
        // The payment columns count from 0, unlike those in readLevels: payment[0] is column "0".
        for (int level = 0; level < kPricedUnitLevels; ++level)
            data.payment[level] = row.price(std::to_string(level), 0);
        if (row.isWhole())
            unitData[planet][slot] = std::move(data);
    });
}
