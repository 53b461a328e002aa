/*
 * Checks what reaches the disk and what is read back from it: whole files, property lists,
 * settings, texts and JSON. The fixture points the asset and the writable directory at one
 * temporary directory, so a test can plant a file and load it as an asset. Calling install() again
 * in the middle of a test acts as a restart, after which just what was written to disk is left.
 * The JSON test parses strings and needs no platform.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

class StorageTest : public testing::Test {
protected:
    void SetUp() override { install(); }
    void TearDown() override { resetPlatform(); }

    void install() {
        PlatformSetup setup;
        setup.assetDirectory = setup.writableDirectory = directory.path();
        installPlatform(setup);
    }

    // The script runs inside the temporary directory, so it can open files by bare name. A failed
    // Python assert ends it with a nonzero status, which gives false here. Needs python3 on the
    // path.
    bool runPython(const std::string& script) {
        files().write(directory.file("script.py"), script);
        return std::system(("cd " + directory.path() + " && python3 script.py").c_str()) == 0;
    }

    TempDirectory directory;
};

TEST_F(StorageTest, AWriteThatFailsHalfWayLeavesTheOldContentAndNoLitter) {
    const std::string path = files().writablePath() + "save";
    ASSERT_TRUE(files().write(path, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered; with the hard one unchanged, the process may raise it again.
    const rlimit fullDisk{.rlim_cur = 100000, .rlim_max = usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead, so it must be ignored before the limit drops and restored
    // after the limit is back.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // 200000 bytes against a limit of 100000 makes the write break off part of the way through.
    const bool written = files().write(path, std::string(200000, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files().read(path), "old");
    // The one entry is "save" itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST_F(StorageTest, MovingAsideKeepsEveryEarlierDamagedFile) {
    const std::string path = directory.file("save");
    for (const char* content : {"first", "second"}) {
        files().write(path, content);
        EXPECT_TRUE(files().moveAside(path));
    }
    EXPECT_FALSE(files().exists(path));
    EXPECT_EQ(files().read(path + ".damaged"), "first");
    EXPECT_EQ(files().read(path + ".damaged.1"), "second");
}

TEST_F(StorageTest, PropertyListsPassThroughPlistlibInBothDirections) {
    PropertyList ours;
    ours.set("record[2][4]", "0,3,-1,1,");
    // Markup characters, quotes and Korean text test the escaping and the encoding; the empty and
    // the blank value below would show a parser that drops or trims such strings.
    ours.set("<&>", "a < b && \"c\" 한국어");
    ours.set("empty", "");
    ours.set("blank", " ");
    ASSERT_TRUE(ours.save(directory.file("ours.txt")));

    ASSERT_TRUE(runPython(R"(import plistlib
entries = plistlib.load(open('ours.txt', 'rb'))
assert entries == {'record[2][4]': '0,3,-1,1,', '<&>': 'a < b && "c" 한국어', 'empty': '', 'blank': ' '}, entries
entries.update(number=-7, flag=True, nested={'number': '1'})
plistlib.dump(entries, open('theirs.txt', 'wb'))
)"));

    // Numbers and flags come back as text. The nested dictionary is left out, and its own "number"
    // must not replace the outer -7.
    ours.set("number", "-7");
    ours.set("flag", "true");
    EXPECT_EQ(PropertyList::load(directory.file("theirs.txt")), ours);
}

TEST_F(StorageTest, ADamagedPropertyListIsNotMistakenForAnEmptyOne) {
    PropertyList list;
    EXPECT_EQ(PropertyList::parse(list.toXml()), list);
    list.set("coin", "12");
    const std::string xml = list.toXml();
    // Each cut loses at least three characters. Adding 2 to the length, rather than taking it from
    // the unsigned size, cannot wrap below zero.
    for (std::size_t length = 0; length + 2 < xml.size(); ++length)
        EXPECT_FALSE(PropertyList::parse(xml.substr(0, length))) << "cut at " << length;
    for (const char* text : {"<plist><array/></plist>", "<plist><dict><key>a</key></dict></plist>",
                             "<plist><dict><string>a</string><string>b</string></dict></plist>"})
        EXPECT_FALSE(PropertyList::parse(text)) << text;
}

TEST_F(StorageTest, SettingsSurviveARestartOnceFlushed) {
    keyValueStore().setInt("days", -7);
    keyValueStore().setString("country", "KR");
    ASSERT_TRUE(keyValueStore().flush());
    keyValueStore().setInt("unflushed", 1);
    install();
    EXPECT_EQ(keyValueStore().getInt("days"), -7);
    EXPECT_EQ(keyValueStore().getString("country"), "KR");
    // The stored text "KR" is no number, so the default is returned.
    EXPECT_EQ(keyValueStore().getInt("country", 3), 3);
    EXPECT_EQ(keyValueStore().getInt("unflushed", 5), 5);
}

TEST_F(StorageTest, SettingsThatTheDiskRefusedAreFlushedWhenItTakesThemAgain) {
    keyValueStore().setInt("days", 1);
    ASSERT_TRUE(keyValueStore().flush());
    // A directory in the place of the temporary file makes the flush fail. This relies on the
    // store writing to its file name plus ".tmp".
    const std::string obstacle = directory.file(KeyValueStore::kFileName) + ".tmp";
    std::filesystem::create_directory(obstacle);
    keyValueStore().setInt("days", 2);
    EXPECT_FALSE(keyValueStore().flush());
    std::filesystem::remove(obstacle);
    // Writes the refused value without another flush(). The disk held 1 until now, so reading 2
    // after the restart proves it.
    EXPECT_TRUE(keyValueStore().restoreIfLost());
    install();
    EXPECT_EQ(keyValueStore().getInt("days"), 2);
}

TEST_F(StorageTest, TextsFollowTheLastFileThatCouldBeRead) {
    files().write(directory.file("a.json"), R"({"1": "one", "2": 2})");
    files().write(directory.file("list.json"), "[]");
    localization().load("a.json");
    localization().load("absent.json");
    EXPECT_EQ(localization().text("1"), "one");
    // The value 2 is a number and not a text, so the key itself is returned.
    EXPECT_EQ(localization().text("2"), "2");
    EXPECT_EQ(files().missingAssets(), std::set<std::string>{"absent.json"});
    // Unlike the absent file, this one can be read. It holds no texts, so it replaces the earlier
    // ones with nothing and "1" falls back to its key.
    localization().load("list.json");
    EXPECT_EQ(localization().text("1"), "1");
    localization().load("a.json");
    EXPECT_EQ(localization().text("1"), "one");
}

TEST(JsonTest, HostileDocumentsAndWrongTypesGiveNothing) {
    // Nesting this deep must be refused, not followed until the stack runs out.
    EXPECT_FALSE(parseJson(std::string(100000, '[')));
    EXPECT_FALSE(parseJson("{\"a\":"));

    const auto root = parseJson(R"({/* note */ "n": [2.9, 5000000000, 1e300, "7"]})");
    ASSERT_TRUE(root);
    const Json::Value& numbers = jsonMember(*root, "n");
    EXPECT_EQ(jsonInt(jsonElement(numbers, 0)), 2);
    EXPECT_EQ(jsonInt64(jsonElement(numbers, 1)), 5000000000);
    // Indexes -1 and 4 lie outside the array, 5000000000 and 1e300 do not fit an int, and the
    // string "7" is not converted. By contrast, 2.9 is cut to 2.
    for (const int index : {-1, 1, 2, 3, 4})
        EXPECT_FALSE(jsonInt(jsonElement(numbers, index))) << index;
    EXPECT_FALSE(jsonFloat(jsonElement(numbers, 2)));
    // Asking an array for a member, or an object for an element, gives a null value, so lookups
    // can be chained without checking each step.
    EXPECT_FALSE(jsonString(jsonMember(numbers, "n")));
    EXPECT_TRUE(jsonElement(*root, 0).isNull());
}

} // namespace
} // namespace engine
