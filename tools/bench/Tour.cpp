// A walk through every screen of a process that has shown none of them yet, so that nothing is cached.
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Random.h"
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

// Holds the walk as a list of closures, which can be shuffled before they run. The closures time
// what they open through step(), which files the slowest times in figures_ under the step's name;
// look(), pageThrough() and direct calls leave no figure. The order seeds dice_, so the same
// number repeats the same shuffle and the same choice of tabs.
class Tour {
public:
    Tour(const std::string& directory, std::uint32_t order) : game_(directory), order_(order), dice_(order) {}

    Figures walk() {
        // A player may open a screen the moment the mine shows, before anything has been decoded ahead.
        constexpr double kAtOnce = 0;
        game_.reachMine(shuffled() ? kAtOnce : kSettleSeconds);
        keepMineSteady();
        Visits visits = allVisits();
        if (shuffled())
            shuffle(visits);
        for (const auto& visit : visits)
            visit();
        reopenFirstPopup();
        // Read last, because the system's high-water mark covers the whole life of the process,
        // the launch and the reopened popup included.
        figures_["peak_mb"] = peakResidentMb();
        return figures_;
    }

private:
    using Visits = std::vector<std::function<void()>>;
    struct TabButton {
        _popupKind kind;
        engine::Vec2 centre;
    };

    bool shuffled() const { return order_ != kUsualTourOrder; }

    // Each visit leaves the mine showing, so that any order of them is a tour.
    Visits allVisits() {
        Visits visits;
        // Counts through the enum's numbers, so the popups from Mission to Purification must stay
        // contiguous, and a new one outside that range is not toured.
        for (int kind = toInt(_popupKind::Mission); kind <= toInt(_popupKind::Purification); ++kind)
            visits.emplace_back([this, kind] { visitPopup(static_cast<_popupKind>(kind)); });
        addPanels(visits);
        for (int type = toInt(noticeType::RubyGift); type <= toInt(noticeType::Plain); ++type)
            visits.emplace_back([this, type] { visitNotice(static_cast<noticeType>(type)); });
        visits.emplace_back([this] { breakFloor(); });
        visits.emplace_back([this] { holdLevelUp(); });
        visits.emplace_back([this] { step("full-save", [] { state().gameData_Save(_saveGameDataKind::Full); }); });
        visits.emplace_back([this] { visitOtherScreens(); });
        visits.emplace_back([this] { visitMoreGames(); });
        return visits;
    }

    // Swaps from the back: with three items, the last trades places with one of indices 0 to 2,
    // then the middle one with index 0 or 1. An empty or single-item list draws no number.
    template <class Items>
    void shuffle(Items& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

    // The count must be at least 1, as zero would make the upper bound -1. visitTabs passes the
    // number of tabs plus one, which holds even when there are none.
    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(dice_.uniform(0, static_cast<int>(count) - 1));
    }

    // Every other screen has been shown since, far beyond what the textures may hold, so its pictures were evicted.
    void reopenFirstPopup() {
        // The first popup visited, which in a shuffled tour need not be Mission. value() throws if
        // no popup has been visited.
        const _popupKind kind = firstPopup_.value();
        step(fmt::format("popup-{}-again", toInt(kind)), [kind] { popups().setPopupLayer(kind, true); });
        expect(popups().getNowPopup() == kind, fmt::format("popup {} to open again", toInt(kind)));
        popups().closeAllPopup();
        look();
    }

