// The rows that sell a stored resource for gold, and that buy it for rubies.
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "popups/hPopupManager.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/Saturate.h"

#include <utility>

using namespace engine;

namespace {

// The price of one press on a buy button. amountInForce() multiplies it by the rate, so a change
// here also changes the amount given: at a rate of 2.5 units per ruby, 100 rubies buy 250.
constexpr Price kResourcePrice = Price::rubies(100);
// Used in the lesson in place of a start taken from the row, because the queued sale may run when
// no row is at hand.
constexpr Vec2 kLessonSaleStart{191, 640};
// Each of the last resources is found on one planet only, in the order in which the planets open.
constexpr _resourceKind kFirstPlanetResource = kResourceCount - (kPlanetCount - 1);

bool inSellingLesson() {
    return gameState().nowTutorialKind == _tutorialKind::Selling;
}

// The product is a float, so very large stocks are valued approximately. A result beyond int64_t
// is held at its limit instead of overflowing.
int64_t valueOf(_resourceKind resource, int64_t units) {
    return saturate<int64_t>(gameData().getResourceCost(resource) * static_cast<float>(units));
}

// Sells a tenth, rounded down, but at least one unit: 57 stored units sell 5, and 7 sell 1. With
// less than one whole unit the press makes its sound and changes nothing.
void sellTenth(_resourceKind resource, Vec2 coinStart) {
    playEffect(Sound::Sell);
    if (storedUnits(resource) < 1)
        return;
    // Lives until the function returns, so that the gold and the stock change below fall within
    // one batch.
    const hGameControl::SaveBatch batch(gameState());
    const int64_t units = std::max<int64_t>(storedUnits(resource) / 10, 1);
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, inSellingLesson() ? kLessonSaleStart : coinStart,
                                     valueOf(resource, units), 1, true);
    // The first true makes the number a change to the stock, hence the minus sign. sellAll()
    // passes false there and sets the stock to 0 outright.
    gameState().setResourceNum(resource, -static_cast<double>(units), true, true);
    port<PopupPort>().resetResourceInfo(false);
}

void sellAll(_resourceKind resource, Vec2 coinStart) {
    constexpr int kCoins = 3;
    playEffect(Sound::Sell);
    // Reads the stock itself and not its whole units, so a remaining fraction is paid for too:
    // 12.5 units at 2 gold bring 25. The gold must be worked out before the stock is cleared
    // below.
    const auto gold = saturate<int64_t>(gameState().getResourceNum(resource) * gameData().getResourceCost(resource));
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, coinStart, gold, kCoins, true);
    gameState().setResourceNum(resource, 0, false, true);
    port<PopupPort>().resetResourceInfo(false);
}

// The lesson presses the first row's button for the player. The press needs no row, and is void after the lesson.
void queueLessonSale() {
    // The lesson needs the first resource to be free for sale, so its lock is lifted. It is saved
    // just when it was really set.
    if (std::exchange(gameState().sellLock[kFirstResource], false))
        gameState().gameData_Save(_saveGameDataKind::SellLock, kFirstResource);
    // Assigned and not appended, so a row rebuilt during the lesson replaces the waiting sale
    // instead of adding a second one.
    gameState().slotCallbacks = {[] {
        if (!inSellingLesson())
            return;
        sellTenth(kFirstResource, kLessonSaleStart);
        hPopupManager::getInstance()->reloadInPlace(_popupKind::ResourceSell);
    }};
}

// Both lists show the resource as a button that locks it against the sale of everything.
class ResourceRow : public popupSlotImg {
protected:
    // Returns the button so that a subclass can hang more on it, as SellRow does with the planet's
    // picture.
    MenuItem* addResourceButton() {
        addPicture(slotBg, kRowPictures.resourceBox, kRowPicture);
        MenuItem* button = addButton(slotBg, mineralPicture(index), SlotCode::ToggleLock, at(0.095f, 0.5f));
        button->setScale(0.9f);
        lockBadge_ =
            addPicture(button, lockPicture(gameState().sellLock[index]), at(0.12f, 0.9f), 0, SlotTag::LockBadge);
        addName(slotBg, gameData().getResourceName(index));
        return button;
    }

    // Flips the lock, saves it for this resource and swaps the badge in place, without redrawing
    // the row.
    void toggleLock() {
        hGameControl& game = gameState();
        game.sellLock[index] = !game.sellLock[index];
        game.gameData_Save(_saveGameDataKind::SellLock, index);
        lockBadge_->setPicture(lockPicture(gameState().sellLock[index]));
    }

private:
    Weak<Sprite> lockBadge_;
};

// The share is just a text on the button. What is really sold depends on the code, so the \"10%\"
// has to agree with the division by 10 in sellTenth().
MenuItem* makeSellButton(const char* picture, SlotCode code, const char* caption, const char* share) {
    MenuItem* button = makeButton(picture, code);
    addPicture(button, languagePicture(caption), kUpperLine);
    addDigits(button, Digits::Small, share, kLowerLine);
    return button;
}

