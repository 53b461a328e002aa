// How bonus cards come to the player and leave again: from boxes, for bonus points, and back into rubies.
#pragma once

#include "state/BonusCard.h"

#include <array>
#include <cstdint>
#include <vector>

// A multiple deal costs ten times a single one and adds one card for free.
enum class DealSize { Single, Multiple };

constexpr int paidCards(DealSize size) {
    return size == DealSize::Single ? 1 : 10;
}

// The bonus points that one card of each class costs.
inline constexpr std::array<int, kCardClassCount> cardChangeAddBP = {30, 70, 170, 350, 700, 1500};
// The trade popup's name for the same prices.
inline constexpr const auto& cardChangeNeedBP = cardChangeAddBP;

constexpr int tradePrice(int cardClass, DealSize size) {
    return cardChangeAddBP.at(static_cast<std::size_t>(cardClass)) * paidCards(size);
}

// Both draw, credit and save, and answer the cards with the rarest last.
// The caller takes a box's price, within one SaveBatch.
std::vector<BonusCard> dealBox(bool royal, DealSize size);
// Takes the bonus points; no cards when the player lacks them.
std::vector<BonusCard> dealTrade(int cardClass, DealSize size);

// Whether the player holds the copies for one more level or, at the top level, for one exchange.
bool hasCopiesToSpend(BonusCard card);
bool isAtTopLevel(BonusCard card);

// What the spare copies of a card are worth.
struct CardExchange {
    int copiesEach;
    int rubiesEach;
    int times;

    int copies() const { return copiesEach * times; }
    int64_t rubies() const { return int64_t{rubiesEach} * times; }
};

CardExchange exchangeFor(BonusCard card);
