/*
 * Follows the list of other games from the server's documents to the screen that offers them. The
 * free functions build a sound list and test its reader alone; the MoreGames fixture serves the
 * list and its pictures from a local server, and connect() makes the running game fetch them. A
 * test can spoil the list or a picture first, then see whether the button opens MoreScene. When
 * something is lacking, the button falls back on the list the Java side shows, and play goes on as
 * before.
 */
#include "engine/platform/Files.h"
#include "mainscreen/HudIds.h"
#include "mine/GravensoleGame.h"
#include "mine/ScreensAhead.h"
#include "popups/PopupFamily.h"
#include "services/MoreScene.h"
#include "services/Services.h"
#include "shell/GameExitLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/core.h>
#include <json/json.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

constexpr const char* kOwnPackage = "own.game";

// Sets no country fields; an entry without them is offered in any country, even an unknown one.
Json::Value gameEntry(const std::string& package, const std::string& icon) {
    Json::Value entry;
    entry["AOS_PACKAGE"] = package;
    entry["IMG_URL"] = icon;
    return entry;
}

// A category list of twelve games.
Json::Value listOn(const std::string& host) {
    Json::Value list;
    list["RATE"] = 100;
    for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"})
        list[key] = host + "/" + key;
    // The addresses carry no extension: the reader is given it separately, and the fixture serves
    // the pictures under the full name.
    for (int game = 0; game < 12; ++game)
        list["PACKAGE"].append(gameEntry(fmt::format("game.{}", game), fmt::format("{}/icon{}", host, game)));
    return list;
}

// Twelve sound games stand beside the entry, because a list with fewer is refused as a whole; 13
// games then mean that the entry was kept.
bool isListed(const Json::Value& entry, const std::string& country = "kr") {
    Json::Value list = listOn("https://host");
    list["PACKAGE"].append(entry);
    const auto read =
        readMoreList(list.toStyledString(), {QORV_OS::Android, QORV_SCREEN::Portrait, ".webp", kOwnPackage, country});
    return read && read->games.size() == 13;
}

TEST(MoreList, FiltersByCountryAndLeavesOutTheOwnGame) {
    struct Case {
        const char *allowed, *denied, *country;
        bool listed;
    };
    // An allow list that names the country wins over a denial of it, and one that does not name it
    // shuts it out. Under `all` the denials decide: us is named and refused, de is not and passes,
    // and an unknown country is refused when there are denials. `empty` counts as no denials.
    // Countries and `all` match in upper or lower case.
    for (const Case& c : std::vector<Case>{{"KR|JP", "KR", "kr", true},
                                           {"KR|JP", "", "us", false},
                                           {"all", "US|CA", "us", false},
                                           {"all", "US|CA", "de", true},
                                           {"all", "US|CA", "", false},
                                           {"ALL", "empty", "", true}}) {
        Json::Value entry = gameEntry("other", "https://host/other");
        entry["AOS_ALLOW_CONTRY_CODE"] = c.allowed;
        entry["AOS_DENY_CONTRY_CODE"] = c.denied;
        EXPECT_EQ(isListed(entry, c.country), c.listed) << c.allowed << ' ' << c.denied << ' ' << c.country;
    }
    // Differs from kOwnPackage only in case, which must not be enough to make the game offer
    // itself.
    EXPECT_FALSE(isListed(gameEntry("OWN.game", "https://host/own")));
}

TEST(MoreList, SkipsAddressesThatAreNotPlainWebPictures) {
    using namespace std::string_literals;
    // The suffix s keeps the zero byte inside its string, where a plain literal would end at it.
    // The other addresses lack a web scheme, a host or a file name, or hold a backslash, a line
    // break or too long a name.
    for (const std::string& icon :
         {"file:///etc/passwd"s, "ftp://host/icon"s, "icon"s, "https://host/"s, "https://host/..\\icon"s,
          "https://host/savedGameData.txt\0"s, "https://host/a\nb"s, "https://host/" + std::string(300, 'a')})
        EXPECT_FALSE(isListed(gameEntry("other", icon))) << icon;
}

// Links every asset but one into `to`.
void linkAssetsWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::filesystem::path& missing) {
    // Only the directories on the way to the missing file are made anew; everything beside them is
    // linked whole. For `moregame/1/title_v1.webp`, `moregame` is created and entered with
    // `1/title_v1.webp` left to find, then `1` with `title_v1.webp`, and there the name equals the
    // rest of the path and gets no link.
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const auto name = entry.path().filename();
        if (name == *missing.begin() && std::next(missing.begin()) != missing.end())
            linkAssetsWithout(entry.path(), to / name, missing.lexically_relative(name));
        else if (name != missing)
            std::filesystem::create_symlink(entry.path(), to / name);
    }
}

