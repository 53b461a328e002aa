// The game's languages, and the few sentences that are compiled in instead of read from a text file.
#pragma once

#include <array>

// The number that the Java side reports; it also selects the text file and the pictures that carry words.
enum class Language {
    English = 0,
    Korean = 1,
    Japanese = 2,
    ChineseTraditional = 3,
    Spanish = 4,
    Russian = 5,
    Portuguese = 6,
    German = 7,
    French = 8,
    ChineseSimplified = 9,
    Italian = 10,
    Thai = 11,
    Indonesian = 12,
    Vietnamese = 13,
    Hindi = 14,
    Turkish = 15,
};

inline constexpr int kLanguageCount = 16;
inline constexpr std::array<const char*, kLanguageCount> kLanguageTags = {
    "en", "ko", "ja", "zh-TW", "es", "ru", "pt", "de", "fr", "zh-CN", "it", "th", "id", "vi", "hi", "tr"};

enum class _nationWord {
    Exit = 0,
    PackageGuide = 3,
    NetworkError = 4,
    EnemyWaiting = 5,
    EnemyExit = 7,
    EnemyLeft = 10,
    MultiInvited = 11,
    Review = 12,
    Rematch = 13,
    GiveUpNowGame = 14,
    GiveUpAndLeave = 15,
    GiveUpRetry = 16,
    GiveUpNewGame = 17,
    NotEnoughGold = 18,
    PurchaseSuccess = 19,
    FreeFullAdView = 20,
};

// Null for a word number that has no table. An unknown language reads as English.
const char* nationWord(_nationWord word, int language);
