// The row that trades a resource for bonus keys, at a price that rises with every trade.
#include "MyUtil/NumberFormat.h"
#include "engine/platform/Random.h"
#include "popups/Price.h"
#include "popups/slot/HoldButton.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/Saturate.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Trades a stored resource for a random number of keys and asks more after each trade.
// checkSchedule() is the one place that works out the price to show, writes both labels and sets
// whether the button can be used; it runs after building, every second and after each press. A
// press trades only when the price on show still equals a fresh reckoning. The trade count in the
// game state drives the price, and it is saved together with the resource that was paid.
class ExchangeRow final : public popupSlotImg {
    bool build() override;
    void setSlotInfo() override;
    void onButton(SlotCode code, Node* sender) override;
    void checkSchedule() override;

    const _exchangeData& offer() const { return gameData().exchangeData[index]; }
    int64_t amountAsked() const;
    void addExchangeButton();

    Weak<HoldButton> hold_;
    Weak<MYLabelPerChar> storedLabel_, priceLabel_;
};

// Each past trade adds half of the offer's cost: with a cost of 100, a count of 4 asks 200 and a
// count of 5 asks 250, before the news is reckoned in.
int64_t ExchangeRow::amountAsked() const {
    const auto trades = static_cast<float>(gameState().changeNum[index]);
    auto amount = saturate<int64_t>(trades * 0.5f * static_cast<float>(offer().cost));
    gameData().getNewsReckoning(NewsKind::ExchangeCheaper, amount);
    return amount;
}

bool ExchangeRow::build() {
    setSlotImg();
    setSlotInfo();
    return true;
}

void ExchangeRow::setSlotInfo() {
    addName(slotBg, gameData().getResourceName(index));
    // Left empty here, as is the price label, because checkSchedule() fills both.
    storedLabel_ = addDigits(slotBg, Digits::Small, "", kRowFigure, {.scale = 1.3f, .anchor = kAnchorLeft}, 0,
                             SlotTag::StoredAmount);
    addExchangeButton();
    refreshEverySecond();
    // Has to come after the button is added, since it writes to the price label and to the button.
    checkSchedule();
}

void ExchangeRow::addExchangeButton() {
    // This may be the button of the row being replaced, still under the finger. Both codes lead to
    // the same single trade, as onButton() does not look at the code.
    hold_ = HoldButton::addTo(slotBg, *this, {SlotCode::ExchangeHeld, SlotCode::Exchange});
    mainButton = hold_->item();
    MenuItem* button = mainButton;
    addPicture(button, kExchangeRowPictures.key, at(0.2f, 0.75f))->setScale(0.9f);
    addDigits(button, Digits::Small, fmt::format("{} ~ {}", offer().min, offer().max), at(0.6f, 0.75f),
              {.scale = 1.3f});
    addPicture(button, mineralPicture(index), at(0.2f, 0.29f))->setScale(0.4f);
    priceLabel_ = addDigits(button, Digits::Small, "", at(0.6f, 0.29f).plus(0, -3), {.scale = 0.9f}, 0, SlotTag::Price);
    addNewsArrow(button, {NewsKind::ExchangeCheaper, NewsKind::ExchangeDearer}, at(0.89f, 0.29f));
}

void ExchangeRow::checkSchedule() {
    cost.cost = amountAsked();
    storedLabel_->setString(getReduceWord(storedUnits(index)));
    priceLabel_->setString(getReduceWord(cost.cost));
    const bool affordable = storedUnits(index) >= cost.cost;
    setButtonUsable(mainButton, affordable);
    // Without this the hold would go on pressing, and lifting the finger would press once more.
    if (!affordable)
        hold_->stop();
}

void ExchangeRow::onButton(SlotCode /*code*/, Node* /*sender*/) {
    hGameControl& game = gameState();
    playEffect(Sound::Click);
    // The price is refreshed every second; one that a news has changed since is shown before it is taken.
    if (cost.cost != amountAsked())
        return checkSchedule();
    // The store is checked again because it may have shrunk since the last refresh. Zero keys
    // means no trade, and then nothing is taken.
    const int keys = storedUnits(index) >= cost.cost ? engine::random().uniform(offer().min, offer().max) : 0;
    if (keys > 0) {
        game.resourceNum[index] -= static_cast<double>(cost.cost);
        // Stops at the largest count instead of wrapping round, which could turn the price
        // negative.
        game.changeNum[index] = saturatingAdd(game.changeNum[index], 1);
        // Saved in one call, so the payment and the dearer next price belong together.
        game.gameDatas_Save({_saveGameDataKind::Resources, {_saveGameDataKind::ChangeNum, index}});
        const MenuItem* button = mainButton;
        port<HudPort>().actionThrowMoney(_moneyOrderKind::Key,
                                         button->worldPosition() + button->size().at(-0.28f, 0.25f), keys, 1, true);
    }
    checkSchedule();
}

} // namespace

popupSlotImg* makeExchangeRow() {
    return make<ExchangeRow>();
}