class MoreGames : public GameTest {
protected:
    // Starts the game without a list. The list and its pictures are not fetched until connect(),
    // so a test may still change them.
    MoreGames() : list(listOn(server.url())) {
        driver.options().hosts.moreGames = server.url();
        // Two steps lead to the list: this document gives the category of the own package, then
        // the address for that category.
        server.serve("/moregame/main.json",
                     fmt::format(R"({{"APPS": {{"{}": "idle"}}, "CATEGORYS": {{"idle": "{}"}}}})", kOwnPackage,
                                 server.url("/idle.json")));
        startGame();
        // Real pictures of the game are served, because one that cannot be decoded keeps MoreScene
        // shut.
        for (const auto& [name, asset] : {std::pair{"BG_IMG_URL_ROW", "game/minigame/mini_bg"},
                                          {"BG_IMG_URL_COL", "global/ingame_popup_bg"},
                                          {"GOTIT_IMG_URL", "moregame/1/gotit_1"},
                                          {"ICONBACK_IMG_URL", "game/game_btn_building1"},
                                          {"MORE_IMG_URL", "global/btn_moregame_0"},
                                          {"START_IMG_URL", "global/global_btn_o"},
                                          {"X_IMG_URL", "global/global_btn_closesmall"}})
            servePicture(name, asset);
        for (int game = 0; game < 12; ++game)
            servePicture(fmt::format("icon{}", game), fmt::format("game/resource/ingame_popup_resources_{}", game));
    }

    void servePicture(const std::string& name, const std::string& asset) {
        server.serve("/" + name + ".webp", engine::files().read(asset + ".webp").value());
    }

    // The cached file of a picture served here.
    std::string cached(const std::string& name) const { return cacheNameOf(server.url("/" + name + ".webp")); }

    // Serves the list as it stands now, has the game fetch it and waits for the requests to end. A
    // failed assertion leaves only this helper; the calling test runs on.
    void connect(int screenFlag = 1) {
        server.serve("/idle.json", list.toStyledString());
        nativeMoreSet("AOS_PACKAGE", "webp", "KR", kOwnPackage, screenFlag);
        ASSERT_TRUE(driver.settle());
    }

    // The button has to be there in either case, since without a usable list it leads to the Java
    // side's own; the result tells which of the two ways was taken.
    bool opensFromTheMainScreen() {
        EXPECT_TRUE(driver.tapButton(HudButton::MoreGames));
        driver.wait(0.1);
        return driver.sceneName() == "MoreScene";
    }

    // Looks for the cache names of the addresses listOn() gives, so an icon moved to another
    // address is not found here.
    std::vector<ScreenNode> iconButtons() const {
        std::vector<ScreenNode> icons;
        for (int game = 0; game < 12; ++game)
            std::ranges::copy(findButtons(cached(fmt::format("icon{}", game))), std::back_inserter(icons));
        return icons;
    }

    // Counts distinct top edges: twelve icons in rows of three have four, in rows of six two.
    std::size_t countRows() const {
        std::set<float> rows;
        for (const ScreenNode& icon : iconButtons())
            rows.insert(icon.rect.top());
        return rows.size();
    }

    // Must stay ahead of `list`: members are constructed in this order, and the list is built from
    // the server's address.
    LoopbackServer server;
    Json::Value list;
};

TEST_F(MoreGames, ShowsTwelveGamesInEitherGridAndPopsBack) {
    nativeInstallPackage("game.3");
    // Flag 1 gives rows of three and flag 0 rows of six. The second round also shows that the grid
    // can change while the game runs.
    for (const auto& [screenFlag, rows] : {std::pair{1, 4u}, {0, 2u}}) {
        connect(screenFlag);
        ASSERT_TRUE(opensFromTheMainScreen());
        EXPECT_EQ(iconButtons().size(), 12u);
        EXPECT_EQ(countRows(), rows);
        EXPECT_TRUE(showsPicture(cached("GOTIT_IMG_URL")));
        // Empties the record, so that the first call found below comes from the tap on the icon.
        driver.calls();
        ASSERT_TRUE(driver.tapButton(cached("icon3")));
        EXPECT_EQ(driver.calls().at(0).args, engine::JavaArguments{"game.3"});
        driver.back();
        driver.back();
        driver.wait(0.1);
        EXPECT_EQ(driver.sceneName(), "GravensoleGame");
    }
}

