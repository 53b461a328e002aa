// The trials of spoilt input. Each spoils one source, and has the random player play on what comes of it.
#include "engine/platform/Files.h"
#include "services/Services.h"
#include "shell/hNetworkMessage.h"
#include "tools/stress/Mutations.h"
#include "tools/stress/RandomPlayer.h"
#include "tools/stress/Stages.h"

#include <fmt/core.h>
#include <json/value.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "https://services.example";
constexpr const char* kOwnPackage = "own.game";
constexpr double kPastTitleSeconds = 4.5;

// A file that cannot be read counts as empty, so the trial carries on with an empty text.
std::string read(const fs::path& file) {
    return engine::files().read(file.string()).value_or("");
}

// Opening truncates, so nothing of the old contents is left, and the temporary stream closes
// before the function returns.
void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void launchPastTitle(GameDriver& driver) {
    driver.launch();
    driver.wait(kPastTitleSeconds, 0.1);
}

// A copy of the assets made of links, but for the folder of the tables and texts.
fs::path copyAssets(const fs::path& copy) {
    fs::create_directories(copy);
    for (const fs::path& entry : fs::directory_iterator(engine::assetsBesideProgram())) {
        // The trial rewrites and removes files in this folder, and a write through a link would
        // change the real assets. Only the files directly inside are copied, not those of deeper
        // folders.
        if (entry.filename() == "data")
            fs::copy(entry, copy / "data");
        else
            fs::create_symlink(entry, copy / entry.filename());
    }
    return copy;
}

// The set puts the paths in order. A directory iterator promises none, and the dice are rolled
// file by file, so one seed could otherwise spoil different files on different runs. The list is
// also complete before a caller removes anything.
std::set<fs::path> filesIn(const fs::path& directory) {
    return {fs::directory_iterator(directory), {}};
}

void sendNoise(Dice& dice) {
    using enum JavaMessage;
    // One time in four this is any byte at all, which may or may not be a known kind.
    const char kind = dice.oneIn(4) ? static_cast<char>(dice.next())
                                    : static_cast<char>(dice.pick({VideoReady, VideoWatched, Consented, SignInChanged,
                                                                   CloudRestored, Gift, Purchased}));
    const auto number = [&dice] {
        // Both draws are made, in this order, before one of the four values is picked.
        return dice.pick({dice.uniform(-2, 20), static_cast<int>(dice.next()), INT32_MAX, INT32_MIN});
    };
    const auto list = [&dice] { return mutateBytes("1|0|$1.99|0|1|0|0|1|1|0|1|1|0|1|0|0|1|1|0|0|0|1", dice); };
    auto* bridge = hNetworkMessage::getInstance();
    // A body runs only once its message is chosen, so arguments are drawn for that message alone.
    // The kind is drawn beforehand in any case.
    const std::function<void()> messages[] = {
        [&] { bridge->RiceiveGooglePlayMsg(dice.oneIn(10) ? std::string() : kind + drawText(dice)); },
        [&] { bridge->ReceiveIntMessage(kind, number()); },
        [&] { bridge->RiceiveInappList(list()); },
        [&] { bridge->RiceiveAchievementList(list()); },
        [&] { bridge->setLanguageCode(number()); },
        [&] { nativeMoreSet(dice.oneIn(2) ? "AOS_PACKAGE" : drawText(dice), "webp", list(), kOwnPackage, number()); },
        [&] { nativeInstallPackage(drawText(dice)); },
        nativeCrossSet,
    };
    dice.pick(messages)();
}

