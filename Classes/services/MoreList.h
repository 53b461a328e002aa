// The two documents of the more-games service, read and filtered for one device.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class QORV_OS : std::uint8_t { Android = 0, Ios = 1 };
enum class QORV_IMGTYPE : std::uint8_t { Webp = 0, Png = 1 };
enum class QORV_SCREEN : std::uint8_t { Landscape = 0, Portrait = 1 };

inline constexpr std::string_view kAndroidIdKey = "AOS_PACKAGE";
inline constexpr std::string_view kIosIdKey = "iOS_APPID";
inline constexpr int kDefaultShowRate = 10;
inline constexpr std::size_t kDecorationCount = 6;

// What the Java side has said of this device and this game.
struct MoreDevice {
    QORV_OS osKind = QORV_OS::Android;
    QORV_SCREEN screenKind = QORV_SCREEN::Portrait;
    std::string imageExtension;
    std::string ownPackage;
    std::string countryCode;
};

// Every address in it is one that may be fetched and cached.
struct MoreList {
    struct Game {
        std::string package;
        std::string iconAddress;
    };

    int showRate = kDefaultShowRate;
    std::array<std::string, kDecorationCount> decorationAddresses; // in the order of _MoreEtcImgInfo
    std::vector<Game> games;
};

// The address of this game's category list; nothing when the main list has none for it.
std::optional<std::string> readCategoryAddress(const std::string& text, const MoreDevice& device);
// Nothing for a spoilt document, one that bars this game, or one that lacks a decoration picture.
std::optional<MoreList> readMoreList(const std::string& text, const MoreDevice& device);
// The name of the file that a picture is cached in: a digest of its whole address, with the picture's extension.
std::string cacheNameOf(const std::string& address);
