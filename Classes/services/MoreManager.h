// Fetches the list of the maker's other games, caches its pictures, and says when the more-games scene may show.
#pragma once

#include "services/MoreList.h"
#include "services/ServiceSupport.h"

#include <array>

inline constexpr std::size_t kShownIconCount = 12;

struct _IconInfo {
    enum class State { NotInstalled = 0, Installed = 1 };

    State state = State::NotInstalled;
    std::string image; // the picture's address until it is cached, then the cached file
    std::string package;
};

// One picture of the scene's decoration.
struct _MoreEtcInfo {
    bool done = false;
    std::string path; // the picture's address until it is cached, then the cached file
};

// The cached files of the scene's decoration.
struct _MoreEtcImgInfo {
    std::string background;
    std::string gotIt;
    std::string iconBack;
    std::string more;
    std::string start;
    std::string close;
};

// Whatever fails leaves the list not ready until the Java side starts the service again.
class MoreManager : public Service<MoreManager> {
public:
    void connect_cdn(QORV_OS os, QORV_IMGTYPE imageType, QORV_SCREEN screen, const std::string& package,
                     const std::string& country);
    void connect_cdn_new(const std::string& address);
    void setMoreJson_main(const std::string& text);
    void setMoreJson(const std::string& text);

    // The first call after a start is the one for the logo scene, and is also subject to the list's show rate.
    bool isMoreViewOk();
    // Twelve games in random order. Leaves both untouched while the list is not ready.
    void getIconlist(std::array<_IconInfo, kShownIconCount>& shown, _MoreEtcImgInfo& images) const;
    QORV_SCREEN getScreenKind() const { return screenKind; }
    bool isListReady() const { return listReady; }
    // The cached files of the scene's decoration and icons once the list is ready; none before.
    std::vector<std::string> scenePictures() const;

    std::vector<std::string> installedPackages;

private:
    MoreDevice device() const;
    void fetch(const std::string& address, void (MoreManager::*read)(const std::string&));
    // Takes the slot's picture from the cache, or sends for it.
    void setEtcProc(std::size_t slot);
    void addIcon(const MoreList::Game& game);
    void download(const std::string& address);
    void downloadNext();
    void takeDownloaded(const std::string& address);
    void package_install_check();

    QORV_OS osKind = QORV_OS::Android;
    QORV_SCREEN screenKind = QORV_SCREEN::Portrait;
    int showRate = kDefaultShowRate;
    bool listReady = false;
    bool firstViewCheck = true;
    std::size_t iconReadyCount = 0;  // icons whose picture is cached
    std::size_t imageReadyCount = 0; // decoration pictures that are cached
    std::string imageExtension;
    std::string ownPackage;
    std::string countryCode;
    std::vector<_IconInfo> icons;
    // In the order of _MoreEtcImgInfo.
    std::array<_MoreEtcInfo, kDecorationCount> g_etcInfo;
    std::vector<std::string> downloadQueue_;
    int downloadsUnderWay_ = 0;
    int startCount_ = 0; // tells the answers to an earlier start from those to this one
};
