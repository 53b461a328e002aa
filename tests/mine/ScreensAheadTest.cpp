#include "mine/ScreensAhead.h"

#include "MyUtil/Pictures.h"
#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/Texture.h"
#include "mine/GravensoleGame.h"
#include "popups/PopupFamily.h"
#include "popups/ScreenPictures.h"
#include "popups/hPopupManager.h"
#include "shell/Screens.h"
#include "tests/support/GameTest.h"

namespace {

using Kind = _popupKind;

std::string pathOf(const std::string& name) {
    return std::get<engine::Texture::File>(engine::Texture::load(name)->source()).path;
}

std::ptrdiff_t placeIn(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    EXPECT_NE(found, names.end()) << name;
    return found - names.begin();
}

std::string frameOf(Kind kind) {
    return familyOf(kind)->look.background;
}

class ScreensAheadTest : public GameTest {};

// The restarts of the driver, the stress rounds and the tests all play several games in one process, and the first
// game's teardown lets go of every texture and of what was decoded ahead.
TEST_F(ScreensAheadTest, EveryGameInAProcessDecodesAheadAndKeepsTheSharedFrame) {
    startGame();
    for (const char* game : {"first", "second", "third"}) {
        SCOPED_TRACE(game);
        engine::awaitDecodingAhead();
        EXPECT_TRUE(engine::takeDecodedAhead(pathOf(frameOf(Kind::DrillHead))));
        EXPECT_TRUE(engine::Texture::load(frameOf(Kind::Option))->isKeptUploaded());
        restartGame();
    }
}

// A name that no file bears is a picture renamed in its builder or in its declaration and not in the other.
TEST_F(ScreensAheadTest, EveryPictureDeclaredIsAFileOfTheGame) {
    startGame([](hGameControl& game) { game.packageOfferState = PackageOffer::Second; });
    std::set<std::string> missing;
    for (int kind = 0; kind < kPopupKindCount; ++kind)
        for (const std::string& name : likelyPictures({.popup = static_cast<Kind>(kind), .overlay = std::nullopt}))
            if (!engine::Texture::loadIfPresent(name))
                missing.insert(name);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// However the player gets there, the engine hears of it a frame after the screen opens.
TEST_F(ScreensAheadTest, EveryWayOfChangingTheScreenIsNoticed) {
    struct Step {
        const char* name;
        std::function<void()> act;
        Whereabouts where;
    };
    startGame([](hGameControl& game) { game.miniGameDelay = kNoTimer; });
    hPopupManager& popups = *hPopupManager::getInstance();
    GravensoleGame& screen = *GravensoleGame::getInstance();
    const std::vector<Step> steps = {
        {"a popup opens",
         [&] { popups.setPopupLayer(Kind::Unit, true); },
         {.popup = Kind::Unit, .overlay = std::nullopt}},
        {"its tab is tapped",
         [&] {
             driver.tapButton({PopupButton::EquipTab, "tab"});
         },
         {.popup = Kind::Equip, .overlay = std::nullopt}},
        {"the shop opens over it",
         [&] { popups.setPopupLayer(Kind::ShopRuby, true); },
         {.popup = Kind::ShopRuby, .overlay = std::nullopt}},
        {"the back key closes it", [&] { driver.back(); }, {.popup = Kind::Equip, .overlay = std::nullopt}},
        {"all close", [&] { popups.closeAllPopup(); }, {}},
        {"the mini-game opens",
         [&] { screen.setMiniGameVision(true); },
         {.popup = Kind::None, .overlay = MainTag::MiniGame}},
        {"it closes", [&] { screen.setMiniGameVision(false); }, {}},
        {"a notice opens", [] { screens::showGiftNotice(5); }, {.popup = Kind::None, .overlay = MainTag::GiftNotice}},
    };
    const ScreensAhead* ahead = nullptr;
    for (const auto& child : screen.children())
        if (const auto* found = dynamic_cast<const ScreensAhead*>(child.get()))
            ahead = found;
    ASSERT_TRUE(ahead);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        driver.wait(2 * GameDriver::kFrameSeconds);
        EXPECT_EQ(ahead->asked(), step.where);
    }
}

TEST_F(ScreensAheadTest, WhatIsInViewComesFirstThenWhatOneTapOpens) {
    startGame();
    const std::vector<std::string> atTheMine = likelyPictures({});
    // Every bottom-bar family's frame before the rows of any of them, and the tab each opens at before other tabs.
    const std::string aRow = itemPicture(Kind::DrillHead, kItemCount - 1);
    for (const Kind family : {Kind::DrillHead, Kind::Unit, Kind::ResourceSell, Kind::Manager, Kind::SpaceBuild})
        EXPECT_LT(placeIn(atTheMine, frameOf(family)), placeIn(atTheMine, aRow));
    EXPECT_LT(placeIn(atTheMine, numberedPicture(kManagerPictureStem, 0)),
              placeIn(atTheMine, itemPicture(Kind::DrillBody, kItemCount - 1)));

    // The game machine on the surface is one tap away too, and its screen-sized panel is what its first frame waits
    // for.
    EXPECT_LT(placeIn(atTheMine, kMiniGamePictures.panel), placeIn(atTheMine, aRow));
    // The notices come by themselves, as near as what a tap opens; and what is slow to decode comes before what is
    // merely large. So the skeleton pages of the royal boxes and of the offline reward come before the families'
    // frames, which are screen-sized but plain.
    for (const char* skeleton : {kBoxPictures.box, kNoticePictures.offlineScenery})
        EXPECT_LT(placeIn(atTheMine, std::string(skeleton) + ".webp"), placeIn(atTheMine, frameOf(Kind::DrillHead)));

    const std::vector<std::string> inTheUnits = likelyPictures({.popup = Kind::Equip, .overlay = std::nullopt});
    // The open tab's rows; then what one tap opens, its large pictures first, so the other families' frames before the
    // rows of the family's other tabs; then the rest, the other families' other tabs among it.
    EXPECT_EQ(inTheUnits.front(), picturesOf(Kind::Equip).front());
    const std::ptrdiff_t elevatorRow = placeIn(inTheUnits, itemPicture(Kind::Elevator, kItemCount - 1));
    EXPECT_LT(placeIn(inTheUnits, frameOf(Kind::DrillHead)), elevatorRow);
    EXPECT_LT(elevatorRow, placeIn(inTheUnits, itemPicture(Kind::DrillBody, kItemCount - 1)));
    // What the screen draws is in memory already; asking for it would only decode it twice.
    constexpr const char* kBottomBar = "game/game_img_bottombg.webp";
    for (const auto* wish : {&atTheMine, &inTheUnits})
        EXPECT_THAT(*wish, testing::Not(testing::Contains(kBottomBar)));

    const std::vector<std::string> inTheMiniGame = likelyPictures({.popup = Kind::None, .overlay = MainTag::MiniGame});
    EXPECT_EQ(inTheMiniGame.front(), miniGamePictures().front());
    for (const auto* wish : {&atTheMine, &inTheUnits, &inTheMiniGame})
        EXPECT_EQ(std::set(wish->begin(), wish->end()).size(), wish->size()) << "a name twice";
}

} // namespace
