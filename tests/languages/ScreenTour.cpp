/*
 * Walks the game through its popups, dialogs, notices and lessons and hands each view to
 * inspect(), which the subclass supplies. A tour names its leg, starts a game of its own and then
 * moves on mostly by writing game state directly and reopening or rebuilding the view that shows
 * it. stopAt() and passBy() let the view settle before it is inspected; only stopAt() counts the
 * stop and may write a picture. The leg and the running count go into the picture's file name, so
 * the leg is set before the first stop.
 */
#include "tests/languages/ScreenTour.h"

#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "popups/hPopupManager.h"
#include "shell/ReviewLayer.h"
#include "state/ShortWords.h"
#include "state/hEventManager.h"
#include "state/hGameData.h"
#include "state/hMissionManager.h"
#include "tools/drive/LessonFollower.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

using Kind = _popupKind;

constexpr double kSettleSeconds = 0.5;
constexpr double kQuestPanelSeconds = 3.5; // it opens by itself after the title
constexpr int kNewsSeconds = 900;

struct Popup {
    Kind kind;
    const char* name;
};

// The name ends up in the stop and its picture file; tourList() asserts that the kind really is
// the popup on top. The package shop is visited again in tourPopups() under two other offer
// states.
constexpr Popup kPopups[] = {
    {Kind::Mission, "missions"},
    {Kind::DrillHead, "heads"},
    {Kind::DrillBody, "bodies"},
    {Kind::DrillTail, "coolers"},
    {Kind::Option, "options"},
    {Kind::Unit, "miners"},
    {Kind::Equip, "tools"},
    {Kind::Elevator, "elevators"},
    {Kind::ShopGold, "shop-gold"},
    {Kind::ShopRuby, "shop-rubies"},
    {Kind::ShopPackage, "shop-pack"},
    {Kind::ResourceSell, "sell"},
    {Kind::ResourceBuy, "buy"},
    {Kind::Car, "vehicles"},
    {Kind::Manager, "managers"},
    {Kind::BonusBox, "boxes"},
    {Kind::BonusCard, "cards"},
    {Kind::SpaceBuild, "space"},
    {Kind::HeadquarterBuild, "build"},
    {Kind::AdvanceLab, "laboratory"},
    {Kind::Purification, "refinery"},
};

GravensoleGame& screen() {
    return *GravensoleGame::getInstance();
}

hPopupManager& popups() {
    return *hPopupManager::getInstance();
}

// Closing everything first also means that a popup of the same kind is opened anew, which the
// tours rely on after changing the state behind it.
void openOnly(Kind kind) {
    popups().closeAllPopup();
    popups().setPopupLayer(kind, true);
}

// Something in every phase, so that each kind of row shows.
void arrangeMiddleGame(hGameControl& game) {
    game.coin = 48'000'000;
    game.ruby = 2500;
    game.bonusKey = 12;
    game.bonusPoint = 300;
    game.resourceNum.fill(150);
    game.spaceDevInfo.devCount = 2;
    game.buildManager.item = kBuildJobRefinery;
    game.unitInfo[kStartPlanet][0].level = 24;
    game.unitInfo[kStartPlanet][1].level = 7;
    // Between them these five rows stand at Leveling, Building, Make and Buy, so one round of the
    // popups meets all four phases.
    game.equipInfo[kStartPlanet] = {.item = 4, .state = BuildState::Leveling, .nowLv = 8};
    game.elevatorInfo[kStartPlanet] = {.item = 3, .state = BuildState::Building, .timeLeft = 4000, .nowLv = 20};
    game.drillHeadInfo[kStartPlanet] = {.item = 5, .state = BuildState::Leveling, .nowLv = 12};
    game.drillBodyInfo[kStartPlanet] = {.item = 4, .state = BuildState::Make, .nowLv = 20};
    game.drillTailInfo[kStartPlanet] = {.item = 3, .state = BuildState::Buy, .nowLv = 20};
    game.carInfo.item = 6;
    game.managerInfo[ManagerKind::Mine].timeLeft = 3000;
    game.bonusInfo.fill({.level = 2, .count = 9});
    game.miniGameDelay = kNoTimer;
}

} // namespace

ScreenTour::ScreenTour(int language) {
    driver.options().language = language;
    driver.java().answer("getConsentOn", "true");
}

