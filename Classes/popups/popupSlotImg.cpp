/*
 * Makes the rows of popup lists, tracks those on stage and rebuilds them when the state changes.
 * The factory picks a subclass by kind, and initSlotImg draws the background and has the subclass
 * fill it; redraw takes the same path again on a living row. A row inside a table is renewed
 * through that table, a row standing alone in place. Presses enter through ButtonCallback, which
 * wraps the subclass's action in a guard and a save batch.
 */
#include "popups/popupSlotImg.h"

#include "popups/Price.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"

using namespace engine;

namespace {

using Kind = _popupKind;

// The rows on stage, so that a change that no list hears of still reaches a row that a lesson shows alone.
std::vector<Weak<popupSlotImg>>& rowsOnStage() {
    static std::vector<Weak<popupSlotImg>> rows;
    return rows;
}

popupSlotImg* makeRow(Kind kind) {
    switch (kind) {
    case Kind::Mission:
        return makeMissionRow();
    case Kind::Unit:
        return makeMinerRow();
    case Kind::ShopGold:
        return makeGoldPackRow();
    case Kind::ShopRuby:
        return makeRubyPackRow();
    case Kind::ResourceSell:
        return makeSellRow();
    case Kind::ResourceBuy:
        return makeBuyRow();
    case Kind::Car:
        return makeVehicleRow();
    case Kind::Manager:
        return makeManagerRow();
    case Kind::BonusBox:
        return makeExchangeRow();
    case Kind::SpaceBuild:
        return makeSpaceRow();
    case Kind::HeadquarterBuild:
        return makeBuildingRow();
    case Kind::AdvanceLab:
        return makeLabRow();
    case Kind::Purification:
        return makeRefineryRow();
    case Kind::TextList:
        return makeTextRow();
    default:
        // The part kinds share one maker. An unknown kind gives null, which createSlotImg hands on
        // to its caller.
        return isPart(kind) ? makePartRow() : nullptr;
    }
}

} // namespace

popupSlotImg* popupSlotImg::createSlotImg(_popupKind kind, int index, int slotValue) {
    popupSlotImg* row = makeRow(kind);
    return row && row->initSlotImg(kind, index, slotValue) ? row : nullptr;
}

bool popupSlotImg::initSlotImg(_popupKind rowKind, int rowIndex, int value) {
    kind = rowKind;
    index = rowIndex;
    slotValue = value;
    const bool inShop = kind == Kind::ShopGold || kind == Kind::ShopRuby;
    // Made and measured before build(), which places its contents on this background.
    slotBg = addChild(makePicture(inShop ? kRowPictures.shopSlot : kRowPictures.listSlot));
    setSize(slotBg->size());
    return build();
}

void popupSlotImg::onEnter() {
    rowsOnStage().emplace_back(this);
    if (scheduled_)
        gameState().addScheduleSlot(this);
}

void popupSlotImg::onExit() {
    // Also sweeps out references to rows that no longer exist.
    std::erase_if(rowsOnStage(), [this](const Weak<popupSlotImg>& row) { return !row || row.get() == this; });
    // A row may leave the stage after the game state has gone, and there is then no list to leave.
    if (scheduled_ && hGameControl::isInstance())
        gameState().removeScheduleSlot(this);
}

void popupSlotImg::redrawRows(_popupKind kind) {
    // A redraw may take rows off the stage, and a lesson's listener put others on.
    for (const Weak<popupSlotImg>& row : std::vector(rowsOnStage()))
        if (row && row->kind == kind && row->isRunning())
            row->redraw();
}

void popupSlotImg::redraw() {
    const CallGuard guard(*this);
    // Remembers the old registration before the flag is cleared, since build() sets the flag again
    // only if the new phase needs the seconds. The two are compared below, so a row whose
    // countdown ended is taken off the schedule.
    const bool wasListed = scheduled_ && isRunning();
    scheduled_ = false;
    slotBg->removeFromParent();
    mainButton = nullptr;
    initSlotImg(kind, index, slotValue);
    // A row off stage is not registered here; onEnter does that when it enters.
    if (!isRunning())
        return;
    if (scheduled_)
        gameState().addScheduleSlot(this);
    else if (wasListed)
        gameState().removeScheduleSlot(this);
}

void popupSlotImg::redrawOutdated() {
    // An open table of this kind doesn't prove that the row is in it, as a lesson may show one
    // alone. Hence the search through the ancestors, which never matches when there is no table.
    const TableView* table = hPopupManager::getInstance()->getTable(kind);
    for (const Node* up = parent(); up; up = up->parent())
        if (up == table)
            return reloadTable(false);
    redraw();
}

void popupSlotImg::ButtonCallback(Node* sender) {
    const CallGuard guard(*this); // most actions rebuild the list
    const hGameControl::SaveBatch batch(gameState());
    onButton(sender->userData<SlotCode>(), sender);
    port<HudPort>().resetPayPannel();
}

void popupSlotImg::reloadTable(bool moveToOffset) {
    hPopupManager* manager = hPopupManager::getInstance();
    TableView* table = manager->getTable(kind);
    if (!table)
        return;
    table->reloadKeepingOffset();
    if (moveToOffset)
        table->scrollTo(manager->getOffset(kind));
}

void popupSlotImg::reportToLesson() {
    // Works on a copy, because the listener may remove the row and with it the stored function
    // that is running.
    if (const auto listener = completeListener; listener && tutorialMode)
        listener();
}

bool popupSlotImg::mayPay(Price price) const {
    return tutorialMode || affordOrOpenShop(price);
}

bool popupSlotImg::payToSound(Price price, Sound sound, Refusal refusal, PriceSaving saving) const {
    // Sounded before mayPay, which opens the shop for a player who is short. A lesson's row never
    // complains.
    if (refusal == Refusal::Complain && !tutorialMode && !canAfford(price))
        playEffect(Sound::NotEnoughMoney);
    if (!mayPay(price))
        return false;
    playEffect(sound);
    takePrice(price, saving);
    return true;
}
