// A walk through every screen of a process that has shown none of them yet, so that nothing is cached.
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/Director.h"
#include "popups/NoticeLayer.h"
#include "popups/popupSlotImg.h"
#include "services/MoreScene.h"
#include "services/ServiceHosts.h"
#include "services/Services.h"
#include "tests/support/LoopbackServer.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Measurements.h"
#include "tools/drive/ScreenNodes.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <thread>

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
        visitNotices();
        breakFloor();
        holdLevelUp();
        step("full-save", [] { state().gameData_Save(_saveGameDataKind::Full); });
        visitOtherScreens();
        visitMoreGames();
        figures_["peak_mb"] = peakResidentMb();
        return figures_;
    }

private:
    // Input is handled within a frame, so the action counts towards the first update after it, and the first frame
    // is the one that shows what the action opened.
    void step(const std::string& name, const std::function<void()>& action, double seconds = kGlanceSeconds) {
        double& slowestUpdate = figures_[std::string(kUpdatePrefix) + name];
        double& slowestDrawing = figures_[std::string(kDrawingPrefix) + name];
        double& firstFrame = figures_[std::string(kFirstFramePrefix) + name];
        double pending = millisecondsOf(action);
        for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
            const double update = std::exchange(pending, 0) + millisecondsOf([&] { game_.update(); });
            slowestUpdate = std::max(slowestUpdate, update);
            if (frame % kFramesPerDrawing != 0)
                continue;
            const double drawing = millisecondsOf([&] { game_.draw(); });
            slowestDrawing = std::max(slowestDrawing, drawing);
            if (frame == 0)
                firstFrame = std::max(firstFrame, update + drawing);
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
        // Closing shows the mine again, whose pictures the popup hid.
        step(fmt::format("mine-after-popup-{}", toInt(kind)), [] { popups().closeAllPopup(); });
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

    void visitNotices() {
        constexpr std::int64_t kAmount = 120;
        constexpr float kPercent = 35;
        for (int type = toInt(noticeType::RubyGift); type <= toInt(noticeType::Plain); ++type) {
            step(fmt::format("notice-{}", type), [type] {
                mine().addChild(
                    NoticeLayer::createWithNotice(static_cast<noticeType>(type), Text::GiftTitle, kAmount, kPercent),
                    MainZ::ReturnNotice, MainTag::ReturnNotice);
            });
            expect(mine().removeChildByTag(MainTag::ReturnNotice), fmt::format("notice {} to open", type));
            // As its buttons would; the offline reward holds the mine while it shows.
            state().setPlayGame(true);
        }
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
        step(
            "lesson", [] { mine().setTutorial_Start(_tutorialKind::Booster, true); }, kPresentationSeconds);
        expect(mine().hasChild(MainTag::TutorialOverlay), "a lesson");
    }

    // Its list and pictures come from a server of our own, with the game's pictures standing in for other games'.
    void visitMoreGames() {
        constexpr const char* kOwnPackage = "own.game";
        constexpr int kPortrait = 1;
        serveMoreGames(kOwnPackage);
        nativeMoreSet(std::string(kAndroidIdKey), "webp", "KR", kOwnPackage, kPortrait);
        awaitDownloads();
        step("more-games", [] { mine().pressButton(HudButton::MoreGames); });
        const engine::Scene* scene = director().runningScene();
        expect(scene && !scene->children().empty() && dynamic_cast<MoreScene*>(scene->children().front().get()),
               "the more-games scene");
        pressBack();
        look();
        expect(BenchGame::showsMine(), "the mine again");
    }

    void serveMoreGames(const std::string& ownPackage) {
        Json::Value list;
        list["RATE"] = 100;
        const auto serve = [&](const std::string& name, const std::string& asset) {
            server_.serve("/" + name + ".webp", engine::files().read(asset + ".webp").value());
            // The list names each picture without its type, which the game adds.
            return server_.url("/" + name);
        };
        const std::pair<const char*, const char*> kDecoration[] = {
            {"BG_IMG_URL_COL", "global/ingame_popup_bg"}, {"BG_IMG_URL_ROW", "game/minigame/mini_bg"},
            {"GOTIT_IMG_URL", "moregame/1/gotit_1"},      {"ICONBACK_IMG_URL", "game/game_btn_building1"},
            {"MORE_IMG_URL", "global/btn_moregame_0"},    {"START_IMG_URL", "global/global_btn_o"},
            {"X_IMG_URL", "global/global_btn_closesmall"}};
        for (const auto& [key, asset] : kDecoration)
            list[key] = serve(key, asset);
        for (std::size_t game = 0; game < kShownIconCount; ++game) {
            Json::Value entry;
            entry[std::string(kAndroidIdKey)] = fmt::format("game.{}", game);
            entry["IMG_URL"] =
                serve(fmt::format("icon{}", game), fmt::format("game/resource/ingame_popup_resources_{}", game));
            list["PACKAGE"].append(entry);
        }
        server_.serve("/list.json", list.toStyledString());
        server_.serve("/moregame/main.json",
                      fmt::format(R"({{"APPS": {{"{}": "idle"}}, "CATEGORYS": {{"idle": "{}"}}}})", ownPackage,
                                  server_.url("/list.json")));
        serviceHosts().moreGames = server_.url();
    }

    void awaitDownloads() {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (engine::http().busy()) {
            expect(std::chrono::steady_clock::now() < deadline, "the more-games list to arrive");
            game_.update();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The first frame of a step is the one that decodes its pictures; drawing all the others would only take long.
    static constexpr int kFramesPerDrawing = 15;

    LoopbackServer server_;
    BenchGame game_;
    Figures figures_;
};

} // namespace

Figures measureTour(const std::string& directory, const Effort&) {
    return Tour(directory).walk();
}
