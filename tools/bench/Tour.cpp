// A walk through every screen of a process that has shown none of them yet, so that nothing is cached.
#include "engine/scene/Director.h"
#include "popups/NoticeLayer.h"
#include "popups/popupSlotImg.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measurements.h"
#include "tools/drive/ScreenNodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

using engine::director;

namespace {

constexpr double kGlanceSeconds = 0.5;
constexpr double kPresentationSeconds = 4;

void pressBack() {
    director().keyReleased(engine::Key::Back);
}

class Tour {
public:
    explicit Tour(const std::string& directory) : game_(directory) {}

    Figures walk() {
        game_.reachMine();
        keepMineSteady();
        for (int kind = toInt(_popupKind::Mission); kind <= toInt(_popupKind::Purification); ++kind)
            visitPopup(static_cast<_popupKind>(kind));
        visitPanels();
        breakFloor();
        holdLevelUp();
        step("full-save", [] { state().gameData_Save(_saveGameDataKind::Full); });
        visitOtherScreens();
        figures_["peak_mb"] = peakResidentMb();
        return figures_;
    }

private:
    // Input is handled within a frame, so the action counts towards the first update after it.
    void step(const std::string& name, const std::function<void()>& action, double seconds = kGlanceSeconds) {
        double& slowestUpdate = figures_[std::string(kUpdatePrefix) + name];
        double& slowestDrawing = figures_[std::string(kDrawingPrefix) + name];
        double pending = millisecondsOf(action);
        for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
            slowestUpdate =
                std::max(slowestUpdate, std::exchange(pending, 0) + millisecondsOf([&] { game_.update(); }));
            if (frame % kFramesPerDrawing == 0)
                slowestDrawing = std::max(slowestDrawing, millisecondsOf([&] { game_.draw(); }));
        }
    }

    // For what only has to be seen, not timed.
    void look(double seconds = kGlanceSeconds) {
        for (int glance = 0; glance * kGlanceSeconds < seconds; ++glance) {
            game_.runUndrawn(kGlanceSeconds);
            game_.draw();
        }
    }

    void visitPopup(_popupKind kind) {
        step(fmt::format("popup-{}", toInt(kind)), [kind] { popups().setPopupLayer(kind, true); });
        expect(popups().getNowPopup() == kind, fmt::format("popup {} to open", toInt(kind)));
        if (engine::TableView* table = popups().getTable(kind)) {
            const double pageCount = std::ceil((table->height() - table->topOffset()) / table->height());
            for (int page = 0; page < static_cast<int>(pageCount); ++page) {
                table->setContentOffset(table->topOffset() + page * table->height());
                game_.draw();
            }
        }
        popups().closeAllPopup();
    }

    void visitPanel(const std::string& name, MainTag tag, const std::function<void()>& open,
                    double seconds = kGlanceSeconds) {
        step(name, open, seconds);
        expect(mine().removeChildByTag(tag), name + " to open");
    }

    void visitPanels() {
        for (const HudButton button : {HudButton::PlanetList, HudButton::News, HudButton::MainQuest}) {
            step(fmt::format("panel-{}", toInt(button)), [button] { mine().pressButton(button); });
            mine().pressButton(button);
        }
        visitPanel("quit", MainTag::QuitDialog, pressBack);
        visitPanel("guide", MainTag::HelpNotice, [] { popups().pressButton(PopupButton::Guide); });
        visitPanel("resource-info", MainTag::ResourceInfo, [] { popups().pressButton(PopupButton::ResourceInfo); });
        visitPanel("box-odds", MainTag::BoxPresentation, [] { popups().pressButton(PopupButton::BoxOdds); });
        visitPanel(
            "boxes", MainTag::BoxPresentation, [] { mine().pressButton(HudButton::BuyRoyalBoxes); },
            kPresentationSeconds);
        step(
            "mini-game", [] { mine().setMiniGameVision(true); }, kPresentationSeconds);
        mine().setMiniGameVision(false);
    }

    void breakFloor() {
        const int64_t before = state().getFloor();
        mine().setScrollLast();
        look();
        step(
            "floor-break", [] { state().deepInfo[state().nowPlanetKind].hp = 0; }, 1);
        expect(state().getFloor() > before, "the floor to break");
        keepMineSteady();
    }

    void holdLevelUp() {
        popups().setPopupLayer(_popupKind::Equip, true);
        look();
        const int before = state().getNowLv(_popupKind::Equip);
        const auto button = reachableButton(SlotCode::LevelUp);
        expect(button.has_value(), "a level-up button");
        step(
            "level-up", [&] { director().touchBegan(button->rect.centre()); }, kPresentationSeconds);
        step("level-up", [&] { director().touchEnded(button->rect.centre()); });
        expect(state().getNowLv(_popupKind::Equip) > before + 1, "several levels from a hold");
        popups().closeAllPopup();
    }

    // They come after a fade or with a new scene, where no motion shows a long frame.
    void visitOtherScreens() {
        constexpr double kHour = 3600;
        for (const _planetKind planet : kPlanetOrder) {
            mine().planetMoveMent(planet);
            look();
            mine().setScrollLast();
            look();
        }
        game_.leaveFor(kHour);
        game_.reachMine();
        look(kPresentationSeconds);
        expect(mine().removeChildByTag(MainTag::ReturnNotice), "the offline reward");
        mine().setTutorial_Start(_tutorialKind::Booster, true);
        look(kPresentationSeconds);
        expect(mine().hasChild(MainTag::TutorialOverlay), "a lesson");
    }

    // The first frame of a step is the one that decodes its pictures; drawing all the others would only take long.
    static constexpr int kFramesPerDrawing = 15;

    BenchGame game_;
    Figures figures_;
};

} // namespace

Figures measureTour(const std::string& directory, const Effort&) {
    return Tour(directory).walk();
}
