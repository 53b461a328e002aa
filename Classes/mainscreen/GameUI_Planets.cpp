// The planet button with its sliding list, the move to another planet, and the badges.
#include "mainscreen/GameUI.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/HudParts.h"
#include "shell/hSound.h"
#include "state/hEventManager.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"

using namespace engine;

namespace {

enum class PlanetZ { Picture = 0, Depth = 1, Badge = 1, LockNotice = 1 };

constexpr int kItemsPerRow = 4;
constexpr int kPointerLoops = 4;
constexpr double kFadeSeconds = 0.5;
constexpr const char* kItemPicture = "game/game_btn_planetbgsmall.webp";
constexpr const char* kCurrentItemPicture = "game/game_btn_planetbgsmall_check.webp";
constexpr const char* kBadgePicture = "game/game_img_badge.webp";
constexpr Place kBadgePlace = at(0.95f, 0.95f);

// Slots fill two rows of four from the left. Slot 5 lands in the second column of the lower row,
// at 0.245 of the width plus 40, and 0.26 of the height.
Place itemPlace(int slot) {
    return at(0.245f * static_cast<float>(slot % kItemsPerRow), slot < kItemsPerRow ? 0.73f : 0.26f).plus(40, 0);
}

std::string depthText(_planetKind planet) {
    return getReduceWord(hGameControl::getInstance()->getFloor(planet)) + "k";
}

// Safe to repeat at each refresh: the old picture and depth are taken off before new ones are
// added. A closed planet is greyed, sits a little lower and has no depth label, which
// updatePlanetPannel allows for.
void dressItem(MenuItem* item, _planetKind planet) {
    const hGameControl& game = *hGameControl::getInstance();
    const bool current = planet == game.nowPlanetKind;
    const bool open = game.isPlanetOpen(planet);
    setButtonPicture(item, current ? kCurrentItemPicture : kItemPicture);
    setButtonUsable(item, open);
    // Follows setButtonUsable to narrow it: the current planet looks usable but takes no tap, as
    // there is nowhere to move.
    item->setEnabled(open && !current);

    item->removeChildByTag(HudTag::PlanetPicture);
    item->removeChildByTag(HudTag::PlanetDepth);
    Sprite* picture =
        addPicture(item, planetPicture(planet), at(0.5f, open ? 0.6f : 0.5f), PlanetZ::Picture, HudTag::PlanetPicture);
    picture->setScale(0.23f);
    picture->setColor(open ? kWhite : kGrey);
    if (open)
        addDigits(item, Digits::Small, depthText(planet), at(0.5f, 0.21f), {.scale = 0.65f, .spacing = -2},
                  PlanetZ::Depth, HudTag::PlanetDepth);
}

void resetEventBadge(Node* item, _planetKind planet) {
    if (!hEventManager::getInstance()->isEventPlanet(planet))
        item->removeChildByTag(HudTag::PlanetBadge);
    else if (!item->hasChild(HudTag::PlanetBadge))
        addPicture(item, kBadgePicture, kBadgePlace, PlanetZ::Badge, HudTag::PlanetBadge)->setScale(0.6f);
}

void addLockNotice(Node* list) {
    // The notice is itself a button with the list's own code, so a tap on it closes the list.
    MenuItem* notice = makeButton("game/planet_lockpopup.webp", HudButton::PlanetList);
    addButton(list, notice, notice->size().at(0.515f, 0.534f), PlanetZ::LockNotice, HudTag::PlanetLockNotice);
    addLabel(notice, Text::QuestOpenPlanet, kCentre,
             {.size = 26,
              .box = {0.95f * notice->width(), 0},
              .align = Align::Centre,
              .verticalAlign = VerticalAlign::Centre});
}

// Points at the build button, where the way to the next planet starts.
void addBuildPointer(Node* hud) {
    Skeleton* pointer = addSkeleton(hud, kPointerSkeleton, {60, 60}, MainZ::PlanetPointer, MainTag::PlanetPointer);
    pointer->setSkin("circle");
    pointer->setAnimation("point", true);
    // The pointer counts its finished loops in its own user data and leaves after the fourth. Its
    // tag lets setPlanetPannel remove it sooner if the list is closed.
    pointer->setCompleteListener([pointer] {
        pointer->setUserData(pointer->userData() + 1);
        if (pointer->userData() >= kPointerLoops)
            pointer->removeFromParent();
    });
}

} // namespace

