// The resource popup: the vehicle, its load, and selling everything at once.
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/frames/InfoPanels.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"

using namespace engine;

namespace {

// A video doubles what selling all fetches.
constexpr int64_t kVideoSaleFactor = 2;

// Values what is stored and not locked, without changing anything, so it serves both the button's
// preview and the sale itself. 100 units at 2.5 add 250. Each product is limited to the int64_t
// range before it is added, and the addition saturates as well, so a huge stock stops at the
// maximum instead of wrapping to a negative sum.
int64_t sellAllSum() {
    int64_t sum = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource) {
        if (hGameControl::getInstance()->sellLock[resource])
            continue;
        const float price = hGameData::getInstance()->getResourceCost(resource);
        sum = saturatingAdd(sum, saturate<int64_t>(static_cast<float>(storedUnits(resource)) * price));
    }
    return sum;
}

// Empties the storage of all that is not locked, saves, and answers what it was worth.
int64_t takeUnlockedResources() {
    hGameControl* game = hGameControl::getInstance();
    // The sum has to be taken before the loop below clears the counts; afterwards it would be
    // zero. Both loops skip by the same lock, so exactly what was counted is removed.
    const int64_t sum = sellAllSum();
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        if (!game->sellLock[resource])
            game->resourceNum[resource] = 0;
    // Saves only the resources. Crediting the money is left to the caller.
    game->gameData_Save(_saveGameDataKind::Resources);
    return sum;
}

void addResourceInfoBar(hPopupManager& popups, Node* frame) {
    constexpr Place kPlace = at(0.5f, 0.598f);
    addPicture(frame, kResourcePanelPictures.bar, kPlace);
    MenuItem* button = addButton(frame, kResourcePanelPictures.guideButton, PopupButton::ResourceInfo, kPlace);
    popups.addCaption(button, Text::ResourceInfo, at(0.55f, 0.5f),
                      {.size = 30, .color = {56, 52, 52}, .fitWidth = button->width() * 0.7f});
}

} // namespace

// The order of the build matters: addLoadPanel creates the tagged panel that resetResourceBtn
// looks for, and resetResourceBtn creates the button whose sum resetResourceInfo rewrites.
void hPopupManager::setResourceLayer() {
    if (!showFrame(resourceFrame)) {
        resourceFrame = setBGImg();
        addResourceInfoBar(*this, resourceFrame);
        addTabs(resourceFrame, _popupKind::ResourceSell);
        vehicleInfoBg = addPictureBox(resourceFrame, kResourcePanelPictures.vehicleBox);
        addLoadPanel();
        resetResourceBtn();
    }
    // A hidden frame takes no refresh, so even the vehicle may have changed meanwhile.
    resetResourceInfo(true);
}

// Both figures start empty and get their text from resetResourceInfo. The panel's tag is how
// resetResourceBtn finds it again.
void hPopupManager::addLoadPanel() {
    Sprite* panel = addPicture(resourceFrame, kResourcePanelPictures.lines, at(0.74f, 0.762f), 0, PopupTag::LoadPanel);
    const TextStyle title{.color = kPanelTitleColor, .fitWidth = panel->width() * 0.95f};
    constexpr DigitStyle kFigure{.scale = 1.35f};
    addCaption(panel, Text::Capacity, at(0.5f, 0.88f), title);
    totalLoadLabel = addDigits(panel, Digits::Small, "", at(0.5f, 0.65f), kFigure);
    addCaption(panel, Text::CurrentLoad, at(0.5f, 0.4f), title);
    nowLoadLabel = addDigits(panel, Digits::Small, "", at(0.5f, 0.16f), kFigure);
}

