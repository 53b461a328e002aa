/*
 * Fetches the two documents and their pictures, caches the pictures on disk, and offers the
 * more-games scene once all are there. connect_cdn clears the state and asks for the main
 * document, which leads to the category document. setMoreJson fills the slots and icons and queues
 * what the cache lacks; downloadNext works through the queue and ends in package_install_check,
 * which alone sets listReady. An answer changes this state only if startCount_ is still the one it
 * was requested under.
 */
#include "services/MoreManager.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Random.h"
#include "services/ServiceHosts.h"

#include <algorithm>

using namespace engine;

namespace {

// Bounds the memory that answers take, and the work that one frame does on them.
constexpr int kParallelDownloads = 3;
// 3,686,400 pixels, whatever the shape: 2560 x 1440 passes as well.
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
    // The size is tested first, so an oversized picture is removed without being decoded.
    if (files().write(path, bytes) && !(hasUsableSize(path) && readImage(path)))
        files().remove(path);
}

} // namespace

void MoreManager::connect_cdn(QORV_OS os, QORV_IMGTYPE imageType, QORV_SCREEN screen, const std::string& package,
                              const std::string& country) {
    // Raised before the first request, so that answers to an earlier start no longer match. That
    // is also why downloadsUnderWay_ can go back to 0 with old requests still running.
    ++startCount_;
    showRate = kDefaultShowRate;
    listReady = false;
    firstViewCheck = true;
    iconReadyCount = imageReadyCount = 0;
    icons.clear();
    g_etcInfo = {};
    downloadQueue_.clear();
    downloadsUnderWay_ = 0;
    osKind = os;
    screenKind = screen;
    imageExtension = imageType == QORV_IMGTYPE::Webp ? ".webp" : ".png";
    ownPackage = package;
    countryCode = country;
    fetch(addressOn(serviceHosts().moreGames, "moregame/main.json"), &MoreManager::setMoreJson_main);
}

MoreDevice MoreManager::device() const {
    return {osKind, screenKind, imageExtension, ownPackage, countryCode};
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
    // Without an address the chain stops here and listReady stays false.
    if (const auto address = readCategoryAddress(text, device()))
        connect_cdn_new(*address);
}

void MoreManager::setMoreJson(const std::string& text) {
    const auto list = readMoreList(text, device());
    if (!list)
        return;
    showRate = list->showRate;
    iconReadyCount = imageReadyCount = 0;
    icons.clear();
    for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot) {
        // path holds the web address until the picture is cached, then the file's path; done tells
        // which.
        g_etcInfo[slot] = {false, list->decorationAddresses[slot]};
        setEtcProc(slot);
    }
    for (const MoreList::Game& game : list->games)
        addIcon(game);
    // Called even with an empty queue, since with everything cached it leads straight to
    // package_install_check.
    downloadNext();
}

void MoreManager::setEtcProc(std::size_t slot) {
    _MoreEtcInfo& picture = g_etcInfo[slot];
    const std::string path = cachePathOf(picture.path);
    // Asks only whether the file exists; its size is looked at later, in package_install_check.
    if (!files().exists(path))
        return download(picture.path);
    picture = {true, path};
    ++imageReadyCount;
}

void MoreManager::addIcon(const MoreList::Game& game) {
    const std::string path = cachePathOf(game.iconAddress);
    const bool cached = files().exists(path);
    // As with the slots, image is an address until the file exists; takeDownloaded finds the icon
    // by it.
    icons.push_back({_IconInfo::State::NotInstalled, cached ? path : game.iconAddress, game.package});
    if (cached)
        ++iconReadyCount;
    else
        download(game.iconAddress);
}

// Each picture is fetched once, whoever shows it.
void MoreManager::download(const std::string& address) {
    if (std::ranges::find(downloadQueue_, address) == downloadQueue_.end())
        downloadQueue_.push_back(address);
}