    // Input is handled within a frame, so the action counts towards the first update after it, and the first frame
    // is the one that shows what the action opened.
    void step(const std::string& name, const std::function<void()>& action, double seconds = kGlanceSeconds) {
        // These references stay valid because a std::map does not move its entries. A new name
        // starts at 0, and a name used twice, as "level-up" is, keeps the larger of its times.
        double& slowestUpdate = figures_[std::string(kUpdatePrefix) + name];
        double& slowestDrawing = figures_[std::string(kDrawingPrefix) + name];
        double& firstFrame = figures_[std::string(kFirstFramePrefix) + name];
        double pending = millisecondsOf(action);
        for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
            // exchange hands the action's time over once and leaves 0 behind. An action of 3 ms
            // and a first update of 5 ms count as 8 ms, and the second update counts alone.
            const double update = std::exchange(pending, 0) + millisecondsOf([&] { game_.update(); });
            slowestUpdate = std::max(slowestUpdate, update);
            // Draws frames 0, 15, 30 and so on. The update of an undrawn frame has already been
            // counted above.
            if (frame % kFramesPerDrawing != 0)
                continue;
            const double drawing = millisecondsOf([&] { game_.draw(); });
            slowestDrawing = std::max(slowestDrawing, drawing);
            // Here update still includes the action, so the figure runs from the input to the
            // finished picture.
            if (frame == 0)
                firstFrame = std::max(firstFrame, update + drawing);
        }
    }

    // For what only has to be seen, not timed.
    void look(double seconds = kGlanceSeconds) {
        // One drawing for each half second: the default draws once, and 4 seconds draw 8 times.
        for (int glance = 0; glance * kGlanceSeconds < seconds; ++glance) {
            game_.runUndrawn(kGlanceSeconds);
            game_.draw();
        }
    }

    void visitPopup(_popupKind kind) {
        // Remembered before the popup opens, for reopenFirstPopup at the end of the walk.
        if (!firstPopup_)
            firstPopup_ = kind;
        step(fmt::format("popup-{}", toInt(kind)), [kind] { popups().setPopupLayer(kind, true); });
        expect(popups().getNowPopup() == kind, fmt::format("popup {} to open", toInt(kind)));
        // Draws the rest of the list outside any step, so that its pictures are loaded and count
        // towards the peak memory but not towards a time.
        pageThrough(kind);
        if (shuffled())
            visitTabs(kind);
        // Closing shows the mine again, whose pictures the popup hid.
        step(fmt::format("mine-after-popup-{}", toInt(kind)), [] { popups().closeAllPopup(); });
    }

    void pageThrough(_popupKind kind) {
        engine::TableView* table = popups().getTable(kind);
        if (!table)
            return;
        // The height less the top offset is the length of the content. With a height of 300 and a
        // top offset of -600 that is 900, hence 3 pages at offsets -600, -300 and 0. A part of a
        // page counts as a whole one.
        const double pageCount = std::ceil((table->height() - table->topOffset()) / table->height());
        for (int page = 0; page < static_cast<int>(pageCount); ++page) {
            table->setContentOffset(table->topOffset() + page * table->height());
            game_.draw();
        }
    }

    // Taps some of the open popup's other tabs, as many as the dice say, in the order they say.
    void visitTabs(_popupKind open) {
        // The centres are taken once, while the first popup is open, and used for the later taps
        // too, so the tabs must keep their places from popup to popup. The check after each tap
        // catches one that has moved.
        std::vector<TabButton> tabs = tabsBeside(open);
        shuffle(tabs);
        // Shuffling first and cutting afterwards picks a random subset. Four tabs leave 0 to 4 of
        // them.
        tabs.resize(below(tabs.size() + 1));
        for (const TabButton& tab : tabs) {
            const _popupKind kind = tab.kind;
            const engine::Vec2 centre = tab.centre;
            step(fmt::format("tab-{}", toInt(kind)), [centre] {
                director().touchBegan(centre);
                director().touchEnded(centre);
            });
            expect(popups().getNowPopup() == kind, fmt::format("tab {} to open", toInt(kind)));
            pageThrough(kind);
        }
    }

    // The tabs that a tap would reach on the open popup, with their centres.
    static std::vector<TabButton> tabsBeside(_popupKind open) {
        std::vector<TabButton> tabs;
        // One snapshot serves all the lookups, as nothing changes the screen while the loop runs.
        const std::vector<ScreenNode> nodes = screenNodes();
        for (int kind = toInt(_popupKind::Mission); kind <= toInt(_popupKind::Purification); ++kind) {
            const engine::MenuItem* tab = popups().getTab(static_cast<_popupKind>(kind));
            if (kind == toInt(open) || !tab)
                continue;
            // Matches by the node's address, and requires it to be reachable, so a tab that is
            // hidden or covered is left out and not tapped in vain.
            const auto node = std::ranges::find_if(
                nodes, [tab](const ScreenNode& shown) { return shown.reachable && shown.node.get() == tab; });
            if (node != nodes.end())
                tabs.push_back({static_cast<_popupKind>(kind), node->rect.centre()});
        }
        return tabs;
    }

    void visitPanel(const std::string& name, MainTag tag, const std::function<void()>& open,
                    double seconds = kGlanceSeconds) {
        step(name, open, seconds);
        // The removal is also the test: it fails if the panel never came, and otherwise clears the
        // mine for the next visit.
        expect(mine().removeChildByTag(tag), name + " to open");
    }

    void addPanels(Visits& visits) {
        // The button is captured by value, since the visits run long after this loop has ended.
        for (const HudButton button : {HudButton::PlanetList, HudButton::News, HudButton::MainQuest})
            visits.emplace_back([this, button] {
                step(fmt::format("panel-{}", toInt(button)), [button] { mine().pressButton(button); });
                // The same button again puts the panel away. This happens outside the step, so it
                // is not timed.
                mine().pressButton(button);
            });
        visits.emplace_back([this] { visitPanel("quit", MainTag::QuitDialog, pressBack); });
        visits.emplace_back(
            [this] { visitPanel("guide", MainTag::HelpNotice, [] { popups().pressButton(PopupButton::Guide); }); });
        visits.emplace_back([this] {
            visitPanel("resource-info", MainTag::ResourceInfo, [] { popups().pressButton(PopupButton::ResourceInfo); });
        });
        // This visit and the next share a tag, so each must take its own presentation down, or the
        // other could find the wrong one and pass.
        visits.emplace_back([this] {
            visitPanel("box-odds", MainTag::BoxPresentation, [] { popups().pressButton(PopupButton::BoxOdds); });
        });
        visits.emplace_back([this] {
            visitPanel(
                "boxes", MainTag::BoxPresentation, [] { mine().pressButton(HudButton::BuyRoyalBoxes); },
                kPresentationSeconds);
        });
        visits.emplace_back([this] {
            step(
                "mini-game", [] { mine().setMiniGameVision(true); }, kPresentationSeconds);
            mine().setMiniGameVision(false);
        });
    }

    void visitNotice(noticeType type) {
        constexpr std::int64_t kAmount = 120;
        constexpr float kPercent = 35;
        step(fmt::format("notice-{}", toInt(type)), [type] {
            mine().addChild(NoticeLayer::createWithNotice(type, Text::GiftTitle, kAmount, kPercent),
                            MainZ::ReturnNotice, MainTag::ReturnNotice);
        });
        expect(mine().removeChildByTag(MainTag::ReturnNotice), fmt::format("notice {} to open", toInt(type)));
        // As its buttons would; the offline reward holds the mine while it shows.
        state().setPlayGame(true);
    }

    void breakFloor() {
        const int64_t before = state().getFloor();
        mine().setScrollLast();
        // Lets the view settle at the drill first, so that the scrolling is not charged to the
        // breaking floor.
        look();
        step(
            "floor-break", [] { state().deepInfo[state().nowPlanetKind].hp = 0; }, 1);
        expect(state().getFloor() > before, "the floor to break");
        // The floor that follows has its own hit points, so it must be made unbreakable anew
        // before other visits run.
        keepMineSteady();
    }

    void holdLevelUp() {
        // Opened and shown before the step, so that "level-up" does not include the cost of
        // opening the popup.
        popups().setPopupLayer(_popupKind::Equip, true);
        look();
        const int before = state().getNowLv(_popupKind::Equip);
        const auto button = reachableButton(SlotCode::LevelUp);
        expect(button.has_value(), "a level-up button");
        step(
            "level-up", [&] { director().touchBegan(button->rect.centre()); }, kPresentationSeconds);
        // Uses the name of the hold again, so the release can raise its figures but adds none of
        // its own.
        step("level-up", [&] { director().touchEnded(button->rect.centre()); });
        // A plain tap could account for one level; two or more show that the hold repeated.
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
        // Returns at once to settling if the mine is already showing, and otherwise waits through
        // whatever the return brings up.
        game_.reachMine();
        look(kPresentationSeconds);
        expect(mine().removeChildByTag(MainTag::ReturnNotice), "the offline reward");
        state().setPlayGame(true);
        // The lesson is the one part of this visit that is timed; the journeys and the return are
        // merely drawn.
        step(
            "lesson", [] { mine().setTutorial_Start(_tutorialKind::Booster, true); }, kPresentationSeconds);
        expect(mine().hasChild(MainTag::TutorialOverlay), "a lesson");
        finishLesson();
    }

    // Step by step, as the player's taps would, so that the screens after it find the mine as usual.
    void finishLesson() {
        constexpr int kMostSteps = 50;
        // The call in the condition is what advances the lesson, and it ends the loop when no step
        // is left. The limit keeps a lesson that never finishes from hanging the tour.
        for (int taken = 0; mine().nextTutorialStep(); ++taken) {
            expect(taken < kMostSteps, "the lesson to end");
            game_.runUndrawn(kGlanceSeconds);
        }
        // A lesson may leave a popup open, and the next visit expects the bare mine.
        popups().closeAllPopup();
        look();
        expect(!mine().hasChild(MainTag::TutorialOverlay), "the lesson to end");
    }

    // Its list and pictures come from a server of our own, with the game's pictures standing in for other games'.
    void visitMoreGames() {
        constexpr const char* kOwnPackage = "own.game";
        constexpr int kPortrait = 1;
        // Has to come first, because it points the service at the local server before the game
        // asks for its list.
        serveMoreGames(kOwnPackage);
        nativeMoreSet(std::string(kAndroidIdKey), "webp", "KR", kOwnPackage, kPortrait);
        // Waiting here keeps the downloads out of the step, which then times the opening of the
        // scene alone.
        awaitDownloads();
        step("more-games", [] { mine().pressButton(HudButton::MoreGames); });
        const engine::Scene* scene = director().runningScene();
        // Tested from left to right: a scene, then a child in it, then the type of the first
        // child, so that front() is not called on an empty list.
        expect(scene && !scene->children().empty() && dynamic_cast<MoreScene*>(scene->children().front().get()),
               "the more-games scene");
        pressBack();
        look();
        expect(BenchGame::showsMine(), "the mine again");
    }

    // Builds a chain that the game follows: main.json gives the package's category, the category
    // gives the address of list.json, and that names the pictures. An asset that cannot be read
    // makes value() throw.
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
        // Makes one entry for each icon shown, so a resource picture must exist for every number
        // below kShownIconCount.
        for (std::size_t game = 0; game < kShownIconCount; ++game) {
            Json::Value entry;
            entry[std::string(kAndroidIdKey)] = fmt::format("game.{}", game);
            entry["IMG_URL"] =
                serve(fmt::format("icon{}", game), fmt::format("game/resource/ingame_popup_resources_{}", game));
            list["PACKAGE"].append(entry);
        }
        // The list becomes text here, so anything added to it afterwards would not be served.
        server_.serve("/list.json", list.toStyledString());
        // Doubled braces stand for single ones in the format string, so the text begins {"APPS":
        // {"own.game": "idle"}.
        server_.serve("/moregame/main.json",
                      fmt::format(R"({{"APPS": {{"{}": "idle"}}, "CATEGORYS": {{"idle": "{}"}}}})", ownPackage,
                                  server_.url("/list.json")));
        serviceHosts().moreGames = server_.url();
    }

    void awaitDownloads() {
        using namespace std::chrono_literals;
        // Measured on the real clock, as the transfers take real time while the game's clock moves
        // only with its frames.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (engine::http().busy()) {
            expect(std::chrono::steady_clock::now() < deadline, "the more-games list to arrive");
            // Gives the game its turn to act on what has arrived; the short sleep keeps the loop
            // from taking a whole processor.
            game_.update();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The first frame of a step is the one that decodes its pictures; drawing all the others would only take long.
    static constexpr int kFramesPerDrawing = 15;

    // Declared before the game, so it is destroyed after it and is still there while the game
    // shuts down.
    LoopbackServer server_;
    BenchGame game_;
    std::uint32_t order_;
    engine::Random dice_;
    std::optional<_popupKind> firstPopup_;
    Figures figures_;
};

} // namespace

Figures measureTour(const std::string& directory, const Effort& effort) {
    // The Tour is a temporary that ends with this statement; walk() returns its figures by value,
    // so they outlast it.
    return Tour(directory, effort.tourOrder).walk();
}
