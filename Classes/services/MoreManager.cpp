#include "services/MoreManager.h"

#include "engine/graphics/Image.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Random.h"
#include "services/ServiceHosts.h"

#include <algorithm>

using namespace engine;

namespace {

// Bounds the memory that answers take, and the work that one frame does on them.
constexpr int kParallelDownloads = 3;
constexpr float kLargestPictureArea = 1440 * 2560;

std::string cachePathOf(const std::string& address) {
    return files().writablePath() + cacheNameOf(address);
}

bool hasUsableSize(const std::string& path) {
    const auto size = readImageSize(path);
    return size && size->width * size->height <= kLargestPictureArea;
}

// Decoded once here, so that later runs need only look at the header.
void cachePicture(const std::string& address, const std::string& bytes) {
    const std::string path = cachePathOf(address);
    if (files().write(path, bytes) && !(hasUsableSize(path) && readImage(path)))
        files().remove(path);
}

} // namespace

void MoreManager::connect_cdn(QORV_OS os, QORV_IMGTYPE imageType, QORV_SCREEN screen, const std::string& package,
                              const std::string& country) {
    ++startCount_;
    device_ = {os, screen, imageType == QORV_IMGTYPE::Webp ? ".webp" : ".png", package, country};
    list_ = {};
    icons.clear();
    downloadQueue_.clear();
    downloadsUnderWay_ = 0;
    listReady = false;
    firstViewCheck = true;
    fetch(addressOn(serviceHosts().moreGames, "moregame/main.json"), &MoreManager::setMoreJson_main);
}

void MoreManager::connect_cdn_new(const std::string& address) {
    fetch(address, &MoreManager::setMoreJson);
}

void MoreManager::fetch(const std::string& address, void (MoreManager::*read)(const std::string&)) {
    fetchDocument(this, address, [this, read, start = startCount_](const std::string& body) {
        if (start == startCount_)
            (this->*read)(body);
    });
}

void MoreManager::setMoreJson_main(const std::string& text) {
    if (const auto address = readCategoryAddress(text, device_))
        connect_cdn_new(*address);
}

void MoreManager::setMoreJson(const std::string& text) {
    const auto list = readMoreList(text, device_);
    if (!list)
        return;
    list_ = *list;
    for (const std::string& address : pictureAddresses())
        if (!files().exists(cachePathOf(address)))
            downloadQueue_.push_back(address);
    downloadNext();
}

std::set<std::string> MoreManager::pictureAddresses() const {
    std::set addresses(list_.decorationAddresses.begin(), list_.decorationAddresses.end());
    for (const MoreList::Game& game : list_.games)
        addresses.insert(game.iconAddress);
    return addresses;
}

void MoreManager::downloadNext() {
    for (; downloadsUnderWay_ < kParallelDownloads && !downloadQueue_.empty(); downloadQueue_.pop_back()) {
        ++downloadsUnderWay_;
        const std::string& address = downloadQueue_.back();
        http().get(address, [self = Weak(this), address, start = startCount_](const HttpResponse& response) {
            if (self && response.ok())
                cachePicture(address, response.body);
            if (self && start == self->startCount_) {
                --self->downloadsUnderWay_;
                self->downloadNext();
            }
        });
    }
    if (downloadsUnderWay_ == 0)
        package_install_check();
}

void MoreManager::package_install_check() {
    bool complete = list_.games.size() >= kShownIconCount;
    for (const std::string& address : pictureAddresses()) {
        const std::string path = cachePathOf(address);
        if (hasUsableSize(path))
            continue;
        complete = false;
        if (files().exists(path))
            files().remove(path); // so that the next start fetches it again
    }
    if (!complete)
        return;
    for (const MoreList::Game& game : list_.games) {
        const bool installed = std::ranges::any_of(
            installedPackages, [&](const auto& name) { return equalsIgnoringCase(name, game.package); });
        icons.push_back({installed ? _IconInfo::State::Installed : _IconInfo::State::NotInstalled,
                         cachePathOf(game.iconAddress), game.package});
    }
    listReady = true;
}

bool MoreManager::isMoreViewOk() {
    if (std::exchange(firstViewCheck, false))
        return listReady && engine::random().rollPercent(list_.showRate);
    return listReady;
}

void MoreManager::getIconlist(std::array<_IconInfo, kShownIconCount>& shown, _MoreEtcImgInfo& images) const {
    if (!listReady)
        return;
    const auto& [background, gotIt, iconBack, more, start, close] = list_.decorationAddresses;
    images = {cachePathOf(background), cachePathOf(gotIt), cachePathOf(iconBack),
              cachePathOf(more),       cachePathOf(start), cachePathOf(close)};
    std::vector<_IconInfo> remaining = icons;
    for (_IconInfo& icon : shown) {
        const auto drawn = remaining.begin() + engine::random().uniform(0, static_cast<int>(remaining.size()) - 1);
        icon = *drawn;
        remaining.erase(drawn);
    }
}
