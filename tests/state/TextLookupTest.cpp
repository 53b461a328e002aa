/*
 * Checks how text numbers become words: in the current language, with placeholders filled, as news
 * and as samples. Most tests first write small JSON files with writeTexts, one per language
 * number, and then ask data(); screens.language selects the language at each lookup. The short
 * words need no such file and are looked up by word and language.
 */
#include "tests/state/TablesFixture.h"

#include "state/ShortWords.h"

namespace {

using TextLookup = TablesFixture;

TEST_F(TextLookup, FollowsTheLanguageOfTheMoment) {
    writeTexts(0, R"({"361": "Stone", "362": "Coal"})");
    writeTexts(1, R"({"362": "석탄"})");
    writeTexts(3, "[]");
    EXPECT_EQ(data().getResourceName(1), "Coal");

    screens.language = 1;
    EXPECT_EQ(data().getResourceName(1), "석탄");
    // A number that the current file lacks comes back as its own digits, not as the text of
    // another language.
    EXPECT_EQ(data().getLocalizingName15(Text{361}), "361");
    // Without a file the texts loaded last stay in use.
    screens.language = 2; // has no file
    EXPECT_EQ(data().getResourceName(1), "석탄");
    // This file exists but holds no texts, so unlike a missing one it does displace the Korean
    // ones.
    screens.language = 3;
    EXPECT_EQ(data().getResourceName(1), "362");
}

TEST_F(TextLookup, FillsThePlaceholdersThatATextNumberHas) {
    writeTexts(0, R"({"50": "PER TARGET", "75": "for TIME", "96": "CONDITION1 builds CONDITION2", "97": "no planet",
        "119": "TARGET on CONDITION1", "127": "CONDITION1 only", "131": "TARGET TARGET", "215": "PER and PER"})");
    // The number decides what is filled, not the words in the text: 50 keeps both placeholders,
    // and 119 puts the second argument into TARGET. Only the first occurrence is replaced, as 131
    // and 215 show. 97 and 127 come back empty although their texts exist.
    const std::pair<int, const char*> cases[] = {{50, "PER TARGET"}, {75, "for a"},     {96, "a builds b"},
                                                 {97, ""},           {119, "b on a"},   {127, ""},
                                                 {131, "a TARGET"},  {215, "a and PER"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(data().getInsertStr(Text{number}, "a", "b"), text) << number;
}

TEST_F(TextLookup, NewsShowTheirPercent) {
    writeTexts(0, R"({"140": "Chests", "184": "Sale", "141": "up PERtoday", "215": "down PERtoday"})");
    EXPECT_EQ(data().getNewsTitle(NewsKind::MoreChests), "Chests");
    EXPECT_EQ(data().getNewsTitle(NewsKind::ExchangeCheaper), "Sale");
    EXPECT_EQ(data().getNewsContent(NewsKind::SellPriceUp, 99), "up 99% today");
    // Without an argument the title is that of the running news, and none runs yet.
    EXPECT_EQ(data().getNewsTitle(), "");
    EXPECT_EQ(data().getNewsContent(NewsKind{24}, 99), "");

    runNews(NewsKind::MoraleDown, -20);
    // None stands for the running news, whose own percent of -20 then replaces the 99 passed in.
    EXPECT_EQ(data().getNewsContent(NewsKind::None, 99), "down -20% today");
}

TEST_F(TextLookup, PreviewsWithSampleValues) {
    writeTexts(0, R"({"3": "Earth", "71": "TIME", "130": "x TARGET", "132": "CONDITION1 TARGET", "200": "[PER]"})");
    // The samples for TIME and TARGET vary here, so only their shape is checked: the number, two
    // spaces, then the filled text.
    EXPECT_THAT(data().getTestString(71), testing::MatchesRegex("71  [01]\\.[0-9]{2}h"));
    EXPECT_THAT(data().getTestString(130), testing::MatchesRegex("130  x [0-9]{2,4}"));
    EXPECT_EQ(data().getTestString(132), "132  Earth 10000");
    EXPECT_EQ(data().getTestString(200), "200  []");
}

TEST_F(TextLookup, ShortWordsExistInEveryLanguage) {
    const std::set<int> unassigned = {1, 2, 6, 8, 9, 21};
    // Comparing the two conditions checks both directions: an assigned word must exist in every
    // language, an unassigned one in none.
    for (int word = 0; word <= 21; ++word)
        for (int language = 0; language < kLanguageCount; ++language)
            EXPECT_EQ(nationWord(_nationWord{word}, language) == nullptr, unassigned.contains(word)) << word;

    screens.language = toInt(Language::French);
    EXPECT_THAT(hGameControl::getNationWord(_nationWord::Review), testing::StartsWith("Avez-vous aimé le jeu?\n"));
    // The null of an unassigned word reaches the caller as an empty string.
    EXPECT_EQ(hGameControl::getNationWord(_nationWord{2}), "");
    // One past the last language, which falls back to English.
    screens.language = kLanguageCount;
    EXPECT_EQ(hGameControl::getNationWord(_nationWord::Exit), "Would you like to\nquit the game?");
}

} // namespace