TEST_F(MoreGames, EachGameShowsItsOwnIconWhateverTheFileIsCalled) {
    // Game 3's icon has the file name of game 4's in another folder, game 6's that of game 5's on another host.
    LoopbackServer otherHost;
    list["PACKAGE"][3]["IMG_URL"] = server.url("/other/icon4");
    list["PACKAGE"][6]["IMG_URL"] = otherHost.url("/icon5");
    servePicture("other/icon4", "game/resource/ingame_popup_resources_3");
    otherHost.serve("/icon5.webp", engine::files().read("game/resource/ingame_popup_resources_6.webp").value());
    connect();

    std::array<_IconInfo, kShownIconCount> shown;
    _MoreEtcImgInfo images;
    MoreManager::getInstance()->getIconlist(shown, images);
    std::set<std::string> files;
    for (const _IconInfo& icon : shown) {
        SCOPED_TRACE(icon.package);
        // Cutting `game.` off the package leaves the number of its picture: game.11 must show
        // resources_11. The bytes are compared, as a swapped icon would still be a valid file.
        const std::string served = fmt::format("game/resource/ingame_popup_resources_{}.webp", icon.package.substr(5));
        EXPECT_EQ(engine::files().read(icon.image), engine::files().read(served));
        EXPECT_TRUE(icon.image.ends_with(".webp"));
        files.insert(icon.image);
    }
    // If files were named after the last part of the address alone, games 3 and 4 would share one
    // and games 5 and 6 another, leaving 10.
    EXPECT_EQ(files.size(), 12u);
}

TEST_F(MoreGames, FollowsTheLogoFromTheCacheAtItsRate) {
    connect();
    driver.options().language = toInt(Language::Korean);
    // The two ends of the rate leave nothing to chance: at 0 the logo leads to the mine, at 100 to
    // the offer. The pictures are in the cache from the first connect().
    for (const auto& [rate, scene] : {std::pair{0, "GravensoleGame"}, {100, "MoreScene"}}) {
        const std::size_t requestsBefore = server.requestedPaths().size();
        driver.restart();
        list["RATE"] = rate;
        connect();
        EXPECT_EQ(server.requestedPaths().size(), requestsBefore + 2) << "only the two documents";
        driver.wait(1.2);
        EXPECT_EQ(driver.sceneName(), scene);
    }
    // The loop ended with the rate of 100, so its MoreScene is still up.
    EXPECT_TRUE(showsPicture("moregame/1/title_v1"));
    ASSERT_TRUE(driver.tapButton(MoreButton::Start));
    waitForMainScene();
}

TEST_F(MoreGames, LeavesOutATitleThatTheLanguageLacks) {
    const TempDirectory assets;
    linkAssetsWithout(GRAVENSOLE_ASSETS, assets.path(), "moregame/1/title_v1.webp");
    driver.options().assetDirectory = assets.path();
    driver.options().language = toInt(Language::Korean);
    driver.restart();
    waitForMainScene();
    connect();
    ASSERT_TRUE(opensFromTheMainScreen());
    EXPECT_FALSE(showsPicture("moregame/1/title_v1"));
    EXPECT_TRUE(showsPicture("moregame/1/start_1"));
    // The linked assets are deleted when this scope ends, before the fixture's driver goes, so the
    // game has to be closed first.
    driver.close();
}

TEST_F(MoreGames, StaysAwayWhenTheListIsShortBarredOrSpoilt) {
    // Every round begins from this copy and inherits no damage from the one before.
    const Json::Value sound = list;
    // Each spoiler is one cause: a game too few, the own package barred in other case, a picture
    // address missing, a rate that is no number, an entry that is no object, and a document that
    // is no object. The odd entry bars the list although twelve sound games remain.
    const std::vector<std::function<void()>> spoilers{
        [&] { list["PACKAGE"].resize(11); },     [&] { list["DENY_APPID"] = "x|OWN.GAME"; },
        [&] { list.removeMember("X_IMG_URL"); }, [&] { list["RATE"] = "often"; },
        [&] { list["PACKAGE"].append(7); },      [&] { list = Json::arrayValue; }};
    for (const auto& spoil : spoilers) {
        list = sound;
        spoil();
        connect();
        EXPECT_FALSE(opensFromTheMainScreen()) << list;
    }
}

TEST_F(MoreGames, APictureLostFromTheCacheLeavesTheButtonsTheJavaSidesList) {
    connect();
    // Removed after the list was ready, so the button has to look at the files again when it is
    // pressed.
    std::filesystem::remove(dataDirectory.file(cached("icon3")));
    driver.requests();
    EXPECT_FALSE(opensFromTheMainScreen());
    EXPECT_THAT(driver.requests(), testing::Contains(JavaRequest::ShowMoreGames));
    // The back key brings up the exit dialog, whose own button must take the same way to the Java
    // side.
    driver.back();
    ASSERT_TRUE(driver.tapButton(GameExitLayer::Button::MoreGames));
    driver.wait(0.1);
    EXPECT_EQ(driver.sceneName(), "GravensoleGame");
    EXPECT_THAT(driver.requests(), testing::Contains(JavaRequest::ShowMoreGames));
}

