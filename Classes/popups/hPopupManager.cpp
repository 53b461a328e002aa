/*
 * Keeps the open popups as a stack of kinds and turns requests to open or close into changes of
 * that stack and of what is on screen. setPopupLayer hands a request to openPopup or closePopup
 * and then calls onStackChanged, which derives the frames' z order, the key counter and the mine's
 * touch state from the stack. Where a popup keeps its frame, how it is shown and which tab it had
 * last come from its PopupFamily, through pointers to members. A kind must be on the stack before
 * its content is built. Closing hides a frame and keeps it for the next opening.
 */
#include "popups/hPopupManager.h"

#include "engine/core/Instance.h"
#include "mine/GravensoleGame.h"
#include "popups/PopupFamily.h"
#include "services/PopupGDPRLayer.h"
#include "shell/hSound.h"
#include "state/hMissionManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

constexpr auto instance = instanceOf<hPopupManager>;

// Switches on the first kind of the family, so that its tabs share a sound; a kind without a
// family stands for itself. Only the bonus family looks at the tab again, to tell boxes from
// cards. An empty result means that the popup opens silently.
std::optional<Sound> openingSound(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    switch (family ? family->first : kind) {
    case _popupKind::Mission:
        return Sound::MissionsOpen;
    case _popupKind::DrillHead:
        return Sound::DrillOpen;
    case _popupKind::Unit:
        return Sound::UnitsOpen;
    case _popupKind::ShopGold:
        return Sound::ShopOpen;
    case _popupKind::ResourceSell:
        return Sound::ResourcesOpen;
    case _popupKind::Manager:
        return Sound::ManagersOpen;
    case _popupKind::BonusBox:
        return kind == _popupKind::BonusBox ? Sound::BonusBoxesOpen : Sound::BonusCardsOpen;
    case _popupKind::SpaceBuild:
        return Sound::BuildingsOpen;
    case _popupKind::AdvanceLab:
        return Sound::LaboratoryOpen;
    case _popupKind::Purification:
        return Sound::RefineryOpen;
    default:
        return std::nullopt;
    }
}

// The null test comes first because two kinds without a family would otherwise compare equal, null
// with null.
bool shareFrame(_popupKind a, _popupKind b) {
    return a == b || (familyOf(a) && familyOf(a) == familyOf(b));
}

// The package tab stands apart: asking for it always opens it, whichever tab the shop showed last.
bool isPlainTab(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    return family && family->lastTab && kind != _popupKind::ShopPackage;
}

} // namespace

hPopupManager* hPopupManager::getInstance() {
    if (!instance()) {
        // The port is attached as soon as the manager exists, so callers that know only PopupPort
        // reach this same object.
        instance() = makeRef<hPopupManager>();
        attachPort<PopupPort>(instance());
    }
    return instance();
}

bool hPopupManager::isInstance() {
    return instance() != nullptr;
}

void hPopupManager::destroyInstance() {
    if (!instance())
        return;
    // Detached while the object is still alive. Dropping the reference comes last, since the two
    // calls before it still use the instance.
    detachPort<PopupPort>(instance());
    instance()->removeFromParent();
    instance() = nullptr;
}

// When the back key closes only a dialog, the stack has not changed, so the function returns
// without onStackChanged. Closing the shop also refreshes the prices beneath it, since rubies may
// have been bought there.
void hPopupManager::setPopupLayer(_popupKind kind, bool open, CloseMode mode) {
    if (open) {
        openPopup(kind);
    } else {
        // The shop lies above any dialog, so the back key takes it first.
        if (mode == CloseMode::BackKey && !isShop(kind) && closeDialog())
            return;
        closePopup(kind);
        if (isShop(kind))
            refreshPricesUnderShop();
    }
    onStackChanged();
}

void hPopupManager::lastOpenViewTable(_popupKind kind, bool open) {
    // isPlainTab vouches for both the family and its lastTab, so neither pointer is checked again.
    // When closing, the kind is passed on as it is, because closePopup matches by frame and not by
    // tab.
    setPopupLayer(open && isPlainTab(kind) ? this->*familyOf(kind)->lastTab : kind, open);
}

bool hPopupManager::removeLayer() {
    if (popupStack.empty())
        return false;
    setPopupLayer(popupStack.back(), false);
    return true;
}

void hPopupManager::closeAllPopup() {
    // Each pass removes one entry, because the top kind always matches itself, so the loop ends.
    // onStackChanged then runs once for the whole lot.
    while (!popupStack.empty())
        closePopup(popupStack.back());
    onStackChanged();
    if (GravensoleGame::isInstance())
        GravensoleGame::getInstance()->removeChildByTag(MainTag::HelpNotice);
}

// With three popups open, kTopPopup becomes index 2. With none it becomes -1, which fails the
// range test and gives None, as does any index out of range.
_popupKind hPopupManager::getNowPopup(int index) const {
    if (index == kTopPopup)
        index = static_cast<int>(popupStack.size()) - 1;
    return index >= 0 && index < std::ssize(popupStack) ? popupStack[index] : _popupKind::None;
}

bool hPopupManager::isPopupLayer(_popupKind kind) const {
    return std::ranges::find(popupStack, kind) != popupStack.end();
}

// Bonus tabs and the package tab match only themselves. Testing just the first kind for the bonus
// family is enough, because shareFrame has already put both in one family.
bool hPopupManager::isSamePopup(_popupKind a, _popupKind b) {
    return a == b || (shareFrame(a, b) && isPlainTab(a) && isPlainTab(b) && !isBonusPopup(a));
}