// Both planets get their depth before the state is arranged. The wait at the end outlasts the
// quest panel's own opening, so that it does not appear in the middle of the first stop.
void ScreenTour::startMiddleGame() {
    startGame([](hGameControl& game) {
        setDepth(kStartPlanet, 240);
        setDepth(kPlanetVenus, 30);
        arrangeMiddleGame(game);
    });
    driver.sendBytes(JavaMessage::VideoReady);
    driver.wait(kQuestPanelSeconds);
}

// The count is a member of the fixture, so it runs on through restarts and keeps stops of the same
// name apart: the first two of the main leg become main-01-planets-locked.png and
// main-02-planets.png. The view is inspected whether or not pictures are asked for.
void ScreenTour::stopAt(const std::string& name) {
    passBy(name);
    ++stopCount_;
    if (const char* root = std::getenv("GRAVENSOLE_SHOTS")) {
        const auto folder = std::filesystem::path(root) / kLanguageTags.at(driver.options().language);
        std::filesystem::create_directories(folder);
        driver.shot(folder / fmt::format("{}-{:02}-{}.png", leg_, stopCount_, name));
    }
}

// Leaves stopCount_ alone, so picture numbers have no gaps.
void ScreenTour::passBy(const std::string& name) {
    driver.wait(kSettleSeconds);
    inspect(name);
}

// Plays two games: a new one, where the other planets are still locked, and then the arranged one.
// The first is closed before the second is launched.
void ScreenTour::tourMainScreen() {
    leg_ = "main";
    startGame();
    driver.wait(kQuestPanelSeconds);
    screen().setPlanetPannel(true);
    stopAt("planets-locked");
    driver.close();

    startMiddleGame();
    screen().setPlanetPannel(true);
    stopAt("planets");
    screen().setPlanetPannel(false);
    tourQuests();
    tourNews();
    for (const VeinKind kind : {VeinKind::Coin, VeinKind::Ruby}) {
        hEventManager::getInstance()->veinInfo[kStartPlanet] = {.veinKind = kind, .rubyReward = 77};
        // A vein held only in memory would not outlive the restart, so it is saved first.
        game().gameData_Save(_saveGameDataKind::Vein, kStartPlanet);
        restartGame();
        stopAt("vein");
    }
    // Comes last, as nothing here puts the mini-game away again.
    screen().setMiniGameVision(true);
    stopAt("mini-game");
}

void ScreenTour::tourQuests() {
    for (int step = 0; step < kQuestCount; ++step) {
        game().mainQuestIdx = step;
        game().resetMainQuestProgress(true);
        screen().resetQuestPannel(false);
        screen().setMainQuestPannel(true, false);
        // Every quest step is inspected, but only this one is pictured.
        game().isQuestStep(_questKind::BuildVenusDrillHead) ? stopAt("quest") : passBy("quest");
    }
    screen().setMainQuestPannel(false, false);
}

void ScreenTour::tourNews() {
    for (int number = 0; number < kNewsKindCount; ++number) {
        // The earlier news is ended while newsKind still names it; the fields of the next are
        // written only afterwards.
        game().endNews();
        game().newsKind = static_cast<NewsKind>(number);
        game().newsPercent = -25; // the widest figure
        game().newsTimeLeft = kNewsSeconds;
        screen().createNewsPannel();
        // With the half second inside stopAt() or passBy(), the new panel gets a full second to
        // settle.
        driver.wait(kSettleSeconds);
        game().newsKind == NewsKind::MineSpeedDown ? stopAt("news") : passBy("news");
    }
}

void ScreenTour::tourPopups() {
    leg_ = "popup";
    startMiddleGame();
    // Hidden missions are brought into progress so that the list has their rows to show as well.
    for (auto& mission : hMissionManager::getInstance()->mission)
        if (mission.state == MissionState::Hidden)
            mission.state = MissionState::InProgress;
    for (const auto& [kind, name] : kPopups)
        tourList(kind, name);
    // The offer is changed before tourList() reopens the shop, so the popup is built with the new
    // state.
    for (const PackageOffer offer : {PackageOffer::Second, PackageOffer::Complete}) {
        game().packageOfferState = offer;
        tourList(Kind::ShopPackage, "shop-pack");
    }
    tourBuildPhases();
    tourBuildingPhases();
    tourNewsBadges();
}

