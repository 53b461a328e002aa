// The currency counters, and the rewards that fly to them.
#include "mainscreen/GameUI.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "engine/platform/Random.h"
#include "popups/hPopupManager.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <algorithm>

using namespace engine;

namespace {

// Limits what the amount alone asks for; a caller's own minimum in pictureCount may still go
// beyond it.
constexpr int64_t kMostPictures = 20;
constexpr int64_t kMostRubiesInFull = 10'000'000;
constexpr double kSecondsBetweenPictures = 0.02;

struct Currency {
    const char* picture;
    Vec2 counter;
};

// Looked up by _moneyOrderKind, so the rows must keep the order of that enum.
constexpr EnumArray<_moneyOrderKind, Currency, 3> kCurrencies = {{{
    {kCoinPicture, kScreen.at(0.045f, 0.972f)},
    {kRubyPicture, kScreen.at(0.37f, 0.972f)},
    {kKeyPicture, kScreen.at(0.73f, 0.972f)},
}}};

// How much of a currency is worth a picture of its own: the gold of two rubies, or five rubies.
constexpr int64_t kRubiesInGoldPicture = 2;
constexpr int64_t kRubiesPerPicture = 5;

int64_t amountPerPicture(_moneyOrderKind kind) {
    switch (kind) {
    case _moneyOrderKind::Coin: {
        const int64_t goldPerRuby = hGameData::getInstance()->getRubyPerCoin();
        // pictureCount divides by this, hence the floor of 1. The product saturates, so a huge
        // gold price cannot wrap round to a negative number.
        return std::max<int64_t>(saturatingMultiply(goldPerRuby, kRubiesInGoldPicture), 1);
    }
    case _moneyOrderKind::Ruby:
        return kRubiesPerPicture;
    default:
        return 1;
    }
}

// Three rubies fly as three pictures, since they are fewer than the five that one picture stands
// for. Twelve rubies give 12 / 5 = 2, and 500 give 100, cut to 20.
int pictureCount(_moneyOrderKind kind, int64_t amount, int atLeast) {
    const int64_t perPicture = amountPerPicture(kind);
    const bool oneEach = kind == _moneyOrderKind::Ruby && amount < perPicture;
    const int64_t pictures = std::clamp<int64_t>(oneEach ? amount : amount / perPicture, 1, kMostPictures);
    return std::max(static_cast<int>(pictures), atLeast);
}

// Scatters around the start, then swings to the counter.
Action flight(Vec2 from, Vec2 counter) {
    Random& draw = engine::random();
    const Vec2 scatter{draw.uniformFloat(-70, 70), draw.uniformFloat(-70, 70)};
    const Vec2 bend = (from + counter) * 0.5f + Vec2{draw.uniformFloat(-150, 150), 0};
    const auto degrees = static_cast<float>(360 * draw.uniform(0, 2));
    return act::sequence(
        act::together(act::moveTo(0.3, from + scatter), act::fadeIn(0.3)),
        act::together(act::eased(act::bezierTo(0.7, from, bend, counter), ease::bezier(0, -0.05f, 0.5f, 1)),
                      act::rotateTo(0.7, degrees)));
}

} // namespace

// Moves a shown amount towards the real one and returns true only when kShowRealAmount makes it
// jump there, which resetPayPannel takes as the end of a roll.
bool rollCounter(int64_t& shown, int64_t real, int64_t step) {
    if (shown == real)
        return false;
    if (step == kShowRealAmount) {
        shown = real;
        return true;
    }
    // Stops one short of the real amount. From 100 towards 200 in steps of 40 it shows 140, 180
    // and 199, and the closing jump makes 200. Reaching 200 early would make the jump find nothing
    // to do and return false. An amount that has fallen waits for the jump.
    if (shown < real)
        shown = std::min(saturatingAdd(shown, step), real - 1);
    return false;
}

std::string rubyCounterText(int64_t shown, int64_t owned) {
    // The form depends on what is owned, not on what is shown, so it does not change halfway
    // through a roll.
    return owned <= kMostRubiesInFull ? getCipher_asLong(shown) : getReduceWord(shown);
}

// The money is granted at once and in full; the pictures only decide when the counter catches up
// with it.
void GameUI::actionThrowMoney(_moneyOrderKind kind, Vec2 from, int64_t amount, int count, bool fly) {
    if (amount == 0)
        return;
    // Any other kind is paid as keys, so that the lookup in kCurrencies below has a row for it.
    if (kind != _moneyOrderKind::Coin && kind != _moneyOrderKind::Ruby)
        kind = _moneyOrderKind::Key;
    const int pictures = pictureCount(kind, amount, count);
    // A caller may ask for more pictures than there are units: 3 keys in 10 pictures would give a
    // share of 0, so it is raised to 1.
    const int64_t share = std::max<int64_t>(amount / pictures, 1);
    // Must come before the grant. A refresh in the meantime then rolls by 0 and leaves the counter
    // alone, where a leftover kShowRealAmount would show the total before the first picture lands.
    rollStep(kind) = 0;
    hGameControl::getInstance()->grantMoney(kind, amount);

    for (int i = 0; i < pictures; ++i) {
        Sprite* picture = addPicture(this, kCurrencies[kind].picture, from, MainZ::FlyingMoney);
        picture->setOpacity(0);
        // The last picture settles the remainder. With 103 keys in 20 pictures the share is 5, so
        // 19 arrivals add 95 and the last one jumps to the real amount.
        const int64_t step = i == pictures - 1 ? kShowRealAmount : share;
        Action arrival = act::call([this, kind, step] { onMoneyArrived(kind, step); });
        // Without flight the pictures stay invisible and make no sound, but their staggered
        // arrivals still roll the counter.
        if (fly)
            arrival = act::sequence(flight(from, kCurrencies[kind].counter),
                                    act::call([] { hSound::getInstance()->playMoneyAddSound(); }), std::move(arrival),
                                    act::together(act::scaleTo(0.3, 2), act::fadeOut(0.3)));
        picture->runAction(
            act::sequence(act::delay(kSecondsBetweenPictures * i), std::move(arrival), act::removeSelf()));
    }
}

// Returns a reference, so that callers set the field itself. Whatever is neither coin nor ruby
// shares the key's step.
int64_t& GameUI::rollStep(_moneyOrderKind kind) {
    return kind == _moneyOrderKind::Coin ? coinRollStep : kind == _moneyOrderKind::Ruby ? rubyRollStep : keyRollStep;
}

void GameUI::onMoneyArrived(_moneyOrderKind kind, int64_t step) {
    // The step stays behind after the refresh. Once the last picture has landed it is
    // kShowRealAmount, so later refreshes show the real amount at once until another throw resets
    // it.
    rollStep(kind) = step;
    if (kind == _moneyOrderKind::Key)
        hPopupManager::getInstance()->resetKeyPannel();
    else
        resetPayPannel();
}

void GameUI::resetPayPannel() {
    // A refresh may come before the counters are built; there is nothing to update then.
    if (!coinLabel)
        return;
    hGameControl& game = *hGameControl::getInstance();
    const bool coinJumped = rollCounter(shownCoin, game.coin, coinRollStep);
    coinLabel->setString(getReduceWord(shownCoin));
    // The quest is asked once the counter has caught up, not at each step of the roll.
    if (coinJumped)
        game.checkMainQuest(_questKind::HoldCoin, shownCoin, false);

    const bool rubyJumped = rollCounter(shownRuby, game.ruby, rubyRollStep);
    rubyLabel->setString(rubyCounterText(shownRuby, game.ruby));
    if (rubyJumped)
        hPopupManager::getInstance()->resetBonusButton(false);
}
