// The one place that tests and takes a price, and sends a player who is short to the shop.
//     const hGameControl::SaveBatch batch(*game); // the price and the goods reach the disk together
//     if (!pay(Price::gold(cost.cost)))
//         return;
#pragma once

#include "state/BalanceRecords.h"

struct Price {
    static constexpr Price gold(int64_t amount) { return {_moneyOrderKind::Coin, amount}; }
    static constexpr Price rubies(int64_t amount) { return {_moneyOrderKind::Ruby, amount}; }
    static constexpr Price keys(int64_t amount) { return {_moneyOrderKind::Key, amount}; }

    _moneyOrderKind currency;
    int64_t amount;
};

// The steps of a held button are saved once, when it is released.
enum class PriceSaving { AtOnce, LeftToCaller };

bool canAfford(Price price);
// Nothing for keys, which no shop sells.
void openShopFor(Price price);
// As canAfford, but a player who is short finds the shop open.
bool affordOrOpenShop(Price price);
// Takes the price untested, though never more than the player has, and refreshes the counter.
void takePrice(Price price, PriceSaving saving = PriceSaving::AtOnce);
// affordOrOpenShop, then takePrice.
bool pay(Price price, PriceSaving saving = PriceSaving::AtOnce);

// The same for the resources that an item is made from.

// What can be spent or sold: the stored amount without its fraction.
int64_t storedUnits(_resourceKind resource);
bool hasResources(const _costRelevant& cost);
// Takes them untested, though never more than is stored, and saves.
void takeResources(const _costRelevant& cost);
// Takes them, or opens the missing-resource popup and answers false.
bool payResources(const _costRelevant& cost);
