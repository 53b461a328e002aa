// Nine hours of a player who keeps selling, buying, scrolling and travelling, in long frames of which few are drawn.
// The first hour fills the caches; the growth is that of the eight after it.
#include "engine/scene/Director.h"
#include "popups/popupSlotImg.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measurements.h"
#include "tools/drive/ScreenNodes.h"

#include <fmt/core.h>
#include <malloc.h>

namespace {

constexpr int kMeasuredHours = 8;
constexpr double kLongFrameSeconds = 0.1;
constexpr int kFramesPerTurn = 200;

void tap(const ButtonQuery& query) {
    if (const auto button = reachableButton(query)) {
        engine::director().touchBegan(button->rect.centre());
        engine::director().touchEnded(button->rect.centre());
    }
}

void visitPopup(int visit) {
    const auto kind = static_cast<_popupKind>(toInt(_popupKind::Mission) + visit % toInt(_popupKind::Purification));
    popups().setPopupLayer(kind, true);
    for (const SlotCode code : {SlotCode::LevelUp, SlotCode::Train, SlotCode::Buy})
        tap(code);
}

void sellAll() {
    popups().setPopupLayer(_popupKind::ResourceSell, true);
    popups().pressButton(PopupButton::SellAll);
}

void breakFloor() {
    mine().setScrollLast();
    state().deepInfo[state().nowPlanetKind].hp = 0;
}

// Without what the allocator keeps of freed blocks, which comes and goes with the last few turns.
double heldMb() {
    ::malloc_trim(0);
    return residentMb();
}

// Everything has had its turn within the first hour.
void takeTurn(int turn) {
    enum class Turn { Popup, Sale, Surface, Box, Floor, Journey, Count };
    const int cycle = turn / toInt(Turn::Count);
    mine().removeChildByTag(MainTag::BoxPresentation);
    popups().closeAllPopup();
    switch (static_cast<Turn>(turn % toInt(Turn::Count))) {
    case Turn::Popup:
        return visitPopup(cycle);
    case Turn::Sale:
        return sellAll();
    case Turn::Surface:
        return mine().setScrollFirst();
    case Turn::Box:
        return mine().pressButton(HudButton::BuyNormalBox);
    case Turn::Floor:
        return breakFloor();
    default:
        return mine().pressButton(planetButtonCode(cycle % kPlanetCount));
    }
}

} // namespace

Figures measureGrowth(const std::string& directory, const Effort& effort) {
    BenchGame game(directory);
    game.reachMine();
    const int turnsPerHour = static_cast<int>(effort.hourSeconds / (kFramesPerTurn * kLongFrameSeconds));
    double afterFirstHour = 0;
    for (int turn = 0; turn < (1 + kMeasuredHours) * turnsPerHour; ++turn) {
        if (turn == turnsPerHour)
            afterFirstHour = heldMb();
        takeTurn(turn);
        game.draw();
        for (int frame = 0; frame < kFramesPerTurn; ++frame)
            game.update(kLongFrameSeconds);
    }
    expect(state().isPlayGame(), "the mine to be running still");
    const double atEnd = heldMb();
    fmt::print(stderr, "# resident {:.1f} MB after the first hour, {:.1f} MB at the end\n", afterFirstHour, atEnd);
    return {{"growth_mb", atEnd - afterFirstHour}};
}