// One of the documents and pictures that the services fetch is spoilt, or several.
void serveDocuments(engine::ScriptedHttp& server, Dice& dice) {
    const auto address = [](const std::string& path) { return fmt::format("{}/{}", kHost, path); };
    const std::string picture = read(fs::path(engine::assetsBesideProgram()) / "global/global_btn_o.webp");
    // The address handed back lacks the extension: icon3 is answered as icon3.webp, but the list
    // names it icon3. With 23 pictures at one chance in 40 each, about 44 rounds of serving in 100
    // pick at least one for spoiling.
    const auto servePicture = [&](const std::string& name) {
        server.answer(address(name + ".webp"), dice.oneIn(40) ? mutateBytes(picture, dice) : picture);
        return address(name);
    };
    // Each document has its own even chance, so all three are left alone one time in eight.
    const auto serve = [&](const std::string& path, const std::string& json) {
        server.answer(address(path), dice.oneIn(2) ? mutateJson(json, dice) : json);
    };

    Json::Value list;
    list["RATE"] = 100;
    list["DENY_APPID"] = "other.game|empty";
    for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"})
        list[key] = servePicture(key);
    for (int game = 0; game < 16; ++game) {
        Json::Value& entry = list["PACKAGE"][game];
        entry["AOS_PACKAGE"] = fmt::format("game.{}", game);
        entry["AOS_ALLOW_CONTRY_CODE"] = "KR|JP";
        entry["IMG_URL"] = servePicture(fmt::format("icon{}", game));
    }
    serve("idle.json", list.toStyledString());
    // The documents form a chain: this one maps the package to a category and the category to the
    // address of the list, which in turn names the pictures.
    serve("moregame/main.json", fmt::format(R"({{"APPS": {{"{}": "idle"}}, "CATEGORYS": {{"idle": "{}"}}}})",
                                            kOwnPackage, address("idle.json")));
    serve("policy_ver_check/policy.json", R"({"version": 1, "chkday": 3})");
}

} // namespace

void fuzzSaves(const Round& round) {
    Dice dice(round.seed);
    prepareSaves(round);
    GameDriver driver(optionsFor(round));
    // A new game has yet to write anything.
    driver.launch();
    driver.close();
    // The game is closed by now, so it cannot write over the spoilt files before the next launch
    // reads them.
    for (const fs::path& file : filesIn(driver.options().dataDirectory))
        write(file, mutateSave(read(file), dice));
    driver.moveClock(dice.pick({0, 3600}));
    launchPastTitle(driver);
    RandomPlayer player(driver, round.seed);
    player.act(round.actions);
    player.returnToMine();
}

void fuzzBalanceFiles(const Round& round) {
    Dice dice(round.seed);
    prepareSaves(round);
    GameDriver driver(optionsFor(round));
    const fs::path assets = copyAssets(round.directory / "assets");
    for (const fs::path& file : filesIn(assets / "data")) {
        // One file in 40 goes missing. Half of the others are spoilt, so about 49 in 100 are
        // changed and as many stay whole.
        if (dice.oneIn(40))
            fs::remove(file);
        else if (dice.oneIn(2))
            write(file, mutateJson(read(file), dice));
    }
    // This has to come before the launch, or the game would start on the real assets.
    driver.options().assetDirectory = assets;
    launchPastTitle(driver);
    RandomPlayer(driver, round.seed).act(round.actions);
}

void fuzzBridge(const Round& round) {
    Dice dice(round.seed);
    prepareSaves(round);
    GameDriver driver(optionsFor(round));
    RandomPlayer player(driver, round.seed);
    for (int action = 0; action < round.actions; ++action) {
        player.act();
        // The roll is kept, because a game sent to the background here must be brought back after
        // the message.
        const bool away = dice.oneIn(10);
        if (away)
            driver.background();
        sendNoise(dice);
        if (away)
            driver.foreground();
    }
    player.returnToMine();
}

void fuzzDocuments(const Round& round) {
    constexpr int kLaunches = 4;
    Dice dice(round.seed);
    GameDriver driver(optionsFor(round));
    driver.options().hosts = {kHost, kHost, kHost};
    RandomPlayer player(driver, round.seed);
    // One player goes through all the launches, while each launch gets a new server with newly
    // drawn documents. The server is set before the restart, so that the restarted game asks the
    // new one.
    for (int launch = 0; launch < kLaunches; ++launch) {
        const auto server = std::make_shared<engine::ScriptedHttp>();
        serveDocuments(*server, dice);
        driver.options().http = server;
        driver.java().answer("agm_getLanguage", dice.pick({"ko", "en"}));
        driver.restart(dice.pick({0, 1'000'000}));
        nativeMoreSet("AOS_PACKAGE", "webp", "KR", kOwnPackage, dice.uniform(0, 1));
        driver.settle();
        driver.wait(1.2, 0.1);
        // The division drops the remainder: 103 actions make four turns of 25.
        player.act(round.actions / kLaunches);
    }
}
