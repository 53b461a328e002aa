// Spending: the popups of the bottom bar and of the surface, cheapest price first, and selling what no build needs.
#include "mainscreen/HudIds.h"
#include "mine/DrillLayer.h"
#include "mine/GravensoleGame.h"
#include "mine/HeadquarterLayer.h"
#include "popups/PopupIds.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "tools/playthrough/Finding.h"
#include "tools/playthrough/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

namespace {

constexpr int kMostActsPerList = 12;
constexpr std::array kBuyCodes = {SlotCode::Buy,         SlotCode::Train, SlotCode::LevelUp, SlotCode::ManagerLevelUp,
                                  SlotCode::ManagerWork, SlotCode::Plain};
constexpr std::array kTradeCodes = {SlotCode::Exchange};
constexpr double kPopupSlideSeconds = 0.4;
constexpr double kSurplusToTrim = 0.05; // of the storage
constexpr int kRubyBoosterPrice = 100;
constexpr double kManagerShare = 0.1;
constexpr double kSmallChange = 0.03;
constexpr int kSpareRubies = 1000;

bool isLocked(HudButton button) {
    const auto* bottom = std::ranges::find(kBottomButtons, button, &BottomButton::code);
    return bottom != kBottomButtons.end() && !game().tutorialDone[bottom->lesson];
}

// What a purchase changes, and time alone does not.
std::vector<int64_t> progress() {
    const hGameControl& s = game();
    std::vector<int64_t> marks{s.mainQuestIdx,
                               s.bonusKey,
                               s.carInfo.item,
                               s.carInfo.nowLv,
                               toInt(s.carInfo.state),
                               s.buildManager.item,
                               toInt(s.buildManager.state),
                               s.spaceDevInfo.devCount,
                               s.spaceDevInfo.devStep,
                               toInt(s.spaceDevInfo.state)};
    const auto addPart = [&marks](const _propertyInfo& part) {
        marks.insert(marks.end(), {part.item, part.nowLv, toInt(part.state)});
    };
    for (int planet = 0; planet < kPlanetCount; ++planet) {
        for (const auto* parts : {&s.equipInfo, &s.elevatorInfo, &s.drillHeadInfo, &s.drillBodyInfo, &s.drillTailInfo})
            addPart((*parts)[planet]);
        for (const _unitInfo& unit : s.unitInfo[planet])
            marks.insert(marks.end(), {unit.level, unit.exp});
        for (const bool building : s.buildingMarking[planet])
            marks.push_back(building);
        marks.push_back(toInt(s.boosterKind[planet]));
    }
    for (const _managerInfo& manager : s.managerInfo)
        marks.insert(marks.end(), {manager.number, manager.level, manager.timeLeft > 0});
    marks.insert(marks.end(), s.advanceLab.begin(), s.advanceLab.end());
    marks.insert(marks.end(), s.purification.begin(), s.purification.end());
    for (const _bonusInfo& card : s.bonusInfo)
        marks.insert(marks.end(), {card.level, card.count});
    return marks;
}

// "1.23B" and the like, as a number.
double parsePrice(const std::string& text) {
    static constexpr std::string_view kSuffixes = "ABCDE";
    std::string digits;
    double scale = 1;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            digits += c;
        else if (const auto at = kSuffixes.find(c); at != std::string_view::npos)
            scale = std::pow(1000.0, static_cast<double>(at) + 1);
    }
    return digits.empty() ? 0 : std::atof(digits.c_str()) * scale;
}

bool shopOrShortfallShown() {
    for (const _popupKind kind : popups().popupStack)
        if (kind == _popupKind::ShopGold || kind == _popupKind::ShopRuby || kind == _popupKind::ShopPackage)
            return true;
    return buttonIn<hPopupManager>(toInt(PopupButton::CloseDeficient)).has_value();
}

struct ComingBuild {
    std::string what;
    std::array<_resourceKind, kCostResourceCount> kinds;
    std::array<int, kCostResourceCount> amounts;
    bool paid; // waits only for its minerals
    double price;
};