// The news begins while the popup is already open, so the stop shows what an open list makes of
// it. It is ended after each pair, so that the next popup opens without it.
void ScreenTour::tourNewsBadges() {
    for (const auto& [kind, news] :
         {std::pair(Kind::DrillHead, NewsKind::DrillPowerUp), std::pair(Kind::Unit, NewsKind::MineSpeedDown)}) {
        openOnly(kind);
        game().newsKind = news;
        game().newsPercent = 25;
        game().newsTimeLeft = kNewsSeconds;
        game().activateNews();
        screen().createNewsPannel();
        stopAt("news-badge");
        game().endNews();
    }
}

void ScreenTour::tourList(Kind kind, const std::string& name) {
    openOnly(kind);
    // A failure here leaves only this list; tourPopups() carries on with the next one.
    ASSERT_EQ(popups().getNowPopup(), kind);
    stopAt(name);
    engine::TableView* table = popups().getTable(kind);
    if (!table)
        return;
    const bool everyPageDiffers = kind == Kind::Mission || kind == Kind::BonusCard;
    // The offset starts negative at the top of a long list and grows by one table height a page.
    // From -500 with a height of 200 it visits -300, -100 and 100, then stops; a list whose top
    // offset is not negative has no further pages. The height must be above zero for the loop to
    // end.
    for (double offset = table->topOffset(); offset < 0;) {
        offset += table->height();
        table->setContentOffset(offset);
        everyPageDiffers ? stopAt(name) : passBy(name);
    }
    // The top is inspected a second time, now that the list has been scrolled away and back.
    table->setContentOffset(table->topOffset());
    passBy(name);
}

// The row after an item that is still being levelled names that item on its button.
void ScreenTour::tourBuildPhases() {
    for (const Kind kind : {Kind::DrillHead, Kind::Equip, Kind::Elevator, Kind::Car}) {
        for (int item = 0; item < kItemCount; ++item) {
            *game().getPropertyKindInfo(kind) = {.item = item,
                                                 .state = kind == Kind::Car ? BuildState::Buy : BuildState::Leveling};
            openOnly(kind);
            popups().resetInfo(kind, true);
            // Calls inspect() directly, without a wait or a picture: settling as passBy() does
            // would cost half a second for each item in all four popups.
            inspect(fmt::format("item {} of popup {}", item, toInt(kind)));
        }
    }
}

// The space steps and the headquarters buildings while they are made, and missions whose rewards are taken.
void ScreenTour::tourBuildingPhases() {
    // The two builders swap phases between the stops: first space is building while the
    // headquarters is at Make, then the other way round. The 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, so no part of the time is zero.
    game().spaceDevInfo = {.devCount = 1, .devStep = 1, .state = BuildState::Building, .timeLeft = 3725};
    game().buildManager = {.item = kBuildJobAdvanceLab, .state = BuildState::Make};
    openOnly(Kind::SpaceBuild);
    stopAt("space-running");
    game().spaceDevInfo = {.devCount = 1, .devStep = 0, .state = BuildState::Make};
    game().buildManager = {.item = kBuildJobAdvanceLab, .state = BuildState::Building, .timeLeft = 90};
    openOnly(Kind::SpaceBuild);
    stopAt("space-make");

    for (auto& mission : hMissionManager::getInstance()->mission)
        mission.state = MissionState::Finished;
    // The states were written past the manager's own methods, so the order of the rows is reset by
    // hand before the list opens.
    hMissionManager::getInstance()->resetViewOrder();
    openOnly(Kind::Mission);
    stopAt("missions-done");
}

// Dialogs stand over a popup or the bare mine, so each is put away before the next is called up.
// An assertion that fails in here ends the tour, but one inside a nested tour only ends that part.
void ScreenTour::tourDialogs() {
    leg_ = "dialog";
    startMiddleGame();
    for (const auto& [kind, button] :
         {std::pair(Kind::DrillHead, PopupButton::DrillSpec), std::pair(Kind::Unit, PopupButton::UnitSpec)}) {
        openOnly(kind);
        ASSERT_TRUE(driver.tapButton(button));
        stopAt("breakdown");
        driver.tap(kScreen.centre());
    }
    openOnly(Kind::DrillBody);
    popups().setDeficientPopup({.resourceKind = {4, 17, 20}, .resourceAmount = {100, 4000, 900}});
    stopAt("missing-minerals");
    openOnly(Kind::ResourceSell);
    ASSERT_TRUE(driver.tapButton(PopupButton::ResourceInfo));
    stopAt("mineral-guide");
    ASSERT_TRUE(driver.tapButton("closesmall"));
    tourCardDialogs();
    tourGuide();

    // With a popup still open the back key would close that instead of offering to quit.
    popups().closeAllPopup();
    driver.back();
    ASSERT_TRUE(shows(MainTag::QuitDialog));
    stopAt("quit");
    screen().removeChildByTag(MainTag::QuitDialog);
    screen().addChild(engine::makeAndInit<ReviewLayer>(), MainZ::ReviewPrompt, MainTag::ReviewPrompt);
    stopAt("review");
    screen().removeChildByTag(MainTag::ReviewPrompt);
    tourNotices();
}

