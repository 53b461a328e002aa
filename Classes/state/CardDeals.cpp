/*
 * Draws bonus cards, credits them and works out what spare copies are worth. dealBox picks the
 * classes by chance and dealTrade takes one class for points; both hand them to deal, which
 * updates the card records, points and quest in one SaveBatch. The exchange functions just read
 * that state.
 */
#include "state/CardDeals.h"

#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <algorithm>

namespace {

constexpr int kExchangeRubiesPerClass = 5;

std::size_t dealtCards(DealSize size) {
    // A multiple deal pays for 10 cards and gives 11.
    return size == DealSize::Single ? 1 : paidCards(size) + 1;
}

std::vector<BonusCard> deal(const std::vector<int>& classes, DealSize size) {
    hGameControl& game = *hGameControl::getInstance();
    const hGameControl::SaveBatch batch(game);
    std::vector<BonusCard> cards;
    for (const int cardClass : classes) {
        const BonusCard card = cards.emplace_back(hGameData::getUpgreadKind(cardClass));
        game.bonusPoint += hGameData::getBonusPoint(cardClass);
        // The first copy is the card itself.
        _bonusInfo& info = game.bonusInfo[card];
        // Raises the level from 0 to 1 for a new card; later copies add to the spare count and
        // leave the level alone.
        ++(info.level == 0 ? info.level : info.count);
        game.gameData_Save(_saveGameDataKind::BonusInfo, card);
    }
    game.gameData_Save(_saveGameDataKind::BonusPoint);
    // The quest counts paid cards, so a multiple deal adds 10, not 11.
    if (game.checkMainQuest(_questKind::OpenBoxes, paidCards(size), true))
        game.gameData_Save(_saveGameDataKind::MainQuest);
    return cards;
}

} // namespace

std::vector<BonusCard> dealBox(bool royal, DealSize size) {
    std::vector<int> classes(dealtCards(size));
    std::ranges::generate(classes, [royal] { return hGameData::getGrade(royal); });
    std::ranges::sort(classes);
    return deal(classes, size);
}

std::vector<BonusCard> dealTrade(int cardClass, DealSize size) {
    int& points = hGameControl::getInstance()->bonusPoint;
    if (points < tradePrice(cardClass, size))
        return {};
    // deal saves the reduced points, together with those that the new cards bring.
    points -= tradePrice(cardClass, size);
    return deal(std::vector<int>(dealtCards(size), cardClass), size);
}

bool hasCopiesToSpend(BonusCard card) {
    return exchangeFor(card).times > 0;
}

bool isAtTopLevel(BonusCard card) {
    return hGameControl::getInstance()->bonusInfo[card].level >= hGameData::getMAXLv(card);
}

CardExchange exchangeFor(BonusCard card) {
    const int copiesEach = hGameData::getBonusNeedCards(card);
    // Whole exchanges only: 7 copies at 3 each give 2, and one copy is left over.
    return {.copiesEach = copiesEach,
            .rubiesEach = kExchangeRubiesPerClass * (hGameData::getCardClass(card) + 1),
            .times = hGameControl::getInstance()->bonusInfo[card].count / copiesEach};
}