void hPopupManager::resetResourceBtn() {
    Node* loadPanel = resourceFrame ? resourceFrame->getChildByTag(PopupTag::LoadPanel) : nullptr;
    if (!loadPanel)
        return;
    // The parent is the row that addButtonRow made around both buttons, so removing it takes the
    // old pair away together before a new one is built.
    if (sellAllBtn)
        sellAllBtn->parent()->removeFromParent();

    sellAllBtn = makeButton(kResourcePanelPictures.sellAll, PopupButton::SellAll);
    // Narrower than the button, so that long captions keep off its rounded outline.
    addCaption(sellAllBtn, Text::SellAll, at(0.5f, 0.73f), {.fitWidth = sellAllBtn->width() * 0.88f});
    // Tagged so that resetResourceInfo can rewrite the sum without rebuilding the button.
    addDigits(sellAllBtn, Digits::Small, getReduceWord(sellAllSum()), at(0.62f, 0.28f), {}, 0, PopupTag::SellAllSum);

    sellAllX2Btn = makeButton(kResourcePanelPictures.sellAllDouble, PopupButton::SellAllDouble);
    // Measured on the plain button's size, not on its own, so that both captions sit at the same
    // height.
    addCaption(sellAllX2Btn, Text::SellAll, sellAllBtn->size().at(0.58f, 0.73f),
               {.fitWidth = sellAllX2Btn->width() * 0.75f});
    // Takes the state of the video ad at this moment; later changes reach the button through
    // sellAllX2Btn.
    setButtonUsable(sellAllX2Btn, hNetworkMessage::getInstance()->rewardAdReady);

    addButtonRow(loadPanel, {sellAllBtn, sellAllX2Btn}, 17, at(0.5f, -0.26f));
}

void hPopupManager::resetResourceInfo(bool withPicture) {
    // vehicleInfoBg is set while the frame is being built, so testing it first also guards the
    // access to resourceFrame.
    if (!vehicleInfoBg || !resourceFrame->isVisible())
        return;
    if (withPicture)
        showVehicle();
    hGameControl* game = hGameControl::getInstance();
    const int64_t capacity = game->gettotalLoadage();
    totalLoadLabel->setString(getReduceWord(capacity));
    nowLoadLabel->setString(getReduceWord(game->getLoadage_Now()));
    sellAllBtn->getChildByTag<MYLabelPerChar>(PopupTag::SellAllSum)->setString(getReduceWord(sellAllSum()));
    checkMissionSoon(Mission::Storage, capacity);
}

void hPopupManager::showVehicle() {
    if (!vehicleInfoBg)
        return;
    const int item = hGameControl::getInstance()->carInfo.item;
    // The name and the picture share one tag, so both go before the new vehicle is drawn, and
    // nothing else in the box is touched.
    vehicleInfoBg->removeChildrenByTag(PopupTag::Vehicle);
    addLabel(vehicleInfoBg, hGameData::getInstance()->partCost[CostKind::Car][item].nameText, at(0.5f, -0.15f),
             {.size = 30, .color = {255, 116, 67}, .fitWidth = vehicleInfoBg->width()}, 0, PopupTag::Vehicle);
    addPicture(vehicleInfoBg, itemPicture(_popupKind::Car, item), at(0.5f, 0.45f), 0, PopupTag::Vehicle)
        ->setScale(0.8f);
}

void hPopupManager::sellAll() {
    constexpr Vec2 kCoinsFrom{407, 830};
    constexpr int kCoinCount = 3;
    playEffect(Sound::Sell);
    // Lives until the end of the function, so it spans the save made inside takeUnlockedResources
    // and whatever the HUD does with the money.
    const hGameControl::SaveBatch batch(*hGameControl::getInstance());
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Coin, kCoinsFrom, takeUnlockedResources(), kCoinCount, true);
    refreshAfterSale();
}

// Nothing is sold yet. The callback looks the manager up when it runs instead of holding a pointer
// to this one from the time of the request.
void hPopupManager::requestSellAllVideo() {
    playEffect(Sound::Sell);
    hNetworkMessage::getInstance()->requestRewardedVideo([] { getInstance()->rewardCallback(); });
}

// The sale is worked out when the reward arrives, so the stock and locks of that moment count.
// Goods worth 250 bring 500 coins, and both the doubling and the addition stop at the int64_t
// maximum. One batch spans the two saves, of the emptied storage and of the coins.
void hPopupManager::rewardCallback() {
    hGameControl* game = hGameControl::getInstance();
    const hGameControl::SaveBatch batch(*game);
    game->coin = saturatingAdd(game->coin, saturatingMultiply(takeUnlockedResources(), kVideoSaleFactor));
    game->gameData_Save(_saveGameDataKind::Coin);
    port<HudPort>().resetPayPannel();
    refreshAfterSale();
}

// A sale leaves the vehicle as it was, so its picture is not redrawn. The list keeps its scroll
// position.
void hPopupManager::refreshAfterSale() {
    resetResourceInfo(false);
    reloadInPlace(_popupKind::ResourceSell);
}
