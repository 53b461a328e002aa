// The game state's life cycle, its lookups and its money.
#include "state/hGameControl.h"

#include "MyUtil/Identifier.h"
#include "engine/core/Instance.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "state/Ports.h"
#include "state/Saturate.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

#include <algorithm>
#include <utility>

namespace {

using Save = _saveGameDataKind;

constexpr double kEconomyTickSeconds = 1;
// The number of characters taken from the front of the generated identifier; the buffer must hold
// at least that many.
constexpr std::size_t kUserIdLength = 12;
// Floors are matched exactly, so passing 42 without asking at 42 itself does not count.
constexpr std::array<int64_t, 3> kReviewFloors = {42, 51, 100};

// Calling this gives the slot that holds the single game object, and assigning to the result
// stores or releases it.
constexpr auto instance = engine::instanceOf<hGameControl>;

std::string makeUserId() {
    UuidBuffer buffer{};
    M_Create_UUID(buffer);
    return {buffer.data(), kUserIdLength};
}

// Flattens a record's fields to int so that one getter can serve them all; a field value outside
// the enumeration reads as 0.
int readField(const _propertyInfo& record, StateField field) {
    switch (field) {
    case StateField::Item:
        return record.item;
    case StateField::State:
        return toInt(record.state);
    case StateField::TimeLeft:
        return record.timeLeft;
    case StateField::Level:
        return record.nowLv;
    }
    return 0;
}

} // namespace

// The first call builds and loads the game, and so does the first call after destroyInstance.
// Calls made while init is still running get the same object, only partly loaded. The slot keeps
// ownership, so the pointer must not be kept beyond destroyInstance.
hGameControl* hGameControl::getInstance() {
    if (!instance()) {
        // Stored before init, which reaches the object through this function.
        instance() = engine::makeRef<hGameControl>();
        instance()->init();
    }
    return instance();
}

// Asks without creating, which getInstance cannot do.
bool hGameControl::isInstance() {
    return instance() != nullptr;
}

void hGameControl::destroyInstance() {
    if (hGameControl* game = instance()) {
        // What the queues hold may call back as it goes, so it goes while the object still answers.
        std::exchange(game->scheduleSlots, {});
        // Each exchange moves the contents into a temporary that dies at the end of the statement,
        // so a callback that looks at its queue meanwhile finds it already empty. The braced list
        // needs all four queues to have one type.
        for (auto* queue :
             {&game->videoRewardCallbacks, &game->tutorialSteps, &game->slotCallbacks, &game->restRewardList})
            std::exchange(*queue, {});
        std::exchange(game->purchaseCallbacks, {});
        std::exchange(game->drillHitListeners, {});
        game->leaveStage();
        // The slot lets go of the object here, so game must not be used after this line.
        instance() = nullptr;
        cleanupCache();
    }
    // These stand outside the branch and run even when no game object exists.
    hEventManager::destroyInstance();
    hMissionManager::destroyInstance();
    hGameData::destroyInstance();
}

// The order matters: paths come first, then the stored state, then whatever corrects or adds to
// it, and the repeating job last.
bool hGameControl::init() {
    enterStage();
    newsFactor.fill(1.0f);
    // Must be set before the three files, whose names are appended to it.
    writablePath = engine::files().writablePath();
    progressFile_ = SaveFile(writablePath + kProgressFileName);
    optionsFile_ = SaveFile(writablePath + kOptionsFileName);
    cloudFlagFile_ = SaveFile(writablePath + kCloudFlagFileName);

    // checkForgery runs only if readStamp succeeds. The answer is kept until the saved state is
    // loaded and acted on below.
    const bool clockSetBack = readStamp() && checkForgery();
    gameData_Load();
    // Held from here on, so that a flag file lost in play is written again.
    savedGame_Load();
    // Follows the load so that sums recorded by oweMoney are added to the loaded balances.
    payOwedMoney();
    if (clockSetBack) {
        applyRollbackPenalty();
        port<BridgePort>().JniMessage(JavaRequest::SaveToCloud);
    }
    // Tested after the load, so a stored id is kept; a new one is saved at once and found again at
    // the next start.
    if (userId.empty()) {
        userId = makeUserId();
        gameData_Save(Save::UserId);
    }
    schedule("economy", kEconomyTickSeconds, [this] { resetPutput(); });
    return true;
}