void GameUI::buildPlanetPannel() {
    planetButtonPanel = addButton(this, "game/game_btn_planetbg.webp", HudButton::PlanetList,
                                  at(kLeftColumn, 0.84f).plus(0, -15), MainZ::PlanetButton);
    // Left empty here; resetPlanetPannel gives it the current planet's picture.
    addAt(planetButtonPanel, make<Sprite>(), kCentre, PlanetZ::Picture, HudTag::CurrentPlanetPicture)->setScale(0.32f);

    planetPanel = addSlidingPanel(planetButtonPanel, "game/game_img_planet_popup.webp", kAnchorLeft, at(1, 0));
    // Starts folded, so togglePlanetPannel takes it for closed.
    planetPanel->setScaleX(0.01f);
    // An item's index is its slot, not its planet. Each loop over planetItems has to translate it
    // through kPlanetOrder in the same way.
    for (int slot = 0; slot < kPlanetCount; ++slot)
        planetItems[slot] = addButton(planetPanel, kItemPicture, planetButtonCode(kPlanetOrder[slot]), itemPlace(slot));
    // Needs the panel and all the items, so it comes last.
    resetPlanetPannel();
}

void GameUI::setPlanetPannel(bool open) {
    if (!planetPanel)
        buildPlanetPannel();
    planetPanel->stopAllActions();
    if (!open) {
        // The lock notice and the pointer stay until the list has slid shut. If it is reopened
        // before that, stopAllActions above cancels their removal, and the check for
        // PlanetLockNotice below avoids adding them twice.
        planetPanel->runAction(act::sequence(act::scaleTo(kSlideSeconds, 0, 1), act::call([this] {
                                                 planetPanel->removeChildByTag(HudTag::PlanetLockNotice);
                                                 removeChildByTag(MainTag::PlanetPointer);
                                             })));
        planetButtonPanel->removeChildByTag(HudTag::PlanetBackdrop);
        return;
    }
    const bool secondPlanetOpen = hGameControl::getInstance()->isPlanetOpen(planetAfter(kStartPlanet));
    // While the second planet is closed, the notice covers the list and the pointer shows where to
    // go instead.
    if (!secondPlanetOpen && !planetPanel->hasChild(HudTag::PlanetLockNotice)) {
        addLockNotice(planetPanel);
        addBuildPointer(this);
    }
    planetPanel->runAction(act::scaleTo(kSlideSeconds, 1.05f));
    showBackdrop(planetButtonPanel, HudTag::PlanetBackdrop);
}

void GameUI::togglePlanetPannel() {
    // A tap during the slide is ignored, since the scale read below would be somewhere between
    // open and closed.
    if (planetPanel->hasActions())
        return;
    const bool open = planetPanel->scale().x < 1;
    setPlanetPannel(open);
    // The quest panel makes way for the open list. It returns on closing only while the quest is
    // to open the second planet.
    if (open)
        setMainQuestPannel(false, false);
    else if (hGameControl::getInstance()->isQuestStep(_questKind::OpenSecondPlanet))
        setMainQuestPannel(true, false);
}

void GameUI::resetPlanetPannel() {
    const hGameControl& game = *hGameControl::getInstance();
    planetButtonPanel->getChildByTag<Sprite>(HudTag::CurrentPlanetPicture)
        ->setPicture(planetPicture(game.nowPlanetKind));
    for (int slot = 0; slot < kPlanetCount; ++slot)
        dressItem(planetItems[slot], kPlanetOrder[slot]);
    // The list may be open at the moment the second planet is reached.
    if (game.isPlanetOpen(planetAfter(kStartPlanet)))
        planetPanel->removeChildByTag(HudTag::PlanetLockNotice);
}