void hPopupManager::openPopup(_popupKind kind) {
    makeRoomFor(kind);
    // Pushed before the content is shown, because setBGImg builds its frame for the top of the
    // stack.
    popupStack.push_back(kind);
    if (const auto sound = openingSound(kind))
        playEffect(*sound);
    if (kind == _popupKind::Privacy)
        showPrivacyOptions();
    else
        showContent(kind);
}

// Only the oldest popup gives way: with [drill, shop] open, opening the unit popup closes the
// drill and leaves [shop, unit]. The shop itself closes nothing but an earlier entry of its own
// frame.
void hPopupManager::makeRoomFor(_popupKind kind) {
    if (!isShop(kind) && !popupStack.empty())
        closePopup(popupStack.front());
    // A frame shows one kind at a time. An older entry would outlast it on the stack and keep the mine deaf.
    if (std::ranges::any_of(popupStack, [kind](_popupKind open) { return shareFrame(open, kind); }))
        closePopup(kind);
}

void hPopupManager::closePopup(_popupKind kind) {
    // A shop opened over a card's dialog, for the rubies that it lacked, gives the dialog back when it closes.
    if (!isShop(kind)) {
        removeChildrenByTag(PopupTag::CardDialog);
        removeChildrenByTag(PopupTag::TradeDialog);
    }
    if (kind == _popupKind::Privacy)
        removeChildrenByTag(PopupTag::PrivacyLayer);

    // Matches by frame, so a popup closes even when the stack holds another of its tabs than the
    // one named.
    const auto entry = std::ranges::find_if(popupStack, [kind](_popupKind open) { return shareFrame(open, kind); });
    if (entry != popupStack.end()) {
        *entry = popupStack.back();
        popupStack.pop_back();
    }

    const PopupFamily* family = familyOf(kind);
    // The frame is null for a kind without a family and for a popup that was never built; there is
    // then nothing to hide.
    if (Node* frame = family ? (this->*family->frame).get() : nullptr) {
        frame->setVisible(false);
        if (frame->hasChild(PopupTag::Deficient))
            removeDeficientPopup();
    }
}

// The missing-resource popup on the top frame goes first. Otherwise the card dialog is removed,
// and the result tells setPopupLayer whether the back key has been used up.
bool hPopupManager::closeDialog() {
    const Node* frame = getNowBg();
    if (!frame || !frame->hasChild(PopupTag::Deficient))
        return removeChildByTag(PopupTag::CardDialog);
    closeDeficientPopup();
    return true;
}

void hPopupManager::showContent(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    if (!family)
        return;
    // The key counter must exist before onStackChanged decides whether it is visible.
    if (isShop(kind) || isBonusPopup(kind))
        resetKeyPannel();
    (this->*family->showFrame)();
    // From here on the frame exists, which the title, the tabs and the tables rely on.
    UpdatePopupTitle(kind);
    if (family->lastTab) {
        setViewTable(kind);
        setTabBtnChange(kind);
    } else {
        // A family without a remembered tab shows the tables of all its kinds at once, walking
        // from the first kind until the family no longer contains the next.
        for (_popupKind shown = family->first; family->contains(shown); shown = nextKind(shown))
            setViewTable(shown);
    }
    if (isBonusPopup(kind))
        showBonusPanels(kind);
}

void hPopupManager::showPrivacyOptions() {
    auto* layer = makeAndInit<PopupGDPRLayer>();
    // The layer's own end goes through setPopupLayer, so that its entry leaves the stack too and
    // the mine takes touches again if nothing else is open.
    layer->onGone = [this] { setPopupLayer(_popupKind::Privacy, false); };
    addChild(layer, 0, PopupTag::PrivacyLayer);
}

void hPopupManager::checkMissionSoon(Mission mission, int64_t figure) {
    // Some frames on, so that the first has been drawn.
    constexpr double kShownSeconds = 0.1;
    // The mission's number is part of the key, which keeps the checks of different panels apart.
    // The figure is captured by value, so the check uses what the panel showed when it was
    // scheduled.
    scheduleOnce(fmt::format("mission {}", toInt(mission)), kShownSeconds,
                 [mission, figure] { hMissionManager::getInstance()->isMissionClear(mission, figure); });
}

// Each entry takes up one z step, even one that sets no z: with [drill, shop] the drill gets
// FirstFrame and the shop FirstFrame + 1.
void hPopupManager::onStackChanged() {
    int z = toInt(PopupZ::FirstFrame);
    for (const _popupKind kind : popupStack) {
        // The bonus frame stays at the bottom, under its dialogs: it is always the oldest open popup.
        if (const PopupFamily* family = familyOf(kind); family && !isBonusPopup(kind))
            (this->*family->frame)->setZOrder(z);
        ++z;
    }
    if (keyPanel)
        keyPanel->setVisible(showsKeys());

    if (!GravensoleGame::isInstance())
        return;
    GravensoleGame* scene = GravensoleGame::getInstance();
    // The mine's floors can be scrolled and tapped only while no popup is open; the bottom panel
    // is made transparent for the same time.
    if (scene->floorTable)
        scene->floorTable->setTouchEnabled(popupStack.empty());
    if (scene->bottomPanel)
        scene->bottomPanel->setOpacity(popupStack.empty() ? kOpaque : 0);
}

bool hPopupManager::showsKeys() const {
    return std::ranges::any_of(popupStack, [](_popupKind kind) { return isShop(kind) || isBonusPopup(kind); });
}

void hPopupManager::refreshPricesUnderShop() {
    // Walks through all kinds and not just the stack. Tables that are unbuilt or not shown are
    // passed over, and the rest keep their scroll position.
    for (int kind = 0; kind < kPopupKindCount; ++kind)
        if (TableView* table = getTable(static_cast<_popupKind>(kind)); table && table->isShown())
            table->reloadKeepingOffset();
    resetBonusButton(false);
    showDeficientRubies();
}
