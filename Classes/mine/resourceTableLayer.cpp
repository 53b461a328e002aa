/*
 * Lists the stored resources with their amounts and shows how full the storage is. A timer runs
 * checkResource ten times a second: it refreshes the rows, works out the load and passes it to
 * showLoad. When the load crosses the limit, setStorageState changes the mining flag and has the
 * car and the shown floors follow. The table asks the layer for its rows, which are built on
 * demand and then kept. Tapping the panel or a row leads to the sale popup.
 */
#include "mine/resourceTableLayer.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "mine/MineParts.h"
#include "popups/hPopupManager.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr Size kRowSize{220, 30};
constexpr int kContentZ = 1;
constexpr double kCheckSeconds = 0.1;
constexpr double kFullPercent = 100;

// Amounts beyond the range of int64_t are held at its limit instead of wrapping round.
int64_t wholeUnitsOf(_resourceKind resource) {
    return saturate<int64_t>(hGameControl::getInstance()->getResourceNum(resource));
}

double loadPercent() {
    int64_t total = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        total = saturatingAdd(total, wholeUnitsOf(resource));
    // A capacity of 0 is raised to 1 to avoid a division by zero. With 150 units stored and room
    // for 200 the result is 75; an overfull storage gives more than 100.
    const int64_t capacity = std::max<int64_t>(hGameControl::getInstance()->gettotalLoadage(), 1);
    return static_cast<double>(total) / static_cast<double>(capacity) * kFullPercent;
}

// Called on a change of state and not on every check, so the car and the floors are not reset ten
// times a second.
void setStorageState(bool hasRoom) {
    hGameControl::getInstance()->isMining = hasRoom;
    port<SurfacePort>().resetCar(false);
    if (!hasRoom)
        port<HudPort>().checkToturial(_tutorialKind::Car, false);
    // The floors belong to the main scene, so it is asked for only if it exists.
    if (GravensoleGame::isInstance())
        GravensoleGame::getInstance()->resetShownFloors();
}

// The callback is static and captures nothing, so the same button serves the panel and the rows.
MenuItem* makeResourceButton(const std::string& picture) {
    return make<MenuItem>(makePicture(picture), nullptr, [](MenuItem*) { resourceTableLayer::resourceCallback(); });
}

} // namespace

// One row of the list.
class resourceInfoPannel : public Node {
public:
    static resourceInfoPannel* createwithKind(_resourceKind kind) {
        auto* row = make<resourceInfoPannel>();
        row->initwithKind(kind);
        return row;
    }

    void initwithKind(_resourceKind kind) {
        resourceKind = kind;
        // This must be the amount that the label starts with, because update_Num rewrites the
        // label only when the amount differs from it.
        shownAmount = wholeUnitsOf(kind);
        MenuItem* row = makeResourceButton("game/game_img_resourceinfobg.webp");
        addScrollButton(this, row, row->size().centre());
        addPicture(row, mineralPicture(kind), at(0.12f, 0.5f))->setScale(0.35f);
        amountLabel = addDigits(row, Digits::Small, getReduceWord(shownAmount), at(0.9f, 0.45f),
                                {.scale = 0.82f, .anchor = kAnchorRight});
    }

    void update_Num() {
        const int64_t amount = wholeUnitsOf(resourceKind);
        // The new amount is stored and compared with the old in one step; an unchanged amount
        // costs no new text.
        if (std::exchange(shownAmount, amount) != amount)
            amountLabel->setString(getReduceWord(amount));
    }

private:
    _resourceKind resourceKind = kNoResource;
    int64_t shownAmount = 0;
    Weak<MYLabelPerChar> amountLabel;
};

bool resourceTableLayer::init() {
    MenuItem* panel = addButton(this, makeResourceButton("game/game_img_resourcebg.webp"), kCentre);
    // The percentage and the full sign share one place, and showLoad makes just one of them
    // visible.
    const Place loadPlace = at(0.62f, 0.89f);
    percentLabel = addDigits(panel, Digits::Small, "0", loadPlace, {.scale = 0.95f}, kContentZ);
    maxSprite = addPicture(panel, "game/resource_txt_max.webp", loadPlace);
    // The load is shown at once, without waiting for the timer's first check.
    showLoad(loadPercent());

    const Size viewSize{0.955f * panel->width(), 0.8f * panel->height()};
    tableView = addAt(panel, make<TableView>(*this, viewSize), {5, 5}, kContentZ);
    tableView->reloadData();
    schedule("checkResource", kCheckSeconds, [this] { checkResource(); });
    return true;
}

int resourceTableLayer::numberOfCellsInTableView(TableView*) {
    return kResourceCount;
}

Size resourceTableLayer::tableCellSizeForIndex(TableView*, int) {
    return kRowSize;
}

Node* resourceTableLayer::tableCellAtIndex(TableView*, int index) {
    // The index is also the resource kind. The array holds on to the row, so checkResource can
    // keep it up to date even when the table does not show it.
    if (!rows[index])
        rows[index] = resourceInfoPannel::createwithKind(index);
    return rows[index];
}

void resourceTableLayer::resourceCallback() {
    hPopupManager::getInstance()->setPopupLayer(_popupKind::ResourceSell, true);
    // During the car lesson, opening the popup also counts as a press on the highlighted button,
    // so the lesson can go on.
    GravensoleGame* main = GravensoleGame::getInstance();
    if (main->tutorialTouchItem && hGameControl::getInstance()->nowTutorialKind == _tutorialKind::Car)
        main->pressButton(HudButton::TutorialFocus);
}

void resourceTableLayer::checkResource() {
    if (!hGameControl::getInstance()->isPlayGame())
        return;
    for (resourceInfoPannel* row : rows)
        if (row)
            row->update_Num();

    const double percent = loadPercent();
    // The fresh load is compared with the state the game holds now, so nothing happens until the
    // two disagree.
    if (const bool hasRoom = percent <= kFullPercent; hasRoom != storageHasRoom())
        setStorageState(hasRoom);
    showLoad(percent);
}

void resourceTableLayer::showLoad(double percent) {
    const bool full = percent >= kFullPercent;
    maxSprite->setVisible(full);
    percentLabel->setVisible(!full);
    if (!full)
        percentLabel->setString(fmt::format("{:.1f}%", percent));
}
