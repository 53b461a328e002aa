// The trial of drawing. Screens open in a random order, often several within one frame, and every frame is painted by
// the real renderer offscreen, so that pictures decoded ahead, their hand-over, the shared pages and the reuse of
// textures are all at work together. The round is played twice on the same saves: first with decoding ahead running
// beside the painter, then with every picture decoded on the spot. The frames shot after each action must be the same
// pixels, within rounding, both times and again when a painter that held nothing draws them; no picture may go missing.
#include "engine/graphics/Display.h"
#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "shell/GameApplication.h"
#include "state/hGameControl.h"
#include "tools/stress/Dice.h"
#include "tools/stress/Stages.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <thread>

using engine::director;

namespace {

enum class Decoding { OnTheSpot, Ahead };

// The frame drawn after an action, and what the action was.
struct Shot {
    engine::Image image;
    std::string after;
    engine::Image afresh; // the same frame from a painter that held nothing before it, in the play on the spot
};

// A picture that lies elsewhere in its texture is filtered from other coordinates, which may round the other way.
constexpr int kRoundingSlack = 2;
using Shots = std::vector<Shot>;

constexpr int kMostFramesToMine = 600;

constexpr std::array kOverlays = {MainTag::ReturnNotice, MainTag::QuitDialog, MainTag::HelpNotice,
                                  MainTag::ResourceInfo, MainTag::BoxPresentation};

GravensoleGame& mine() {
    return *GravensoleGame::getInstance();
}

hPopupManager& popups() {
    return *hPopupManager::getInstance();
}

bool showsMine() {
    return GravensoleGame::isInstance() && mine().isRunning() && !mine().hasChild(MainTag::Title);
}

std::unique_ptr<engine::Display> openOffscreen() {
    std::string error;
    auto display = engine::openDisplay({.title = GameApplication::kTitle,
                                        .designSize = GameApplication::kDesignSize,
                                        .surface = {},
                                        .offscreen = true},
                                       error);
    if (!display)
        throw Failure("cannot paint: " + error);
    return display;
}

class PaintedPlay {
public:
    PaintedPlay(const Round& round, Decoding decoding)
        : display_(openOffscreen()), driver_(optionsFor(round)), dice_(round.seed), decoding_(decoding) {}

    // Hands over each shot as it is taken. Answers how many of the pictures drawn were decoded ahead.
    std::size_t play(int actions, const std::function<void(Shot)>& take) {
        launch();
        std::string done;
        for (int action = 0; action < actions; ++action) {
            done += (done.empty() ? "" : ", ") + act();
            // Often the next action comes within the same frame, as a hurried player's taps do.
            if (dice_.oneIn(2))
                continue;
            Shot shot{.image = paint(true), .after = std::exchange(done, {}), .afresh = {}};
            // Pictures that take over another's texture or page must look as if they had one of their own.
            if (decoding_ == Decoding::OnTheSpot)
                shot.afresh = openOffscreen()->capture(list_);
            take(std::move(shot));
            for (int frame = dice_.pick({0, 0, 1, 3, 20}); frame > 0; --frame)
                paint(false);
        }
        return drawnDecodedAhead_.size();
    }

private:
    using Action = std::string (PaintedPlay::*)();
    struct Choice {
        int weight;
        Action action;
    };

    void launch() {
        driver_.launch();
        reachMine();
    }

    void reachMine() {
        for (int frame = 0; !showsMine(); ++frame) {
            if (frame == kMostFramesToMine)
                throw Failure("the mine did not show");
            paint(false);
        }
    }

    static void checkAssets() {
        if (const auto& missing = engine::files().missingAssets(); !missing.empty())
            throw Failure("missing asset: " + *missing.begin());
    }

    // Runs a frame and paints it, shot or shown: either way one frame of the painter's.
    engine::Image paint(bool shot) {
        driver_.wait(GameDriver::kFrameSeconds);
        checkAssets();
        if (!driver_.isRunning())
            launch();
        // Forgotten just before the painter looks, so that it decodes every picture itself.
        if (decoding_ == Decoding::OnTheSpot)
            engine::clearDecodedAhead();
        director().render(list_);
        countDecodedAhead();
        if (shot)
            return display_->capture(list_);
        display_->show(list_);
        return {};
    }

    // The pictures about to be drawn that the worker has decoded, whose hand-over this frame will test.
    void countDecodedAhead() {
        if (decoding_ != Decoding::Ahead)
            return;
        for (const engine::Quad& quad : list_.quads()) {
            const auto* file = quad.texture ? std::get_if<engine::Texture::File>(&quad.texture->source()) : nullptr;
            if (file && engine::isDecodedAhead(file->path))
                drawnDecodedAhead_.insert(file->path);
        }
    }