// The builds that are for sale or waiting for their minerals, each with what it asks for.
std::vector<ComingBuild> comingBuilds() {
    const hGameControl& s = game();
    const hGameData& data = *hGameData::getInstance();
    std::vector<ComingBuild> builds;
    for (const _popupKind kind : {_popupKind::Equip, _popupKind::Elevator, _popupKind::DrillHead, _popupKind::DrillBody,
                                  _popupKind::DrillTail, _popupKind::Car}) {
        const int next = s.getState(kind, StateField::Item) + 1;
        const BuildState state = s.getBuildState(kind);
        if (next < kItemCount && (state == BuildState::Make || state == BuildState::Buy)) {
            const _costRelevant& cost = data.partCost[getPopupPerCostKind(kind)][next];
            builds.push_back({fmt::format("item {} of list {}", next + 1, toInt(kind)), cost.resourceKind,
                              cost.resourceAmount, state == BuildState::Make, static_cast<double>(cost.cost)});
        }
    }
    static constexpr std::array kBuildings = {_buildingKind::SpaceCenter, _buildingKind::AdvanceLab,
                                              _buildingKind::Refinery};
    // One building goes up at a time: the first of those that do not stand yet.
    for (std::size_t row = 0; row < kBuildings.size(); ++row) {
        if (s.buildingMarking[kStartPlanet][kBuildings[row]])
            continue;
        const _costRelevant& cost = data.buildCost[row];
        builds.push_back({fmt::format("building {}", row), cost.resourceKind, cost.resourceAmount,
                          s.buildManager.state == BuildState::Make, static_cast<double>(cost.cost)});
        break;
    }
    const int slot = planetSlot(s.nowPlanetKind);
    const int stage = s.spaceDevInfo.devStep;
    if (slot + 1 == s.spaceDevInfo.devCount && slot + 1 < kPlanetCount && stage < kSpaceStageCount) {
        const _planetData& planet = data.planetData[slot];
        builds.push_back({fmt::format("stage {} of planet {}", stage + 1, slot + 1), planet.stageResourceKind[stage],
                          planet.stageResourceAmount[stage], s.spaceDevInfo.state == BuildState::Make,
                          static_cast<double>(planet.stageCost[stage])});
    }
    return builds;
}

// What the player keeps in stock: all that the coming builds ask for, the paid ones first and then the cheapest, as
// long as it leaves room in the storage for the mining.
PerResource<double> mineralsNeeded() {
    constexpr double kMostKept = 0.6; // of the storage
    std::vector<ComingBuild> builds = comingBuilds();
    std::ranges::sort(builds, [](const ComingBuild& a, const ComingBuild& b) {
        return a.paid != b.paid ? a.paid : a.price < b.price;
    });
    const double room = kMostKept * static_cast<double>(game().gettotalLoadage());
    PerResource<double> needed{};
    double kept = 0;
    for (const ComingBuild& build : builds) {
        double asked = 0;
        for (std::size_t i = 0; i < build.kinds.size(); ++i)
            asked += isResource(build.kinds[i]) ? build.amounts[i] : 0;
        if (kept + asked > room)
            continue;
        kept += asked;
        for (std::size_t i = 0; i < build.kinds.size(); ++i)
            if (isResource(build.kinds[i]))
                needed[build.kinds[i]] += build.amounts[i];
    }
    return needed;
}

// Whether selling a tenth of the stock would still leave what the builds need.
bool hasSurplus(_resourceKind resource, double needed) {
    const double stored = std::floor(game().resourceNum[resource]);
    return stored >= 10 && stored - std::floor(stored / 10) >= needed;
}

// The price of the next planet's stage, or of a building that the quest asks for: the player saves up for it.
double savingFor() {
    const hGameControl& s = game();
    const hGameData& data = *hGameData::getInstance();
    double goal = 0;
    const int slot = planetSlot(s.nowPlanetKind);
    if (slot + 1 == s.spaceDevInfo.devCount && slot + 1 < kPlanetCount && s.spaceDevInfo.state == BuildState::Buy &&
        s.spaceDevInfo.devStep < kSpaceStageCount)
        goal = static_cast<double>(data.planetData[slot].stageCost[s.spaceDevInfo.devStep]);
    const auto building = [&](_buildingKind kind, _questKind step, int row) {
        if (!s.buildingMarking[kStartPlanet][kind] && s.mainQuestIdx >= toInt(step) &&
            s.buildManager.state == BuildState::Buy)
            goal = std::max(goal, static_cast<double>(data.buildCost[row].cost));
    };
    building(_buildingKind::AdvanceLab, _questKind::BuildAdvanceLab, 1);
    building(_buildingKind::Refinery, _questKind::BuildRefinery, 2);
    return goal;
}

const popupSlotImg* rowOf(const ScreenNode& node) {
    for (const engine::Node* at = node.node.get(); at; at = at->parent())
        if (const auto* row = dynamic_cast<const popupSlotImg*>(at))
            return row;
    return nullptr;
}

} // namespace

struct Player::Candidate {
    engine::Vec2 centre;
    int code;
    double price;
    bool rubies;
};

