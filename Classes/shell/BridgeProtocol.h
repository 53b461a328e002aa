// The names and numbers that the bridge and any Java side agree on; the request codes are in state/JavaRequest.h.
#pragma once

inline constexpr const char* kBridgeClass = "com.quorvex/brontavelle/NetworkJNI";
inline constexpr const char* kRequestMethod = "doJniMessage";
inline constexpr const char* kLeaderBoardMethod = "doLeaderBoardMsg";
inline constexpr const char* kSaveInfoMethod = "doSaveGame_SaveInfo";
inline constexpr const char* kStringRequestMethod = "doStringMessage";
inline constexpr const char* kOtherGameMethod = "doGameCall";

inline constexpr char kListSeparator = '|';
inline constexpr int kDefaultVersionCode = 19041801;

// The store's products: six packs of rubies, four bundles, and the two package offers.
inline constexpr int kProductCount = 12;
inline constexpr int kRubyPackCount = 6;
inline constexpr int kProductFirstBundle = 6;
inline constexpr int kProductFirstOffer = 10;
inline constexpr int kProductSecondOffer = 11;
// As the answer to a purchase: it is over, and nothing was bought.
inline constexpr int kNoProduct = -1;

enum class JavaMessage : char {
    // The first byte of a byte message.
    VideoReady = 'c',
    VideoWatched = 'd',
    Consented = 'o',
    SignInChanged = 'p', // second byte: not 0 when signed in
    CloudRestored = 'r', // second byte: 0 when the progress file was replaced
    // The kind of an integer message.
    Gift = 'v',      // value: rubies
    Purchased = 'z', // value: the product
};

enum class _savedGameKind { Progress = 0 };