TEST_F(MoreGames, ABrokenPictureIsFetchedAgainAtTheNextStart) {
    // The first 60 bytes begin like a picture but cannot be decoded.
    server.serve("/icon5.webp", engine::files().read("global/global_btn_o.webp").value().substr(0, 60));
    connect();
    EXPECT_FALSE(opensFromTheMainScreen());
    // Left in the cache, the broken file would pass for one already fetched and would not be asked
    // for again.
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.file(cached("icon5"))));
    servePicture("icon5", "global/global_btn_o");
    connect();
    EXPECT_TRUE(opensFromTheMainScreen());
}

TEST_F(MoreGames, ADeadSilentOrHostileServerChangesNothingForThePlayer) {
    server.redirect("/icon5.webp", "file:///etc/passwd");
    server.serveEndlessBody("/icon6.webp");
    server.serve("/idle.json", list.toStyledString());
    // The temporary server is gone at the end of this statement, which leaves an address where it
    // no longer listens.
    const std::string dead = LoopbackServer().url();
    struct Server {
        const char* name;
        std::function<void()> arrange;
        bool answers;
    };
    // The order matters: the silent round needs the address that the hostile one sets, and its
    // neverAnswer() would spoil a round after it. `answers` tells whether the requests come to an
    // end; a refused connection does, so it is true for the dead server.
    const Server servers[] = {
        {"dead", [&] { driver.options().hosts.moreGames = dead; }, true},
        {"hostile", [&] { driver.options().hosts.moreGames = server.url(); }, true},
        {"silent", [&] { server.neverAnswer("/moregame/main.json"); }, false},
    };
    for (const auto& [name, arrange, answers] : servers) {
        SCOPED_TRACE(name);
        arrange();
        driver.restart();
        // Called directly, because connect() insists that the requests end.
        nativeMoreSet("AOS_PACKAGE", "webp", "KR", kOwnPackage, 1);
        if (answers) {
            EXPECT_TRUE(driver.settle());
        }
        waitForMainScene();
        driver.wait(1);
        EXPECT_EQ(driver.sceneName(), "GravensoleGame");
        EXPECT_TRUE(game().isPlayGame());
        driver.requests();
        EXPECT_FALSE(opensFromTheMainScreen());
        EXPECT_THAT(driver.requests(), testing::ElementsAre(JavaRequest::ShowMoreGames)) << "the Java side's own list";
        // `passwd` is the last part of the redirect's target, which must not become a file in the
        // cache either.
        for (const std::string& kept : {cached("icon5"), cached("icon6"), std::string("passwd")})
            EXPECT_FALSE(std::filesystem::exists(dataDirectory.file(kept))) << kept;
    }
    EXPECT_TRUE(std::filesystem::exists(dataDirectory.file(cached("icon7")))) << "the sound pictures are kept";
}

// The list may arrive at any moment of play; its pictures join what the mine expects, rather than replace it.
TEST_F(MoreGames, ItsPicturesJoinTheMinesWishWhenTheListArrives) {
    // Borrowed from the running scene's children, so it is valid only as long as that scene lives.
    const ScreensAhead* ahead = nullptr;
    for (const auto& child : GravensoleGame::getInstance()->children())
        if (const auto* found = dynamic_cast<const ScreensAhead*>(child.get()))
            ahead = found;
    ASSERT_TRUE(ahead);
    ASSERT_TRUE(ahead->asked());
    EXPECT_FALSE(ahead->asked()->moreGamesReady);
    connect();
    driver.wait(0.1);
    ASSERT_TRUE(ahead->asked());
    EXPECT_TRUE(ahead->asked()->moreGamesReady) << "the mine asked again once the list was ready";
    // The wish has to hold both kinds at once: an icon from the new list and the background of one
    // of the mine's own popups.
    const std::vector<std::string> wish = likelyPictures(*ahead->asked());
    EXPECT_THAT(wish, testing::Contains(dataDirectory.file(cached("icon3"))));
    EXPECT_THAT(wish, testing::Contains(familyOf(_popupKind::DrillHead)->look.background));
}

TEST_F(MoreGames, AReturnAfterAnAbsenceLeavesItForTheMine) {
    connect();
    ASSERT_TRUE(opensFromTheMainScreen());
    driver.leaveFor(3600);
    waitForMainScene();
    EXPECT_EQ(driver.sceneName(), "GravensoleGame");
}

} // namespace