// Every mineral that a paid build waits for has been mined already, and all of them fit the storage of the time.
void Player::auditPrices() {
    hGameControl& s = game();
    // Sales and the inventory manager may leave the stock empty; a reached floor tells what the mines yield.
    const hGameData& data = *hGameData::getInstance();
    for (int resource = 0; resource < kResourceCount; ++resource)
        for (const _planetKind planet : kPlanetOrder)
            minedEver_[resource] =
                minedEver_[resource] || (s.getFloor(planet) >= 1 && data.resourceInfo[resource].rate[planet] > 0 &&
                                         data.resourceInfo[resource].firstFloor[planet] <= s.getFloor(planet));
    const auto storage = static_cast<double>(s.gettotalLoadage());
    for (const ComingBuild& build : comingBuilds()) {
        if (!build.paid)
            continue;
        double total = 0;
        for (std::size_t i = 0; i < build.kinds.size(); ++i) {
            if (!isResource(build.kinds[i]))
                continue;
            total += build.amounts[i];
            if (!minedEver_[build.kinds[i]])
                timeline_.note(playSeconds(), fmt::format("{} asks for mineral {}, which no mine has yielded yet",
                                                          build.what, build.kinds[i] + 1));
        }
        if (total > storage)
            timeline_.note(playSeconds(),
                           fmt::format("{} asks for {} minerals, beyond a storage of {}", build.what, total, storage));
    }
}

void Player::shop() {
    closePopups();
    auditPrices();
    struct Family {
        HudButton button;
        std::vector<PopupButton> tabs;
    };
    static const std::vector<Family> kFamilies = {
        {HudButton::Unit, {PopupButton::UnitTab, PopupButton::EquipTab, PopupButton::ElevatorTab}},
        {HudButton::Drill, {PopupButton::DrillHeadTab, PopupButton::DrillBodyTab, PopupButton::DrillTailTab}},
        {HudButton::Car, {PopupButton::CarTab}},
        {HudButton::Build, {}},
        {HudButton::Manager, {}},
    };
    for (const Family& family : kFamilies) {
        if (isLocked(family.button) || !openBottom(family.button))
            continue;
        if (family.tabs.empty())
            spendInList(kMostActsPerList, kBuyCodes);
        for (const PopupButton tab : family.tabs)
            if (openTab(tab))
                spendInList(kMostActsPerList, kBuyCodes);
        closePopups();
    }
    const auto spend = [this] { spendInList(kMostActsPerList, kBuyCodes); };
    if (game().buildingMarking[kStartPlanet][_buildingKind::AdvanceLab])
        openSurfaceBuilding(SurfaceButton::AdvanceLab, spend);
    if (game().buildingMarking[kStartPlanet][_buildingKind::Refinery])
        openSurfaceBuilding(SurfaceButton::Refinery, spend);
    if (game().isQuestStep(_questKind::UseBooster))
        useBooster();
    // Spare rubies buy cards, and every box costs rubies besides its keys: none is opened before the booster.
    if (game().buildingMarking[kStartPlanet][_buildingKind::SpaceCenter] &&
        game().mainQuestIdx > toInt(_questKind::UseBooster) &&
        (game().isQuestStep(_questKind::OpenBoxes) || game().bonusKey > 0 || game().ruby >= kSpareRubies))
        openBoxes();
    if (game().isQuestStep(_questKind::MiniGameScore) || game().miniGameDelay <= 0)
        openSurfaceBuilding(SurfaceButton::GameMachine, {});
    sell();
}

bool Player::openBottom(HudButton button) {
    closePopups();
    if (!tap(button))
        return false;
    settle(kPopupSlideSeconds);
    return !popups().popupStack.empty();
}

bool Player::openTab(PopupButton tab) {
    if (const auto button = buttonIn<hPopupManager>(toInt(tab))) {
        driver_.tap(button->rect.centre());
        settle(kPopupSlideSeconds);
    }
    return !popups().popupStack.empty();
}

// Keeps what the coming builds ask for, locked against the sale of everything, and sells all the rest at once. The
// list is walked only when a lock is to change or the locked stock has grown well beyond the needs.
void Player::sell() {
    hGameControl& s = game();
    if (isLocked(HudButton::Car))
        return;
    const PerResource<double> needed = mineralsNeeded();
    const auto capacity = static_cast<double>(s.gettotalLoadage());
    bool locksWrong = false, unlockedStock = false;
    double surplus = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        const bool keep = needed[resource] > 0;
        locksWrong = locksWrong || s.sellLock[resource] != keep;
        if (!keep)
            unlockedStock = unlockedStock || s.resourceNum[resource] >= 1;
        else if (hasSurplus(resource, needed[resource]))
            surplus += s.resourceNum[resource] - needed[resource];
    }
    const bool full = static_cast<double>(s.getLoadage_Now()) >= capacity;
    if (!locksWrong && !unlockedStock && !full && surplus < kSurplusToTrim * capacity)
        return;
    if (!openBottom(HudButton::Car) || !openTab(PopupButton::SellTab))
        return;
    if (locksWrong || surplus >= kSurplusToTrim * capacity)
        walkSellList(needed);
    sellUnlocked();
    // A full store mines nothing, so the needs give way to the mining: a tenth of each kept mineral goes.
    if (static_cast<double>(s.getLoadage_Now()) >= capacity)
        walkSellList(needed, true);
    closePopups();
}