    std::string act() {
        static constexpr Choice kChoices[] = {
            {30, &PaintedPlay::openPopup},   {15, &PaintedPlay::tapTab},    {8, &PaintedPlay::scrollTable},
            {10, &PaintedPlay::closePopup},  {8, &PaintedPlay::showNotice}, {10, &PaintedPlay::closeOverlays},
            {6, &PaintedPlay::togglePanel},  {6, &PaintedPlay::openInfo},   {3, &PaintedPlay::toggleMiniGame},
            {4, &PaintedPlay::changePlanet}, {4, &PaintedPlay::scrollMine}, {5, &PaintedPlay::pressBack},
            {2, &PaintedPlay::leave},        {1, &PaintedPlay::restart},    {8, &PaintedPlay::wait},
        };
        int roll = dice_.uniform(1, std::transform_reduce(std::begin(kChoices), std::end(kChoices), 0, std::plus(),
                                                          [](const Choice& choice) { return choice.weight; }));
        const Action action = std::ranges::find_if(kChoices, [&roll](const Choice& choice) {
                                  return (roll -= choice.weight) <= 0;
                              })->action;
        std::string done = (this->*action)();
        checkAssets();
        if (!driver_.isRunning()) {
            launch();
            done += ", then a launch";
        }
        return done;
    }

    std::string openPopup() {
        const auto kind =
            static_cast<_popupKind>(dice_.uniform(toInt(_popupKind::Mission), toInt(_popupKind::Purification)));
        popups().setPopupLayer(kind, true);
        return fmt::format("popup {}", toInt(kind));
    }

    // A tap on another tab of the top popup, when a finger can reach one.
    std::string tapTab() {
        std::vector<std::pair<_popupKind, engine::Vec2>> tabs;
        for (int kind = toInt(_popupKind::Mission); kind <= toInt(_popupKind::Purification); ++kind) {
            const engine::MenuItem* tab = popups().getTab(static_cast<_popupKind>(kind));
            if (tab && tab->isEnabled() && tab->isReachable())
                tabs.emplace_back(static_cast<_popupKind>(kind), tab->worldBounds().centre());
        }
        if (tabs.empty())
            return "no tab";
        const auto [kind, centre] = dice_.pick(tabs);
        driver_.tap(centre);
        return fmt::format("tab {}", toInt(kind));
    }

    std::string scrollTable() {
        const _popupKind open = popups().getNowPopup();
        engine::TableView* table = open == _popupKind::None ? nullptr : popups().getTable(open);
        if (!table)
            return "no table";
        const float offset = dice_.uniformFloat(table->topOffset(), 0);
        table->setContentOffset(offset);
        return fmt::format("the table to {:.0f}", offset);
    }

    std::string closePopup() {
        if (dice_.oneIn(2)) {
            popups().closeAllPopup();
            return "every popup closed";
        }
        popups().removeLayer();
        return "the top popup closed";
    }

    std::string showNotice() {
        constexpr std::int64_t kAmount = 120;
        constexpr float kPercent = 35;
        if (mine().hasChild(MainTag::ReturnNotice))
            return "a notice already";
        const auto type = static_cast<noticeType>(dice_.uniform(toInt(noticeType::RubyGift), toInt(noticeType::Plain)));
        mine().addChild(NoticeLayer::createWithNotice(type, Text::GiftTitle, kAmount, kPercent), MainZ::ReturnNotice,
                        MainTag::ReturnNotice);
        return fmt::format("notice {}", toInt(type));
    }

    std::string closeOverlays() {
        for (const MainTag tag : kOverlays)
            mine().removeChildByTag(tag);
        mine().setMiniGameVision(false);
        // As the notices' buttons would; some hold the mine while they show.
        hGameControl::getInstance()->setPlayGame(true);
        return "the overlays closed";
    }

    std::string togglePanel() {
        const HudButton button = dice_.pick({HudButton::PlanetList, HudButton::News, HudButton::MainQuest});
        mine().pressButton(button);
        return fmt::format("panel {}", toInt(button));
    }

    std::string openInfo() {
        const PopupButton button = dice_.pick({PopupButton::Guide, PopupButton::ResourceInfo, PopupButton::BoxOdds});
        popups().pressButton(button);
        return fmt::format("information {}", toInt(button));
    }

    std::string toggleMiniGame() {
        const bool open = dice_.oneIn(2);
        mine().setMiniGameVision(open);
        return open ? "the mini-game" : "the mini-game closed";
    }

    std::string changePlanet() {
        std::vector<_planetKind> open;
        std::ranges::copy_if(kPlanetOrder, std::back_inserter(open),
                             [](_planetKind planet) { return hGameControl::getInstance()->isPlanetOpen(planet); });
        const _planetKind planet = dice_.pick(open);
        mine().planetMoveMent(planet);
        return fmt::format("planet {}", planetSlot(planet));
    }

