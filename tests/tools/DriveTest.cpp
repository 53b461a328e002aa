/*
 * Feeds text commands to the driver as the command-line tool would, and checks both the JSON
 * replies and their effect on the game. The fixture wraps runCommand twice: run gives the raw
 * reply, ask parses it. The tests cover working commands, malformed ones, and the repeatability of
 * a seeded run.
 */
#include "engine/graphics/Image.h"
#include "engine/platform/Json.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriveTest : public GameTest {
protected:
    std::string run(const std::string& line) { return runCommand(driver, line); }
    Json::Value ask(const std::string& line) { return engine::parseJson(run(line)).value(); }
};

TEST_F(DriveTest, CommandsReachTheGameAndReportsShowIt) {
    driver.launch();
    EXPECT_EQ(ask("state")["scene"], "IntroScene");
    EXPECT_THAT(run("calls"), HasSubstr(R"({"args":[122,0,0],"method":"doJniMessage"})"));
    // Reading the calls also empties the list, so a second report has none.
    EXPECT_EQ(run("calls"), R"({"ok":true,"calls":[]})");

    startGame();
    // The trailing carriage return on the last command must be tolerated.
    for (const char* line : {"prices 1 EUR|2 EUR", "int z 10", "wait 0.2\r"})
        EXPECT_EQ(run(line), R"({"ok":true})") << line;
    const Json::Value state = ask("state");
    EXPECT_EQ(state["scene"], "GravensoleGame");
    EXPECT_EQ(state["ruby"], 800);
    EXPECT_EQ(state["floors"][kStartPlanet], 1);
    EXPECT_EQ(state["popups"][0], toInt(_popupKind::ShopPackage));
    EXPECT_THAT(run("nodes"), HasSubstr(R"("reachable":true)"));

    const std::string picture = dataDirectory.file("a shot.png");
    ASSERT_TRUE(ask("shot " + picture)["ok"].asBool());
    EXPECT_EQ(engine::readImageSize(picture), (engine::Size{720, 1280}));
}

TEST_F(DriveTest, AMalformedCommandIsRefusedWhole) {
    driver.launch();
    // Extra arguments, units, negative numbers and values that are not finite or far too large are
    // refused, not trimmed to something usable.
    for (const char* line : {"", "fly", "wait", "wait -1", "wait nan", "wait 2s", "wait 5 5", "tap 1", "clock 1e300",
                             "bytes 112 x", "int z", "shot /absent/x.png"})
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":")")) << line;
    EXPECT_EQ(driver.sceneName(), "IntroScene");
}

TEST_F(DriveTest, TheSameSeedAndCommandsGiveTheSameRun) {
    const auto play = [this](std::uint32_t seed) {
        const TempDirectory saves;
        driver.options().dataDirectory = saves.path();
        driver.options().seed = seed;
        // With empty saves and the clock set back, the seed is the one thing that differs between
        // runs.
        driver.setClock(driver.options().time);
        startGame();
        run("wait 200");
        std::string outcome = run("state") + run("nodes") + game().userId;
        // Closed here because the directory of the saves is deleted when the lambda returns.
        driver.close();
        return outcome;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
