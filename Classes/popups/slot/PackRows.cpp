// The shop's rows: packs of gold for rubies, and packs of rubies from the store.
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/Products.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/Saturate.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Both kinds of row take their pack from pack(), which counts down from kGoldPackCount.
// RubyPackRow uses the result to index kProducts and the store's price texts, so with unequal
// counts its rows would point at the wrong product.
static_assert(kGoldPackCount == kRubyPackCount);
// In rubies, by pack number and not by row: the row with index 0 charges the last entry. A list
// shorter than the count still compiles and leaves the missing prices at 0, so a new pack needs
// its price here.
constexpr std::array<int, kGoldPackCount> kGoldPackPrices = {300, 500, 1000, 3000, 5000, 10000};

class PackRow : public popupSlotImg {
protected:
    // The shop's lists fill from the bottom, where the largest pack lies.
    int pack() const { return kGoldPackCount - 1 - index; }

    void addPack(const char* stem, const std::string& amount) {
        Sprite* picture = addPicture(slotBg, numberedPicture(stem, pack()), at(0.1f, 0.5f));
        // The bonus pictures are numbered from 0, so the first pack with a bonus takes picture 0
        // and the next one picture 1. Smaller packs get none.
        if (pack() >= kFirstPackWithBonus)
            addPicture(picture, numberedPicture(kPackBonusStem, pack() - kFirstPackWithBonus), at(0.28f, 0.75f));
        addDigits(slotBg, Digits::Large, amount, at(0.55f, 0.45f), {.anchor = kAnchorRight});
    }
};

class GoldPackRow final : public PackRow {
    bool build() override {
        // The amount is fixed when the row is built. The label and the payment in onButton both
        // use gold_, so the player gets the amount that was shown.
        gold_ = saturate<int64_t>(static_cast<float>(gameData().getCoin(pack())));
        addPack(kGoldPackStem, getReduceWord(gold_));
        MenuItem* button = addButton(slotBg, kPackRowPictures.button, SlotCode::Plain, kRowButton);
        addPicture(button, kPackRowPictures.ruby, at(0.2f, 0.5f));
        addDigits(button, Digits::Large, getCipher_asInt(kGoldPackPrices[pack()]), at(0.62f, 0.5f), {.scale = 0.7f});
        return true;
    }

    void onButton(SlotCode /*code*/, Node* /*sender*/) override {
        playEffect(Sound::Click);
        const Vec2 start{0.13f * width(), worldPosition().y};
        // A refused payment ends here without any gold.
        if (pay(Price::rubies(kGoldPackPrices[pack()])))
            port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, start, gold_, 1, true);
    }

    int64_t gold_ = 0;
};

class RubyPackRow final : public PackRow {
    bool build() override {
        constexpr float kMargins = 20;
        addPack(kRubyPackStem, getCipher_asInt(kProducts[pack()].rubies));
        MenuItem* button = addButton(slotBg, kPackRowPictures.button, pack(), kRowButton);
        // The price arrives as ready text from hNetworkMessage, so its length is unknown and the
        // label is shrunk to the button less 20.
        addLabel(button, hNetworkMessage::getInstance()->priceTexts[pack()], at(0.5f, 0.48f),
                 {.size = 29, .fitWidth = button->width() - kMargins});
        return true;
    }

    void onButton(SlotCode /*code*/, Node* /*sender*/) override {
        playEffect(Sound::Click);
        // This just starts the purchase; the row itself adds no rubies.
        hNetworkMessage::getInstance()->requestPurchase(pack());
    }
};

} // namespace

popupSlotImg* makeGoldPackRow() {
    return make<GoldPackRow>();
}

popupSlotImg* makeRubyPackRow() {
    return make<RubyPackRow>();
}