void Player::sellUnlocked() {
    const hGameControl& s = game();
    bool any = false;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        any = any || (!s.sellLock[resource] && s.resourceNum[resource] >= 1);
    if (!any)
        return;
    if (const auto button = buttonIn<hPopupManager>(toInt(PopupButton::SellAll)))
        press(*button, 0.3);
}

namespace {

// A button of a resource's row in the sell list, where a tap reaches it.
std::optional<ScreenNode> rowButton(SlotCode code, _resourceKind resource) {
    for (const ScreenNode& button : findButtons(code))
        if (button.reachable && button.enabled && rowOf(button) && rowOf(button)->getSlotIndex() == resource)
            return button;
    return std::nullopt;
}

} // namespace

// Scrolls through the sell list: locks each row that a build needs and unlocks the others, and sells a tenth of a
// locked row at a time while what is left still covers the needs; with `tenthOfEach`, at least one tenth of each.
void Player::walkSellList(const PerResource<double>& needed, bool tenthOfEach) {
    constexpr int kMostScrolls = 16;
    constexpr int kMostTenths = 30;
    hGameControl& s = game();
    PerResource<bool> seen{};
    // The list glides on after a drag, so the finger moves slowly and by less than the list shows, and should a row be
    // passed by all the same, the list is walked back up.
    bool down = true;
    for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
        bool found = false;
        for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
            if (seen[resource] || !rowButton(SlotCode::SellTenth, resource))
                continue;
            const auto lock = rowButton(SlotCode::ToggleLock, resource);
            if (!lock)
                continue;
            seen[resource] = found = true;
            const bool keep = needed[resource] > 0;
            if (s.sellLock[resource] != keep)
                press(*lock, 0.1);
            if (!keep)
                continue;
            for (int tenth = 0; tenth < kMostTenths; ++tenth) {
                const bool sell = hasSurplus(resource, needed[resource]) ||
                                  (tenthOfEach && tenth == 0 && s.resourceNum[resource] >= 1);
                const auto button = sell ? rowButton(SlotCode::SellTenth, resource) : std::nullopt;
                if (!button)
                    break;
                press(*button, 0.1);
            }
        }
        if (std::ranges::all_of(seen, std::identity{}))
            break;
        if (!found && scroll > 0 && !std::exchange(down, false))
            break;
        const engine::Vec2 low{360, 400}, high{360, 700};
        if (down)
            driver_.drag(low, high, 1.5);
        else
            driver_.drag(high, low, 1.5);
        settle(0.5);
    }
}

void Player::spendInList(int mostActs, std::span<const SlotCode> codes) {
    std::set<std::pair<int, int>> refused;
    const _popupKind list = popups().getNowPopup();
    const bool building = list == _popupKind::SpaceBuild || list == _popupKind::HeadquarterBuild;
    for (int acts = 0; acts < mostActs;) {
        const double saving = savingFor();
        const std::vector<ScreenNode> nodes = screenNodes();
        std::vector<Candidate> candidates;
        for (const ScreenNode& node : nodes) {
            if (node.type != ScreenNode::Type::Button || !node.reachable || !node.enabled ||
                std::ranges::find(codes, static_cast<SlotCode>(node.id)) == codes.end() || !rowOf(node))
                continue;
            Candidate candidate{node.rect.centre(), node.id, 0, node.id == toInt(SlotCode::ManagerWork)};
            for (const ScreenNode& inside : nodes) {
                if (!node.rect.contains(inside.rect.centre()))
                    continue;
                if (inside.type == ScreenNode::Type::Label)
                    candidate.price = std::max(candidate.price, parsePrice(inside.text));
                if (inside.picture.find("ruby") != std::string::npos)
                    candidate.rubies = true;
            }
            const auto key = std::pair(static_cast<int>(candidate.centre.y), candidate.code);
            // Rubies are kept for what the quest asks, the booster above all.
            const bool mayPayRubies = candidate.price + kRubyBoosterPrice <= static_cast<double>(game().ruby) &&
                                      game().mainQuestIdx > toInt(_questKind::UseBooster);
            // A manager's training only lengthens his work, so it gets what is left over.
            const double coin = static_cast<double>(game().coin);
            const bool spare = candidate.code != toInt(SlotCode::ManagerLevelUp) ||
                               candidate.price <= kManagerShare * coin || game().isQuestStep(_questKind::LevelManager);
            // While saving up, only small change is spent on anything else.
            const bool saved = building || candidate.rubies || candidate.price <= coin - saving ||
                               candidate.price <= kSmallChange * saving;
            if (!saved)
                continue;
            if (!refused.contains(key) && spare && (!candidate.rubies || mayPayRubies))
                candidates.push_back(candidate);
        }
        std::ranges::sort(candidates, {}, &Candidate::price);
        bool spent = false;
        for (const Candidate& candidate : candidates) {
            if (tryCandidate(candidate)) {
                spent = true;
                break;
            }
            refused.insert({static_cast<int>(candidate.centre.y), candidate.code});
        }
        if (!spent)
            return;
        ++acts;
    }
}

