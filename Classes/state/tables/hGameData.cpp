// The balance tables' life cycle, and the lookups of items.
#include "state/hGameData.h"

#include "engine/platform/Files.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <utility>

namespace {

// Not a smart pointer: the application's last save may come after the static destructors have run.
hGameData* instance = nullptr;

std::string readTable(std::string_view table) {
    const std::string name = fmt::format("data/data_json_{}.json", table);
    auto text = engine::files().read(name);
    if (!text)
        engine::files().noteMissingAsset(name);
    return std::move(text).value_or("");
}

bool isItem(int classIndex) {
    return classIndex >= 0 && classIndex < kItemCount;
}

} // namespace

hGameData* hGameData::getInstance() {
    // The saved planet decides which costs to read, and loading the save asks for whole tables in its turn.
    if (!instance)
        hGameControl::getInstance();
    if (!instance) {
        instance = new hGameData;
        instance->init();
    }
    return instance;
}

void hGameData::destroyInstance() {
    delete std::exchange(instance, nullptr);
}

bool hGameData::init() {
    resetNowCostJson();
    setResourceInfoJson(readTable("resource"));
    setManagerInfoJson(readTable("manager"));
    setBuildManagerInfoJson(readTable("buildmanager"));
    setSpaceInfoJson(readTable("planetinfo"));
    setAdvanceLabJson(readTable("advancelab"));
    setPurificationJson(readTable("purification"));
    setBonusInfoJson(readTable("bonusboxdata"));
    setMainQuestInfoJson(readTable("mainquest"));
    setUnitInfoJson(readTable("unitinfo"));
    return true;
}

void hGameData::resetNowCostJson(_planetKind planet) {
    setCostJson(readTable(fmt::format("upgradecost_{}", hGameControl::getInstance()->resolvePlanet(planet))));
}

_upgradeInfo hGameData::getUpgradeInfo(_popupKind kind, int classIndex) const {
    return isPart(kind) && isItem(classIndex) ? upgradeInfo[getPopupPerCostKind(kind)][classIndex] : _upgradeInfo{};
}

float hGameData::getAbility(_popupKind kind, int classIndex, int level) const {
    if (!isPart(kind) || !isItem(classIndex))
        return 0;
    const _upgradeInfo& info = upgradeInfo[getPopupPerCostKind(kind)][classIndex];
    return info.firstAbility + info.addAbility * static_cast<float>(level);
}

int64_t hGameData::getUpgradeCost(CostKind costKind, int classIndex, int level) const {
    const bool inTable =
        toInt(costKind) < kLeveledKindCount && isItem(classIndex) && level >= 0 && level < kMaxItemLevel;
    return inTable ? upgradeInfo[costKind][classIndex].levelCost[level] : 0;
}