void ScreenTour::tourCardDialogs() {
    constexpr double kDealSeconds = 2;
    openOnly(Kind::BonusBox);
    ASSERT_TRUE(driver.tapButton(PopupButton::BoxOdds));
    stopAt("odds");
    driver.tap(kScreen.centre());
    // Paid for from the 12 keys and 2500 rubies that arrangeMiddleGame() handed out.
    ASSERT_TRUE(driver.tapButton(PopupButton::BuyNormalBoxes));
    driver.wait(kDealSeconds);
    stopAt("box");
    ASSERT_TRUE(driver.tapButton(HudButton::CloseBox));

    openOnly(Kind::BonusCard);
    // This dialog and the two after it are each closed with the back key, which leaves the card
    // popup open for the next.
    popups().setUpgreadPopup(nullptr, BonusCard::MiningSpeed);
    stopAt("card-level");
    driver.back();
    popups().setBonusCardToRubyPopup(nullptr, BonusCard::MiningSpeed);
    stopAt("card-exchange");
    driver.back();
    popups().setCardChangePopup();
    stopAt("card-trade");
    driver.back();
}

void ScreenTour::tourGuide() {
    openOnly(Kind::Option);
    ASSERT_TRUE(driver.tapButton("option_btn_guide"));
    // The page is inspected before the next one is looked for, so a single page is covered too.
    // The loop ends when no next button can be tapped, which keeps the number of pages out of the
    // test.
    do
        stopAt("guide");
    while (driver.tapButton(NoticeButton::NextPage));
    ASSERT_TRUE(driver.tapButton(NoticeButton::Close));
    driver.wait(kSettleSeconds);
}

void ScreenTour::tourNotices() {
    struct Notice {
        noticeType type;
        Text text;
        const char* name;
    };
    constexpr Notice kNotices[] = {
        {noticeType::RubyGift, Text::GiftTitle, "gift"},    {noticeType::Text, Text::NoGiftWaiting, "no-gift"},
        {noticeType::BadNews, Text::None, "bad-news"},      {noticeType::SpaceSearch, Text::None, "space-search"},
        {noticeType::OfflineReward, Text::None, "offline"}, {noticeType::BuildsFinished, Text::None, "builds-finished"},
    };
    constexpr double kEntranceSeconds = 1.5;
    driver.sendBytes(JavaMessage::VideoReady);
    // The bad-news and builds-finished notices are created with Text::None, so the state they tell
    // of is set up before them.
    game().newsKind = NewsKind::DrillHeadDearer;
    game().newsTimeLeft = kNewsSeconds;
    screen().setRestBuildComplete(Kind::Equip, kStartPlanet, 5);
    for (const auto& [type, text, name] : kNotices) {
        screen().addChild(NoticeLayer::createWithNotice(type, text, 120, 35), MainZ::ReturnNotice,
                          MainTag::ReturnNotice);
        driver.wait(kEntranceSeconds);
        stopAt(name);
        // Every notice uses the same tag, so the old one has to go before the next is added.
        screen().removeChildByTag(MainTag::ReturnNotice);
    }
}

void ScreenTour::tourLessons() {
    leg_ = "lesson";
    startNewGame();
    for (int number = 0; number < kTutorialCount; ++number) {
        const auto lesson = static_cast<_tutorialKind>(number);
        game().resourceNum[kFirstResource] += 50;
        const std::string name = fmt::format("lesson{}", number);
        // Finishing a lesson is not enough: the count must have grown, which shows that the
        // follower called back at least once with something to inspect.
        const int stopsBefore = stopCount_;
        screen().checkToturial(lesson, true);
        ASSERT_TRUE(LessonFollower(driver).finishLesson([&] { stopAt(name); })) << name;
        ASSERT_GT(stopCount_, stopsBefore) << name << " has said nothing";
        // A popup the lesson left open would otherwise stand in the way of the next lesson.
        popups().closeAllPopup();
    }
}
