// The panel of a vein disturbance on the current planet.
#include "mainscreen/GameUI.h"

#include "MyUtil/MYGauge.h"
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/HudParts.h"
#include "popups/Price.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum class VeinZ { Picture = 0, Label = 1 };

constexpr Color kCaptionColor{246, 207, 129};

// A reference into the event manager's table, so it shows later changes to the planet's entry.
const _veinInfo& currentVein() {
    return hEventManager::getInstance()->veinInfo[hGameControl::getInstance()->nowPlanetKind];
}

void addReward(Node* panel, const _veinInfo& vein) {
    const bool rubies = vein.veinKind == VeinKind::Ruby;
    const Place caption = at(0.45f, 0.2f);
    addPicture(panel, "game/event/event_text_reward.webp", caption);
    addPicture(panel, rubies ? kSmallRubyPicture : kSmallCoinPicture, caption.plus(60, 0));
    // Rubies are written out in full, while coins go through getReduceWord. Picture and digits are
    // placed from the caption, 60 and 90 to its right.
    addDigits(panel, Digits::Small, rubies ? std::to_string(vein.rubyReward) : getReduceWord(vein.coinReward),
              caption.plus(90, 0), {.color = kCaptionColor, .anchor = kAnchorLeft}, VeinZ::Label);
}

MYGauge* addGauge(Node* panel) {
    auto* gauge = MYGauge::createwithFileName("game/event/event_img_disturbgaugebg.webp",
                                              "game/event/event_img_disturbgauge.webp", kFullGauge, true);
    gauge->setEnablePercent(true, Align::Right);
    return addAt(panel, gauge, at(0.35f, 0.5f));
}

} // namespace

void GameUI::createVein(_planetKind planet) {
    const hGameControl& game = *hGameControl::getInstance();
    const _veinInfo& vein = currentVein();
    // A call for a planet that is not on screen, for one without a disturbance, or while the panel
    // is up changes nothing, so callers need not check first.
    if (hasChild(MainTag::VeinPanel) || game.resolvePlanet(planet) != game.nowPlanetKind ||
        vein.veinKind == VeinKind::None)
        return;
    hSound::getInstance()->Sound_StartBg(Sound::VeinMusic);

    MenuItem* panel = makeButton("game/event/event_img_disturbpanelbg.webp", HudButton::VeinPanel);
    // White leaves the picture in its own colours while the panel is pressed.
    panel->pressedImage()->setColor(kWhite);
    veinPanel = addButton(this, panel, panel->size().at(0.5f, 1.45f), MainZ::VeinPanel, MainTag::VeinPanel);
    addSkeleton(panel, "spine/disturb_layer", at(0.5f, 0.97f))->setAnimation("animation", true);
    addLabel(panel, vein.veinKind == VeinKind::Ruby ? Text::RubyVein : Text::GoldVein, at(0.02f, 0.73f),
             {.color = kCaptionColor, .anchor = kAnchorLeft}, VeinZ::Label);
    veinGauge = addGauge(panel);

    const Place speed = at(0.044f, 0.2f);
    addPicture(panel, kDrillPowerPicture, speed);
    // Starts empty; resetVeinBtn at the end of this method writes the first speed.
    veinSpeedLabel =
        addDigits(panel, Digits::Small, "", speed.plus(30, 0), {.color = kRed, .anchor = kAnchorLeft}, VeinZ::Label);
    addReward(panel, vein);
    // The buttons come before the refresh, since resetVeinBtn works on the video button as well as
    // on the gauge and the speed label made above.
    reCreateVeinBtn();
    resetVeinBtn(kCurrentPlanet);
    // The scroll arrows make room by the panel's height; removeVeinPanel puts them back.
    scrollArrowMenu->setPosition(kScrollArrowsHome + Vec2{0, panel->height()});
}