// A light refresh that changes the figures alone; resetPlanetPannel is the one that also redraws
// pictures and states.
void GameUI::updatePlanetPannel() {
    for (int slot = 0; slot < kPlanetCount; ++slot) {
        // Stops at the first planet without a floor, counting on the slots being opened in order.
        if (hGameControl::getInstance()->getFloor(kPlanetOrder[slot]) < 1)
            break;
        // An item has no depth label until dressItem has seen its planet open.
        if (auto* depth = planetItems[slot]->getChildByTag<MYLabelPerChar>(HudTag::PlanetDepth))
            depth->setString(depthText(kPlanetOrder[slot]));
    }
}

void GameUI::fadeToPlanet(_planetKind planet) {
    const hGameControl& game = *hGameControl::getInstance();
    // The curtain's tag serves as the lock: a second tap during the fade finds it and does
    // nothing.
    if (hasChild(MainTag::PlanetFade) || !game.isPlanetOpen(planet))
        return;
    MenuItem* curtain = addDimmer(this, kOpaque, MainZ::PlanetFade, MainTag::PlanetFade);
    // Undoes the screen's own scaling so that the curtain covers it all: a scale of 1.25 is met
    // with 0.8.
    curtain->setScale(Vec2{1 / game.screenScale.x, 1 / game.screenScale.y});
    curtain->setOpacity(0);
    // The planet changes at the moment the curtain is fully dark, which hides the reload. Removing
    // the curtain at the end allows the next move.
    curtain->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::call([this, planet] { planetMoveMent(planet); }),
                                     act::fadeOut(kFadeSeconds),
                                     act::call([this] { removeChildByTag(MainTag::PlanetFade); })));
}

void GameUI::planetMoveMent(_planetKind planet) {
    // Remembered now, because the panel is gone by the time the music is chosen.
    const bool leavesVein = hasChild(MainTag::VeinPanel);
    if (leavesVein)
        removeVein(kCurrentPlanet, false);
    hGameControl::getInstance()->nowPlanetKind = planet;
    // Reads the new planet, so the assignment comes first.
    reloadInfo();
    // The disturbance music stays behind with its planet, unless this one has a disturbance too.
    if (leavesVein)
        startPlanetMusic();
    checkDepth();
    resetSpeedX2Time();
}

// Goes through the list's items, so the planet panel must have been built before the first call.
void GameUI::checkMissionUI() {
    resetMissionBadge();
    for (int slot = 0; slot < kPlanetCount; ++slot)
        resetEventBadge(planetItems[slot], kPlanetOrder[slot]);
    resetManagerPannel();
}

void GameUI::resetMissionBadge() {
    MenuItem* button = missionButton;
    const int waiting = hMissionManager::getInstance()->getMissionReward();
    // With nothing to collect, the count label goes too, and with it the number it remembers.
    if (waiting == 0) {
        button->removeChildByTag(HudTag::MissionBadge);
        button->removeChildByTag(HudTag::MissionCount);
        return;
    }
    // Asked at every refresh, since another lesson or the mini-game may have been in the way.
    if (button->hasChild(HudTag::Lock) && !hasChild(MainTag::Title))
        checkToturial(_tutorialKind::Missions, false);
    if (!button->hasChild(HudTag::MissionBadge)) {
        addPicture(button, kBadgePicture, kBadgePlace, PlanetZ::Picture, HudTag::MissionBadge);
        addLabel(button, "", kBadgePlace, {.size = 14}, PlanetZ::Picture, HudTag::MissionCount);
    }
    auto* count = button->getChildByTag<Label>(HudTag::MissionCount);
    // The label keeps the number it shows in its user data. Going from 2 to 3 plays the sound and
    // changes the text, while a refresh that finds 3 again stays silent.
    if (count->userData() != waiting) {
        playEffect(Sound::MissionReady);
        count->setText(std::to_string(waiting));
        count->setUserData(waiting);
    }
}
