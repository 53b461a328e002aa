/*
 * Tests and takes payments in money or in resources, working directly on the balances in
 * hGameControl. A currency's row in kPurses says which balance to lower, what to save and which
 * shop to open. pay and payResources both test first and take afterwards, so a refused payment
 * changes no balance and opens a popup where there is one.
 */
#include "popups/Price.h"

#include "popups/hPopupManager.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"

#include <algorithm>

namespace {

struct Purse {
    int64_t PlayerState::*balance;
    _saveGameDataKind saveKind;
    _popupKind shop;
};

// Looked up by currency, so the rows must follow the order of _moneyOrderKind.
constexpr EnumArray<_moneyOrderKind, Purse, 3> kPurses = {{{
    {&PlayerState::coin, _saveGameDataKind::Coin, _popupKind::ShopGold},
    {&PlayerState::ruby, _saveGameDataKind::Ruby, _popupKind::ShopRuby},
    {&PlayerState::bonusKey, _saveGameDataKind::BonusKey, _popupKind::None},
}}};

} // namespace

bool canAfford(Price price) {
    return hGameControl::getInstance()->getMoney(price.currency) >= price.amount;
}

void openShopFor(Price price) {
    if (const _popupKind shop = kPurses[price.currency].shop; shop != _popupKind::None)
        hPopupManager::getInstance()->setPopupLayer(shop, true);
}

bool affordOrOpenShop(Price price) {
    if (canAfford(price))
        return true;
    openShopFor(price);
    return false;
}

void takePrice(Price price, PriceSaving saving) {
    hGameControl* game = hGameControl::getInstance();
    const Purse& purse = kPurses[price.currency];
    int64_t& balance = game->*purse.balance;
    // The amount is held between 0 and the balance: a price of 50 against 30 takes 30 and leaves
    // 0, and a negative price takes nothing instead of adding money.
    balance -= std::max<int64_t>(std::min(price.amount, balance), 0);
    // With LeftToCaller the new balance is only in memory until the caller saves it.
    if (saving == PriceSaving::AtOnce)
        game->gameData_Save(purse.saveKind);
    if (price.currency == _moneyOrderKind::Key)
        hPopupManager::getInstance()->resetKeyPannel();
    else
        port<HudPort>().resetPayPannel();
}

bool pay(Price price, PriceSaving saving) {
    if (!affordOrOpenShop(price))
        return false;
    takePrice(price, saving);
    return true;
}

int64_t storedUnits(_resourceKind resource) {
    return saturate<int64_t>(hGameControl::getInstance()->getResourceNum(resource));
}

bool hasResources(const _costRelevant& cost) {
    // Compares whole units: with 9.8 stored, a cost of 10 is refused. Slots without a real
    // resource are passed over.
    for (int i = 0; i < kCostResourceCount; ++i)
        if (isResource(cost.resourceKind[i]) && storedUnits(cost.resourceKind[i]) < cost.resourceAmount[i])
            return false;
    return true;
}

void takeResources(const _costRelevant& cost) {
    hGameControl* game = hGameControl::getInstance();
    for (int i = 0; i < kCostResourceCount; ++i) {
        if (!isResource(cost.resourceKind[i]))
            continue;
        // Subtracts from the stored value with its fraction, so 12.6 less 10 leaves 2.6.
        double& stored = game->resourceNum[cost.resourceKind[i]];
        stored = std::max(stored - cost.resourceAmount[i], 0.0);
    }
    // One save after the loop covers all the resources taken.
    game->gameData_Save(_saveGameDataKind::Resources);
}

bool payResources(const _costRelevant& cost) {
    if (!hasResources(cost)) {
        hPopupManager::getInstance()->setDeficientPopup(cost);
        return false;
    }
    takeResources(cost);
    return true;
}