    std::string scrollMine() {
        if (dice_.oneIn(2)) {
            mine().setScrollLast();
            return "the mine to its bottom";
        }
        mine().pressButton(HudButton::ScrollToSurface);
        return "the mine to its surface";
    }

    std::string pressBack() {
        driver_.back();
        // Or the quit dialog would end the game more often than not.
        if (driver_.isRunning() && mine().hasChild(MainTag::QuitDialog))
            driver_.back();
        return "back";
    }

    std::string leave() {
        const double seconds = dice_.pick({5.0, 600.0, 7200.0});
        driver_.leaveFor(seconds);
        return fmt::format("{:.0f} s away", seconds);
    }

    // A second game in the same process, which must decode ahead and paint as the first did.
    std::string restart() {
        driver_.restart();
        reachMine();
        return "a restart";
    }

    std::string wait() {
        const int frames = dice_.uniform(1, 40);
        for (int frame = 0; frame < frames; ++frame)
            paint(false);
        return fmt::format("{} frames", frames);
    }

    // Time for the worker, which frames run back to back would hardly leave it on a busy machine. Only real time
    // passes, and only where there is a worker to use it.
    std::string rest() {
        const int milliseconds = dice_.pick({5, 20, 100});
        if (decoding_ == Decoding::Ahead)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return fmt::format("a rest of {} ms", milliseconds);
    }

    // The game goes before the display that holds its textures.
    std::unique_ptr<engine::Display> display_;
    engine::DrawList list_; // of the frame painted last
    GameDriver driver_;
    Dice dice_;
    Decoding decoding_;
    std::set<std::string> drawnDecodedAhead_;
};

// The largest difference between two pixels in any one channel.
int channelGap(std::uint32_t one, std::uint32_t other) {
    constexpr int kChannelBits = 8;
    constexpr std::uint32_t kChannel = 0xff;
    int gap = 0;
    for (int shift = 0; shift < 32; shift += kChannelBits)
        gap = std::max(
            gap, std::abs(static_cast<int>((one >> shift) & kChannel) - static_cast<int>((other >> shift) & kChannel)));
    return gap;
}

std::size_t pixelsApart(const engine::Image& one, const engine::Image& other, int slack) {
    if (one.width != other.width || one.height != other.height)
        return one.pixels.size();
    return std::inner_product(one.pixels.begin(), one.pixels.end(), other.pixels.begin(), std::size_t{0}, std::plus(),
                              [slack](std::uint32_t a, std::uint32_t b) { return channelGap(a, b) > slack; });
}

// On a failure both pictures are written where they can be looked at, and named.
void expectAlike(const Round& round, std::size_t number, const Shot& shot, const engine::Image& other,
                 std::string_view otherName, int slack) {
    const std::size_t apart = pixelsApart(shot.image, other, slack);
    if (apart == 0)
        return;
    const std::string stem =
        fmt::format("{}/paint-{}-{}", std::filesystem::temp_directory_path().string(), round.seed, number);
    engine::writePng(shot.image, stem + "-on-the-spot.png");
    engine::writePng(other, fmt::format("{}-{}.png", stem, otherName));
    throw Failure(fmt::format("shot {} after {} differs in {} pixels from the frame {}; see {}-*.png", number,
                              shot.after, apart, otherName, stem));
}

} // namespace

void paintScreens(const Round& round) {
    Round again = round;
    again.directory /= "again";
    prepareSaves(round);
    std::filesystem::copy(optionsFor(round).dataDirectory, optionsFor(again).dataDirectory);

    Shots ahead;
    // Screens open in every round, so pictures wished for them are drawn too: none would mean the game never asks.
    if (PaintedPlay(round, Decoding::Ahead).play(round.actions, [&](Shot shot) { ahead.push_back(std::move(shot)); }) ==
        0)
        throw Failure("no picture drawn had been decoded ahead");
    std::size_t number = 0;
    PaintedPlay(again, Decoding::OnTheSpot).play(round.actions, [&](const Shot& shot) {
        if (number == ahead.size() || shot.after != ahead[number].after)
            throw Failure(fmt::format("the second play went another way at shot {}, after {}", number, shot.after));
        // Uploads ahead come in another order than those on the spot, so a picture may lie elsewhere.
        expectAlike(round, number, shot, ahead[number].image, "ahead", kRoundingSlack);
        expectAlike(round, number, shot, shot.afresh, "afresh", kRoundingSlack);
        // Only one play's shots are held at a time.
        ahead[number++] = {};
    });
    if (number != ahead.size())
        throw Failure("the second play took fewer shots");
}