// Needs veinPanel in place, as the row of buttons is added to it.
void GameUI::reCreateVeinBtn() {
    const VeinKind kind = currentVein().veinKind;
    MenuItem* video = makeButton(kSmallButtonPicture, HudButton::VeinVideo);
    MenuItem* finish = makeButton(kSmallButtonPicture, HudButton::VeinPay);
    addButtonRow(veinPanel, {video, finish}, 12, at(0.835f, 0.45f));

    addPicture(video, kVideoPicture, at(0.5f, 0.75f));
    addLabel(video, fmt::format("-{}%", hEventManager::getADSubPer(kind)), at(0.5f, 0.25f), {}, VeinZ::Picture,
             HudTag::VeinVideoShare);
    setButtonUsable(video, hNetworkMessage::getInstance()->rewardAdReady);
    veinVideoButton = video;

    // The price is kept, so payVeinAway charges the very amount that the button shows.
    veinRubyCost = hEventManager::getNeedRuby(kind);
    addPicture(finish, kSmallRubyPicture, at(0.23f, 0.25f))->setScale(0.8f);
    veinPriceLabel = addDigits(finish, Digits::Small, std::to_string(veinRubyCost), at(0.65f, 0.25f), {.scale = 0.8f});
    LabelHelper::CheckFontSize(addLabel(finish, Text::FinishNow, at(0.5f, 0.75f)), finish->width(), true, 1);
}

void GameUI::resetVeinBtn(_planetKind planet) {
    const hGameControl& game = *hGameControl::getInstance();
    if (!hasChild(MainTag::VeinPanel) || game.resolvePlanet(planet) != game.nowPlanetKind)
        return;
    const VeinKind kind = currentVein().veinKind;
    // The disturbance has ended by itself: the panel goes and the reward is paid, as after a
    // payment.
    if (kind == VeinKind::None) {
        removeVein(planet, true);
        return;
    }
    // This refresh can only turn the button on. Greying it when no video is ready is left to
    // setRewardAdBtn.
    if (hNetworkMessage::getInstance()->rewardAdReady)
        setButtonUsable(veinVideoButton, true);
    // The gauge shows what is left rather than what is done, so it empties as the percentage
    // grows. A remainder of 62.5 reads "62.50%".
    const float left = kFullGauge - game.getPercent();
    veinGauge->setPercentage(left);
    veinGauge->setPercentageText(fmt::format("{:.2f}%", left));
    veinSpeedLabel->setString(hEventManager::getVeinDownSpeed(kind));
}

void GameUI::removeVein(_planetKind planet, bool reward) {
    hGameControl& game = *hGameControl::getInstance();
    // Must come first: the result is the index into veinInfo and is compared with the current
    // planet below.
    planet = game.resolvePlanet(planet);
    hEventManager::getInstance()->veinInfo[planet].missCount = 0;
    const bool onScreen = planet == game.nowPlanetKind;
    if (onScreen)
        removeVeinPanel();
    // Without a reward the end is silent: neither the music nor the balance changes.
    if (!reward)
        return;

    // An end on another planet leaves the music to a disturbance that still runs here.
    if (!hasChild(MainTag::VeinPanel))
        startMainTheme();
    // Paid before the counters are refreshed, so that they show the new balance.
    game.payVeinReward(planet);
    resetPayPannel();
    // The floor table and the scroll position belong to the planet on screen, so an end elsewhere
    // leaves them alone.
    if (onScreen) {
        port<MinePort>().reloadFloorTable();
        setScrollLast();
    }
}

void GameUI::startPlanetMusic() {
    // The panel stands for a running disturbance here, so it has to be up to date before the music
    // is chosen.
    if (hasChild(MainTag::VeinPanel))
        hSound::getInstance()->Sound_StartBg(Sound::VeinMusic);
    else
        startMainTheme();
}

void GameUI::removeVeinPanel() {
    // The arrows go back only if there was a panel to remove.
    if (removeChildByTag(MainTag::VeinPanel))
        scrollArrowMenu->setPosition(kScrollArrowsHome);
}

void GameUI::payVeinAway() {
    if (!hasChild(MainTag::VeinPanel))
        return;
    // Lives to the end of the method, so that the payment and the reward it brings fall into one
    // batch.
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    // If the payment fails, the disturbance and its panel stay as they are.
    if (pay(Price::rubies(veinRubyCost)))
        removeVein(kCurrentPlanet, true);
}
