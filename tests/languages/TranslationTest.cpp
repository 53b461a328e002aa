// Holds each language's texts and picture words to the English ones.
#include "engine/graphics/Text.h"
#include "state/ShortWords.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <json/reader.h>

#include <array>
#include <fstream>
#include <map>
#include <set>

namespace {

using Table = std::map<std::string, std::string>;

constexpr int kEnglish = static_cast<int>(Language::English);

// A missing file is recorded as a failure and yields an empty table, so the caller goes on and
// reports what it lacks.
Table readTable(const std::string& path) {
    Json::CharReaderBuilder strict;
    // Strict mode also rejects a key that occurs twice, where the later text would otherwise
    // silently replace the earlier.
    Json::CharReaderBuilder::strictMode(&strict.settings_);
    std::ifstream file(GRAVENSOLE_SOURCE "/" + path);
    Json::Value root;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(strict, file, &root, &errors)) << path << ": " << errors;
    Table table;
    for (const std::string& key : root.getMemberNames())
        table[key] = root[key].asString();
    return table;
}

Table textsOf(int language) {
    return readTable(fmt::format("assets/data/data_text_localizing_{}.json", language));
}

// Without the words on the pictures that all languages share.
Table wordsOf(int language) {
    Table words = readTable(fmt::format("art/words/{}.json", language));
    std::erase_if(words, [](const auto& word) { return word.first.starts_with("fixed."); });
    return words;
}

// Returns a multiset, so a translation may put the placeholders in another order but must use each
// as often as the original.
std::multiset<std::string> placeholdersIn(const std::string& text) {
    // Longest first, so that CONDITION1 is not also taken for a shorter word inside it.
    static const std::array<std::string_view, 5> kPlaceholders = {"CONDITION1", "CONDITION2", "TARGET", "TIME", "PER"};
    std::multiset<std::string> found;
    // A match is skipped whole, anything else one byte at a time: "TIMEPER" gives TIME at 0 and
    // PER at 4.
    for (std::size_t at = 0; at < text.size();) {
        const auto match = std::ranges::find_if(
            kPlaceholders, [&](std::string_view word) { return std::string_view(text).substr(at).starts_with(word); });
        if (match == kPlaceholders.end()) {
            ++at;
            continue;
        }
        found.emplace(*match);
        at += match->size();
    }
    return found;
}

// Looks both ways: for keys that are absent or empty, and for keys English does not have.
// contains() comes first because at() throws on an absent key.
void expectSameKeys(const Table& table, const Table& english) {
    for (const auto& [key, text] : english)
        EXPECT_TRUE(table.contains(key) && !table.at(key).empty()) << key << " is missing";
    for (const auto& [key, text] : table)
        EXPECT_TRUE(english.contains(key)) << key << " has no English original";
}

TEST(TranslationTest, EveryLanguageHasTheEnglishNumbersAndPlaceholders) {
    // Names and single words may well be the same in two languages; a sentence is a copy.
    constexpr std::size_t kLongestName = 20;
    const Table english = textsOf(kEnglish);
    // English is not compared with itself, since every long sentence would then count as a copy.
    for (int language = kEnglish + 1; language < kLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageTags.at(language));
        Table texts = textsOf(language);
        expectSameKeys(texts, english);
        for (const auto& [number, original] : english) {
            // The index operator gives an empty string for a missing number, so the comparison
            // goes on instead of throwing.
            EXPECT_EQ(placeholdersIn(texts[number]), placeholdersIn(original)) << "text " << number;
            // The size is in bytes: up to 20 may equal the English, from 21 on the text must
            // differ.
            EXPECT_TRUE(original.size() <= kLongestName || texts[number] != original) << number << " is in English";
        }
    }
}

TEST(TranslationTest, EveryLanguageHasThePictureWords) {
    const Table english = wordsOf(kEnglish);
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageTags.at(language));
        Table words = wordsOf(language);
        expectSameKeys(words, english);
        // Catches a file stored under another language's number.
        EXPECT_EQ(words["locale"], kLanguageTags.at(language));
    }
}

TEST(TranslationTest, TheFontsHaveEveryGlyph) {
    // Proves that the count can be other than zero; without that, the zeros expected below would
    // show nothing.
    ASSERT_GT(engine::countMissingGlyphs({.text = "\U0010FFFD"}), 0) << "no font has this private-use character";
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageTags.at(language));
        engine::setTextLanguage(kLanguageTags.at(language));
        Table shortWords;
        // FreeFullAdView is taken as the last word, so the bound has to move if one is added after
        // it. Words without a text are left out.
        for (int word = 0; word <= static_cast<int>(_nationWord::FreeFullAdView); ++word)
            if (const char* text = nationWord(static_cast<_nationWord>(word), language))
                shortWords[fmt::format("short word {}", word)] = text;
        for (const Table& table : {textsOf(language), wordsOf(language), shortWords})
            for (const auto& [key, text] : table)
                EXPECT_EQ(engine::countMissingGlyphs({.text = text}), 0) << key << ": " << text;
    }
    // The text language is shared by the whole process, so it is put back for the tests that
    // follow.
    engine::setTextLanguage(kLanguageTags.at(kEnglish));
}

} // namespace