class SellRow final : public ResourceRow {
    bool build() override {
        // Just the first row queues the lesson's sale, because the callback sells kFirstResource
        // whatever row set it up.
        if (index == kFirstResource && inSellingLesson())
            queueLessonSale();
        MenuItem* resource = addResourceButton();
        // The planet resources number one less than the planets, as slot 0 has none of its own.
        // The first of them therefore belongs to slot 1, the second to slot 2.
        if (index >= kFirstPlanetResource)
            addPicture(resource, planetPicture(planetAtSlot(index - kFirstPlanetResource + 1)), at(0.86f, 0.86f))
                ->setScale(0.2f);
        addStock();
        addButtonRow(
            slotBg,
            {makeSellButton(kResourceRowPictures.sellAllButton, SlotCode::SellAll, kSellAllWordStem, "100%"),
             makeSellButton(kResourceRowPictures.sellTenthButton, SlotCode::SellTenth, kSellTenthWordStem, "10%")},
            14, kRowButton);
        refreshEverySecond();
        return true;
    }

    // The labels are created empty and showStock() fills them at once. They must exist before the
    // refresh is started in build(), as checkSchedule() writes to them.
    void addStock() {
        constexpr Place kCoin = at(0.25f, 0.27f);
        addPicture(slotBg, kRowPictures.loadIcon, at(0.25f, 0.54f));
        amountLabel = addDigits(slotBg, Digits::Small, "", at(0.31f, 0.54f), {.scale = 1.3f, .anchor = kAnchorLeft});
        addPicture(slotBg, kResourceRowPictures.coin, kCoin);
        valueLabel =
            addDigits(slotBg, Digits::Small, "", kCoin.plus(30, -3), {.color = kNameColour, .anchor = kAnchorLeft});
        addNewsArrow(slotBg, {NewsKind::SellPriceUp, NewsKind::SellPriceDown}, at(0.5f, 0.27f));
        showStock();
    }

    void showStock() {
        amountLabel->setString(getReduceWord(storedUnits(index)));
        valueLabel->setString(getReduceWord(valueOf(index, storedUnits(index))));
    }

    // The stock and the sell price can change without a press on this row, so both texts are
    // renewed together, but not while the row is hidden.
    void checkSchedule() override {
        if (isShown())
            showStock();
    }

    void onButton(SlotCode code, Node* /*sender*/) override {
        playEffect(Sound::Click);
        const Vec2 coinStart{0.285f * width(), worldPosition().y - 30};
        if (code == SlotCode::ToggleLock)
            toggleLock();
        else if (code == SlotCode::SellTenth)
            sellTenth(index, coinStart);
        else if (code == SlotCode::SellAll)
            sellAll(index, coinStart);
        // Shows the new stock at once instead of leaving the old figure until the next refresh.
        showStock();
    }

    Weak<MYLabelPerChar> amountLabel, valueLabel;
};

class BuyRow final : public ResourceRow {
    // What the price buys now: the rate follows the sell price, and so the news that changes it.
    float amountInForce() const {
        // A rate too low to give a whole unit still gives one: 100 rubies at 0.004 would buy 0.4,
        // which is raised to 1.
        return std::max(static_cast<float>(kResourcePrice.amount) * gameData().getRubyPerResource(index), 1.0f);
    }

    bool build() override {
        addResourceButton();
        // Keeps the offer as it was shown. onButton compares it with the rate in force and redraws
        // the row if they differ, so a press under changed news costs nothing. The exact
        // comparison works because both values come from the same calculation.
        cost.ability = amountInForce();
        addDigits(slotBg, Digits::Small, "+ " + getReduceWord(saturate<int64_t>(cost.ability)), kRowFigure,
                  {.scale = 1.3f, .anchor = kAnchorLeft});
        MenuItem* button = addButton(slotBg, kResourceRowPictures.buyButton, SlotCode::BuyResource, kPriceRowButton);
        addPicture(button, languagePicture(kBuyWordStem), kUpperLine);
        addPrice(button, kResourceRowPictures.ruby, std::to_string(kResourcePrice.amount));
        return true;
    }

    void onButton(SlotCode code, Node* /*sender*/) override {
        if (!mayPay(kResourcePrice))
            return;
        playEffect(Sound::Click);
        if (code == SlotCode::ToggleLock)
            toggleLock();
        else if (cost.ability != amountInForce())
            redraw(); // shown before it is given
        else
            buy();
    }

    // Reached after mayPay() has agreed and the shown amount has proved current. It adds
    // cost.ability, the amount the player saw offered, and then saves the resources.
    void buy() {
        takePrice(kResourcePrice);
        gameState().resourceNum[index] += cost.ability;
        gameState().gameData_Save(_saveGameDataKind::Resources);
    }
};

} // namespace

popupSlotImg* makeSellRow() {
    return make<SellRow>();
}

popupSlotImg* makeBuyRow() {
    return make<BuyRow>();
}
