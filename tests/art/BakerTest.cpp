/*
 * Runs the picture baker as a separate program over a small set of art sources in a temporary
 * directory, and judges it by its exit status, its log and the pictures it leaves. The fixture
 * writes a palette, words and drawings; a test may add sources and then hands a manifest to
 * bake(). Sources and output stay between the bakes of one test, so a later run shows what is
 * kept, redone or removed.
 */
#include "engine/graphics/Image.h"
#include "tests/support/TempDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Baker : public testing::Test {
protected:
    Baker() {
        write("art/palette.json", R"({"red": "#ff0000", "blue": "#0000ff"})");
        write("art/style.css", "");
        write("art/words/0.json", R"({"sell": "Sell", "buy": "Buy & sell everything at once"})");
        // The tile is red unless an entry sets paint, as the text after the bar is the default. At
        // the size [100, 40] used below, one unit of the sign or the plate is one pixel.
        write("art/svg/shapes.svg", R"(<svg>
            <symbol id="tile" viewBox="0 0 {{w}} {{h}}"><use href="#square"/></symbol>
            <rect id="square" width="{{w}}" height="{{h}}" fill="{{paint|{{red}}}}"/>
            <symbol id="sign" viewBox="0 0 100 40">
              <text x="50" y="30" font-size="30" text-anchor="middle" data-fit="80">{{word.{{key}}}}</text>
            </symbol>
            <symbol id="plate" viewBox="0 0 100 40"><text x="50" y="30" font-size="30">{{word.{{key}}}}</text></symbol>
            </svg>)");
    }

    void write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(directory_.file(name)).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the baker starts.
        std::ofstream(directory_.file(name)) << text;
    }

    bool bake(const std::string& manifest) {
        write("art/manifest/test.json", manifest);
        // The shell enters the directory first, so that art, out and log are found there; 2>&1
        // sends complaints on either stream to the log.
        const int status = std::system(
            fmt::format("cd '{}' && '{}' --out out > log 2>&1", directory_.path(), GRAVENSOLE_BAKER).c_str());
        log_ = (std::ostringstream() << std::ifstream(directory_.file("log")).rdbuf()).str();
        return status == 0;
    }

    bool exists(const std::string& name) const { return fs::exists(directory_.file("out/" + name)); }
    engine::Image image(const std::string& name) const {
        return engine::readImage(directory_.file("out/" + name)).value();
    }

    TempDirectory directory_;
    std::string log_;
};

TEST_F(Baker, RewritesOnlyWhatChangedAndRemovesOnlyItsOwnFiles) {
    const std::string manifest = R"([
        {"name": "a{{i:2}}.webp", "symbol": "tile", "size": [4, 4], "range": [0, 1]},
        {"name": "b.png", "symbol": "tile", "size": [4, 4], "vars": {"paint": "{{data.table.1.paint}}"}}])";
    write("assets/data/table.json", R"([{}, {"paint": "#0000ff"}])");
    write("out/sound.wav", "");
    ASSERT_TRUE(bake(manifest)) << log_;
    EXPECT_EQ(image("a01.webp").at(3, 3), engine::pixelOf(255, 0, 0));
    EXPECT_EQ(image("b.png").at(0, 0), engine::pixelOf(0, 0, 255));

    write("assets/data/table.json", R"([{}, {"paint": "#00ff00"}])");
    ASSERT_TRUE(bake(manifest)) << log_;
    // Two entries make three pictures: the range gives a00 and a01, and b stands alone. Only b
    // draws on the table, so only b is baked again.
    EXPECT_THAT(log_, HasSubstr("baked 1 of 3"));
    EXPECT_EQ(image("b.png").at(0, 0), engine::pixelOf(0, 255, 0));

    ASSERT_TRUE(bake("[]")) << log_;
    EXPECT_FALSE(exists("a00.webp"));
    EXPECT_TRUE(exists("sound.wav"));
}

TEST_F(Baker, NamesEveryFaultyEntryAndFails) {
    // The range asks for two pictures of the last entry, but its name has no {{i}} to tell them
    // apart, hence the duplicate.
    EXPECT_FALSE(bake(R"([
        {"name": "a.webp", "symbol": "nowhere", "size": [4, 4]},
        {"name": "b.webp", "symbol": "tile", "size": [4, 4], "vars": {"paint": "{{mauve}}"}},
        {"name": "c.webp", "symbol": "tile", "size": [4, 4], "vars": {"paint": "{{paint}}"}},
        {"name": "d.webp", "symbol": "tile", "size": [4, 4], "range": [0, 1]}])"));
    for (const char* complaint :
         {"a.webp: unknown id 'nowhere'", "{{mauve}}", "refers to itself", "duplicate name d.webp"})
        EXPECT_THAT(log_, HasSubstr(complaint));
}

// A private-use letter, which no font has: Pango would draw its number in a box.
TEST_F(Baker, RefusesALetterThatNoFontHas) {
    write("art/words/3.json", "{\"sell\": \"Sell \U0010FFFD\"}");
    EXPECT_FALSE(bake(R"([
        {"name": "fitted_{{lang}}.webp", "symbol": "sign", "size": [100, 40], "vars": {"key": "sell"}},
        {"name": "plain_{{lang}}.webp", "symbol": "plate", "size": [100, 40], "vars": {"key": "sell"}}])"));
    for (const char* picture : {"fitted_3.webp", "plain_3.webp"})
        EXPECT_THAT(log_, HasSubstr(fmt::format("{}: no font has every letter", picture)));
    EXPECT_THAT(log_, testing::Not(HasSubstr("plain_0.webp")));
}

TEST_F(Baker, LettersEachLanguageWithinItsRoomAndFallsBackToEnglish) {
    write("art/words/7.json", R"({"sell": "Verkaufen"})");
    ASSERT_TRUE(bake(R"([{"name": "{{key}}_{{lang}}.webp", "symbol": "sign", "size": [100, 40],
                          "each": [{"key": "sell"}, {"key": "buy"}]}])"))
        << log_;
    // Language 7 lacks buy and must match language 0 there; this line shows that the two do differ
    // where both have the word.
    EXPECT_NE(image("sell_7.webp").pixels, image("sell_0.webp").pixels);
    EXPECT_EQ(image("buy_7.webp").pixels, image("buy_0.webp").pixels);

    const engine::Image sign = image("sell_7.webp");
    // The sign fits its text into 80 units centred on x = 50, so the letters must keep between 10
    // and 90; the columns tried lie outside that on both sides.
    for (int y = 0; y < sign.height; ++y)
        for (int x : {0, 3, 6, 8, 91, 93, 96, 99})
            ASSERT_EQ(sign.at(x, y), 0u) << x << ", " << y;
}

} // namespace
