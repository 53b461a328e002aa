// The numbers by which the game and its Java side name requests, achievements and leaderboards.
#pragma once

enum class JavaRequest {
    SignIn = 40,
    SignOut = 41,
    SaveToCloud = 42,
    BuyProduct = 51,  // value: the product, 0 to 11
    RequestGift = 53, // a string message that carries the player identifier
    ShowLeaderboards = 70,
    ShowAchievements = 71,
    AchievementProgress = 78,
    DialogOpened = 80,
    DialogClosed = 81,
    DialogWillOpen = 83,
    ShowFullScreenAd = 84,
    ShowRewardedVideo = 86,
    SpareOptionA = 90, // reserved for option buttons that no screen shows
    SpareOptionB = 91,
    Share = 92,
    ShowHelp = 94,
    ShowMoreGames = 101,
    RateGame = 102,
    QuitDialogOpened = 115,
    LogoShown = 122,
};

enum class _achieveType {
    StartPlanetFloor65 = 0,
    MinerHired = 1,
    MiniGameScore = 2,
    PlanetOpened = 3,
    GoldHoard = 4,
    ChestsOpened = 5,  // progressive
    MissionLevels = 6, // progressive
    StartPlanetFloor2885 = 7,
    SpaceSearches = 8, // progressive
    LastPlanetOpened = 9,
};
inline constexpr int kAchievementCount = 10;

enum class _leaderBoardList {
    Gold = 73,
    MiniGameScore = 74,
    FirstPlanetDepth = 75, // one board for each planet, in opening order
    LastPlanetDepth = 82,
};

// `slot` is the planet's place in the opening order, not its planet number.
constexpr _leaderBoardList depthLeaderBoard(int slot) {
    return static_cast<_leaderBoardList>(static_cast<int>(_leaderBoardList::FirstPlanetDepth) + slot);
}