void hGameControl::refreshDerivedValues() {
    // Relies on the LabRow values running from 0 without gaps.
    for (int row = 0; row < kLabRowCount; ++row)
        resetAdvanceLabInfo(static_cast<LabRow>(row));
    checkManagerBuff();
    resetMainQuestProgress(false);
}

// Car and HeadquarterBuild have one record for the whole game and ignore the planet; the other
// kinds listed have one per planet. Kinds without a record, such as Unit and SpaceBuild, give
// null, and getState handles those two itself.
const _propertyInfo* hGameControl::getPropertyKindInfo(_popupKind popupKind, _planetKind planet) const {
    planet = resolvePlanet(planet);
    switch (popupKind) {
    case _popupKind::DrillHead:
        return &drillHeadInfo[planet];
    case _popupKind::DrillBody:
        return &drillBodyInfo[planet];
    case _popupKind::DrillTail:
        return &drillTailInfo[planet];
    case _popupKind::Equip:
        return &equipInfo[planet];
    case _popupKind::Elevator:
        return &elevatorInfo[planet];
    case _popupKind::Car:
        return &carInfo;
    case _popupKind::HeadquarterBuild:
        return &buildManager;
    default:
        return nullptr;
    }
}

_propertyInfo* hGameControl::getPropertyKindInfo(_popupKind popupKind, _planetKind planet) {
    // as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is allowed because the object is not const here.
    return const_cast<_propertyInfo*>(std::as_const(*this).getPropertyKindInfo(popupKind, planet));
}

_saveGameDataKind hGameControl::getgameDataAsPopupKind(_popupKind popupKind) {
    constexpr std::pair<_popupKind, Save> kSaveKinds[] = {
        {_popupKind::DrillHead, Save::DrillHead},
        {_popupKind::DrillBody, Save::DrillBody},
        {_popupKind::DrillTail, Save::DrillTail},
        {_popupKind::Unit, Save::UnitInfo},
        {_popupKind::Equip, Save::Equip},
        {_popupKind::Elevator, Save::Elevator},
        {_popupKind::ShopGold, Save::Coin},
        {_popupKind::ShopRuby, Save::Ruby},
        {_popupKind::ResourceSell, Save::Resources},
        {_popupKind::ResourceBuy, Save::Resources},
        {_popupKind::Car, Save::Car},
        {_popupKind::Manager, Save::Manager},
        {_popupKind::SpaceBuild, Save::SpaceDevInfo},
        {_popupKind::HeadquarterBuild, Save::BuildManager},
        {_popupKind::AdvanceLab, Save::AdvanceLab},
    };
    // Selling and buying resources lead to the same save kind, and a popup that is not listed
    // gives None.
    for (const auto& [popup, save] : kSaveKinds)
        if (popup == popupKind)
            return save;
    return Save::None;
}

int hGameControl::getState(_popupKind kind, StateField field, _planetKind planet) const {
    if (const auto* record = getPropertyKindInfo(kind, planet))
        return readField(*record, field);
    // Units have no record, so the item is the index of the last one: three units give 2, none
    // gives -1.
    if (kind == _popupKind::Unit)
        return field == StateField::Item ? getUnitNum(planet) - 1 : 0;
    if (kind != _popupKind::SpaceBuild)
        return 0;
    // With a devCount of 3, the planets in slots 0 and 1 count as finished, and slot 2 reads the
    // current step.
    const bool leftBehind = planetSlot(resolvePlanet(planet)) < spaceDevInfo.devCount - 1;
    const int step = leftBehind ? toInt(SpaceStep::AllDone) : spaceDevInfo.devStep;
    return readField({step, spaceDevInfo.state, spaceDevInfo.timeLeft}, field);
}

BuildState hGameControl::getBuildState(_popupKind kind, _planetKind planet) const {
    return static_cast<BuildState>(getState(kind, StateField::State, planet));
}

// isPart must be tested first, since other kinds may have no record to read. A negative stored
// level reads as 0.
int hGameControl::getNowLv(_popupKind kind, _planetKind planet) const {
    return isPart(kind) ? std::max(0, getPropertyKindInfo(kind, planet)->nowLv) : 0;
}

// Items are gained in order, so the current one tells about the rest: with item 4, row 3 is at the
// maximum level, row 4 has the stored level and row 5 has none.
int hGameControl::getLv(_popupKind kind, int row, _planetKind planet) const {
    const int item = getState(kind, StateField::Item, planet);
    if (row == item)
        return getNowLv(kind, planet);
    return row < item ? kMaxItemLevel : kNoLevel;
}