bool Player::tryCandidate(const Candidate& candidate) {
    const std::vector<int64_t> before = progress();
    const int64_t coin = game().coin, ruby = game().ruby;
    driver_.tap(candidate.centre);
    settle(0.3);
    if (shopOrShortfallShown()) {
        if (const auto close = buttonIn<hPopupManager>(toInt(PopupButton::CloseDeficient)))
            driver_.tap(close->rect.centre());
        else
            driver_.back();
        settle(0.3);
        return false;
    }
    if (progress() == before && game().coin >= coin && game().ruby >= ruby)
        return false;
    acted();
    if (log_)
        *log_ << playTime(playSeconds()) << "  popup " << toInt(popups().getNowPopup()) << " button " << candidate.code
              << " price " << candidate.price << ": gold " << coin << " -> " << game().coin << ", rubies " << ruby
              << " -> " << game().ruby << '\n';
    // A finished drill part is fitted in a short scene of its own.
    driver_.waitUntil([] { return !GravensoleGame::getInstance()->hasChild(MainTag::DrillExchange); }, 5);
    return true;
}

void Player::openSurfaceBuilding(SurfaceButton building, const std::function<void()>& inside) {
    closePopups();
    tap(HudButton::ScrollToSurface);
    settle(1);
    if (const auto found = buttonIn<HeadquarterLayer>(toInt(building))) {
        driver_.tap(found->rect.centre());
        settle(kPopupSlideSeconds);
        if (inside && !popups().popupStack.empty())
            inside();
        closePopups();
    }
    if (!GravensoleGame::getInstance()->hasChild(MainTag::MiniGame)) {
        tap(HudButton::ScrollToDrill);
        settle(1);
    }
}

void Player::useBooster() {
    closePopups();
    tap(HudButton::ScrollToDrill);
    settle(1);
    if (const auto button = buttonIn<DrillLayer>(toInt(DrillButton::RubyBooster));
        button && game().ruby >= kRubyBoosterPrice) {
        driver_.tap(button->rect.centre());
        settle(0.5);
        if (shopOrShortfallShown())
            closePopups();
        else
            acted();
    }
}

// The boxes of the space centre, bought with keys from the exchange.
void Player::openBoxes() {
    openSurfaceBuilding(SurfaceButton::SpaceCenter, [this] {
        openTab(PopupButton::BonusBoxTab);
        if (game().isQuestStep(_questKind::OpenBoxes))
            spendInList(kMostActsPerList, kTradeCodes);
        for (const PopupButton offer :
             {PopupButton::BuyNormalBoxes, PopupButton::BuyNormalBox, PopupButton::BuyRoyalBox}) {
            const auto button = buttonIn<hPopupManager>(toInt(offer));
            if (!button)
                continue;
            const int64_t keys = game().bonusKey, rubies = game().ruby;
            driver_.tap(button->rect.centre());
            settle(0.5);
            if (shopOrShortfallShown()) {
                driver_.back();
                settle(0.3);
                continue;
            }
            if (game().bonusKey < keys || game().ruby < rubies)
                acted();
            // The cards are dealt one by one, and the last tap closes the box.
            for (int tap = 0; tap < 40 && GravensoleGame::getInstance()->hasChild(MainTag::BoxPresentation); ++tap) {
                if (const auto close = reachableButton(HudButton::CloseBox))
                    driver_.tap(close->rect.centre());
                else
                    driver_.tap(kScreen.centre());
                settle(0.3);
            }
            break;
        }
    });
}