void MoreManager::downloadNext() {
    // The newest entry goes first. Of five pictures three start at once, and each answer makes
    // room for one more.
    for (; downloadsUnderWay_ < kParallelDownloads && !downloadQueue_.empty(); downloadQueue_.pop_back()) {
        ++downloadsUnderWay_;
        const std::string& address = downloadQueue_.back();
        // The lambda copies the address, because the reference ends with pop_back. The weak
        // pointer covers a manager that is gone when the answer comes.
        http().get(address, [self = Weak(this), address, start = startCount_](const HttpResponse& response) {
            // A picture from an earlier start is still cached, as its file name depends on the
            // address alone; just the counts and the list ignore it.
            if (self && response.ok())
                cachePicture(address, response.body);
            if (self && start == self->startCount_) {
                // Lowered before downloadNext, which needs the free place and, after the last
                // answer, the 0 that leads to the final check.
                --self->downloadsUnderWay_;
                self->takeDownloaded(address);
                self->downloadNext();
            }
        });
    }
    if (downloadsUnderWay_ == 0)
        package_install_check();
}

void MoreManager::takeDownloaded(const std::string& address) {
    const std::string path = cachePathOf(address);
    // A failed or rejected picture leaves no file. Its entry keeps the web address, the ready
    // count stays short, and the list is not offered.
    if (!files().exists(path))
        return;
    for (_MoreEtcInfo& picture : g_etcInfo)
        if (!picture.done && picture.path == address) {
            picture = {true, path};
            ++imageReadyCount;
        }
    // Goes through all icons, since several may share an address that was queued once.
    for (_IconInfo& icon : icons)
        if (icon.image == address) {
            icon.image = path;
            ++iconReadyCount;
        }
}

void MoreManager::package_install_check() {
    bool complete =
        imageReadyCount == g_etcInfo.size() && iconReadyCount == icons.size() && icons.size() >= kShownIconCount;
    // Every cached picture is looked at, so that a spoilt one is gone and fetched again at the next start.
    const auto check = [&complete](const std::string& path) {
        // Entries that still hold a web address are passed over; the counts have already made the
        // list incomplete.
        if (!path.starts_with(files().writablePath()) || hasUsableSize(path))
            return;
        complete = false;
        // Two entries can share one file, and the first may have removed it.
        if (files().exists(path))
            files().remove(path);
    };
    for (const _MoreEtcInfo& picture : g_etcInfo)
        check(picture.path);
    for (const _IconInfo& icon : icons)
        check(icon.image);
    if (!complete)
        return;
    // Compares with the packages known at this moment; the states are not renewed until this check
    // runs again.
    for (_IconInfo& icon : icons) {
        const bool installed = std::ranges::any_of(
            installedPackages, [&](const auto& name) { return equalsIgnoringCase(name, icon.package); });
        icon.state = installed ? _IconInfo::State::Installed : _IconInfo::State::NotInstalled;
    }
    listReady = true;
    // The scene may be opened at any moment from now on, under the logo too. Once the mine shows, its wish takes these
    // pictures in with what else one tap opens.
    engine::Texture::decodeAhead(scenePictures());
}

std::vector<std::string> MoreManager::scenePictures() const {
    std::vector<std::string> pictures;
    if (!listReady)
        return pictures;
    pictures.reserve(g_etcInfo.size() + icons.size());
    for (const _MoreEtcInfo& picture : g_etcInfo)
        pictures.push_back(picture.path);
    for (const _IconInfo& icon : icons)
        pictures.push_back(icon.image);
    return pictures;
}

bool MoreManager::isMoreViewOk() {
    // The first call after a start uses up the roll, even if the list is not ready yet. With a
    // showRate of 10 it says yes about one time in ten; later calls depend on listReady alone.
    if (std::exchange(firstViewCheck, false))
        return listReady && engine::random().rollPercent(showRate);
    return listReady;
}

void MoreManager::getIconlist(std::array<_IconInfo, kShownIconCount>& shown, _MoreEtcImgInfo& images) const {
    // Both outputs are left as they were, so the caller must not count on them being filled.
    if (!listReady)
        return;
    const auto& [background, gotIt, iconBack, more, start, close] = g_etcInfo;
    images = {background.path, gotIt.path, iconBack.path, more.path, start.path, close.path};
    std::vector<_IconInfo> remaining = icons;
    for (_IconInfo& icon : shown) {
        // Drawn without putting back, so no entry of icons is shown twice. package_install_check
        // has made sure of at least kShownIconCount icons, so remaining is never empty at a draw.
        const auto drawn = remaining.begin() + engine::random().uniform(0, static_cast<int>(remaining.size()) - 1);
        icon = *drawn;
        remaining.erase(drawn);
    }
}