// index matters only for ResourceAmount and must then be a valid place in resourceNum. That amount
// travels in the second member of UserInfo, the other answers in the first.
UserInfo hGameControl::getUserInfo(_userInfoKind kind, int index, _planetKind planet) const {
    const auto itemOf = [&](_popupKind thing) { return UserInfo{getState(thing, StateField::Item, planet)}; };
    switch (kind) {
    case _userInfoKind::EquipItem:
        return itemOf(_popupKind::Equip);
    case _userInfoKind::ElevatorItem:
        return itemOf(_popupKind::Elevator);
    case _userInfoKind::LastUnit:
        return itemOf(_popupKind::Unit);
    case _userInfoKind::DrillHeadItem:
        return itemOf(_popupKind::DrillHead);
    case _userInfoKind::DrillBodyItem:
        return itemOf(_popupKind::DrillBody);
    case _userInfoKind::DrillTailItem:
        return itemOf(_popupKind::DrillTail);
    case _userInfoKind::NowPlanet:
        return {nowPlanetKind};
    case _userInfoKind::ResourceAmount:
        return {0, resourceNum[index]};
    case _userInfoKind::CarItem:
        return itemOf(_popupKind::Car);
    }
    return {};
}

// More than a question: a match also sets reviewPending. With reviewCount at 0, floor 51 gives
// true and floor 52 gives false; any other count turns it off.
bool hGameControl::isReviewLayer(int64_t floor) {
    if (reviewCount != 0 || std::ranges::find(kReviewFloors, floor) == kReviewFloors.end())
        return false;
    reviewPending = true;
    return true;
}

// Any kind besides Coin and Ruby means the bonus keys, and grantMoney must keep to the same rule.
int64_t hGameControl::getMoney(_moneyOrderKind kind) const {
    if (kind == _moneyOrderKind::Coin)
        return coin;
    return kind == _moneyOrderKind::Ruby ? ruby : bonusKey;
}

void hGameControl::grantMoney(_moneyOrderKind kind, int64_t amount) {
    const auto credit = [&](int64_t& balance, Save saveKind) {
        // A balance 5 below the int64_t maximum that is granted 10 stops at the maximum instead of
        // wrapping to a negative sum.
        balance = saturatingAdd(balance, amount);
        gameData_Save(saveKind);
    };
    if (kind == _moneyOrderKind::Coin)
        credit(coin, Save::Coin);
    else if (kind == _moneyOrderKind::Ruby)
        credit(ruby, Save::Ruby);
    else
        credit(bonusKey, Save::BonusKey);
}

// Records a debt without touching the balance; debts of one kind add up until payOwedMoney settles
// them.
void hGameControl::oweMoney(_moneyOrderKind kind, int64_t amount) {
    if (amount == 0)
        return;
    owedMoney_[kind] = saturatingAdd(owedMoney_[kind], amount);
    saveOwedMoney();
}

void hGameControl::payVeinReward(_planetKind planet) {
    planet = resolvePlanet(planet);
    auto* events = hEventManager::getInstance();
    if (!events->hasVein(planet))
        return;
    // Lives until the method returns, so it spans the saves inside grantMoney as well as the last
    // one.
    const SaveBatch batch(*this);
    // Both rewards are read before initEvent is called on the same vein.
    grantMoney(_moneyOrderKind::Coin, events->veinInfo[planet].coinReward);
    grantMoney(_moneyOrderKind::Ruby, events->veinInfo[planet].rubyReward);
    events->initEvent(_eventKind::Vein, planet);
    deepInfo[planet].hp = 0;
    hMissionManager::getInstance()->raiseCounter(MissionCounter::Veins);
    gameDatas_Save({{Save::Vein, planet}, {Save::DeepInfo, planet}});
}

void hGameControl::viewFullAd() {
    port<BridgePort>().JniMessage(JavaRequest::ShowFullScreenAd);
}

engine::Skeleton* hGameControl::createWithSkeletonAnimation(const std::string& jsonPath, const std::string& atlasPath,
                                                            float scale) {
    return engine::Skeleton::create(jsonPath, atlasPath, scale);
}

// Uses no member, so destroyInstance can still call it once the object has been released.
void hGameControl::cleanupCache() {
    engine::Skeleton::clearCache();
}
