#include "mine/ScreensAhead.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"
#include "mine/GravensoleGame.h"
#include "popups/PopupFamily.h"
#include "popups/ScreenPictures.h"
#include "services/MoreManager.h"

#include <algorithm>
#include <map>
#include <unordered_set>

using namespace engine;

namespace {

using Kind = _popupKind;

// The families that one tap opens from the mine, most used first: the bottom bar, the currency panels' shop, the
// options, then the buildings of the surface.
constexpr Kind kOneTapFromTheMine[] = {Kind::DrillHead, Kind::Unit,       Kind::ResourceSell, Kind::Mission,
                                       Kind::Manager,   Kind::SpaceBuild, Kind::ShopGold,     Kind::Option,
                                       Kind::BonusBox,  Kind::AdvanceLab, Kind::Purification};

// What covers the mine and the popups, in the order in which one is looked for.
constexpr MainTag kOverlays[] = {MainTag::MiniGame,          MainTag::BoxPresentation, MainTag::ResourceInfo,
                                 MainTag::HelpNotice,        MainTag::ReturnNotice,    MainTag::GiftNotice,
                                 MainTag::SpaceSearchNotice, MainTag::BadNewsNotice};

std::vector<std::string> overlayPictures(MainTag overlay) {
    switch (overlay) {
    case MainTag::MiniGame:
        return miniGamePictures();
    case MainTag::BoxPresentation:
        return boxPictures();
    case MainTag::ResourceInfo:
        return picturesOf(Kind::ResourceSell);
    default:
        return noticePictures();
    }
}

// The tab that a family opens at: the one it showed last.
Kind openingTab(const PopupFamily& family) {
    if (!family.lastTab || !hPopupManager::isInstance())
        return family.first;
    return hPopupManager::getInstance()->*family.lastTab;
}

std::vector<std::string> framePictures(const PopupFamily& family) {
    std::vector<std::string> names{family.look.background};
    if (family.look.cursor)
        names.emplace_back(family.look.cursor);
    return names;
}

// What a first frame waits for most: a picture slow to decode, then a large one, slow to upload. The file's bytes tell
// the first better than the pixels: a screen-sized frame of 7 KB decodes in about 1 ms, the royal boxes' 160 KB in 3.5,
// a row's picture in well under 1.
enum class Wait { SlowToDecode, Large, Little };
constexpr std::uintmax_t kSlowToDecodeBytes = 32 * 1024;
constexpr float kLargePicturePixels = 300'000;

Wait waitOf(const std::string& name) {
    const Texture* picture = Texture::loadIfPresent(name);
    if (!picture)
        return Wait::Little;
    if (picture->fileBytes() >= kSlowToDecodeBytes)
        return Wait::SlowToDecode;
    return picture->size().width * picture->size().height >= kLargePicturePixels ? Wait::Large : Wait::Little;
}

class Wish {
public:
    // What is on the screen is never wished: asking for it again would only decode it twice.
    explicit Wish(std::unordered_set<std::string> shown) : seen_(std::move(shown)) {}

    void add(const std::vector<std::string>& more) {
        for (const std::string& name : more)
            if (seen_.insert(name).second)
                reach_.push_back(name);
    }
    void addOtherTabs(const PopupFamily& family, Kind shown) {
        for (Kind tab = family.first; family.contains(tab); tab = nextKind(tab))
            if (tab != shown)
                add(picturesOf(tab));
    }
    // Closes a reach: what was added since the last one, what a first frame would wait for most first, and otherwise
    // in the order given.
    void endReach() {
        std::vector<std::pair<Wait, std::string>> waits;
        waits.reserve(reach_.size());
        for (std::string& name : reach_)
            waits.emplace_back(waitOf(name), std::move(name));
        std::stable_sort(waits.begin(), waits.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        for (auto& [wait, name] : waits)
            names_.push_back(std::move(name));
        reach_.clear();
    }
    std::vector<std::string> take() {
        endReach();
        return std::move(names_);
    }

private:
    std::vector<std::string> names_;
    std::vector<std::string> reach_;
    std::unordered_set<std::string> seen_;
};

Whereabouts whereabouts() {
    Whereabouts where;
    if (hPopupManager::isInstance())
        where.popup = hPopupManager::getInstance()->getNowPopup();
    if (GravensoleGame::isInstance())
        for (const MainTag overlay : kOverlays)
            if (GravensoleGame::getInstance()->hasChild(overlay)) {
                where.overlay = overlay;
                break;
            }
    where.moreGamesReady = MoreManager::getInstance()->isListReady();
    return where;
}

// What the scene draws now, the mine under the popups included: it is in memory already, and closing what covers it
// brings it back as it was.
std::unordered_set<std::string> shownPictures() {
    std::unordered_set<std::string> names;
    if (!GravensoleGame::isInstance())
        return names;
    GravensoleGame::getInstance()->forEachVisible([&names](Node& node) {
        const auto* button = dynamic_cast<const MenuItem*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(button ? button->normalImage() : &node);
        if (sprite && !sprite->picture().empty())
            names.insert(sprite->picture());
    });
    return names;
}

// A frame that several families show stays uploaded once shown: the budget would otherwise evict it while other popups
// show, and the next of its families would decode it again on its first frame.
void keepSharedFrames() {
    std::map<std::string, int> families;
    for (int number = toInt(Kind::Mission); number < kPopupKindCount; ++number) {
        const auto kind = static_cast<Kind>(number);
        if (const PopupFamily* family = familyOf(kind); family && family->first == kind)
            ++families[family->look.background];
    }
    for (const auto& [name, count] : families)
        if (Texture* frame = Texture::load(name); frame && count > 1)
            frame->keepUploaded();
}

} // namespace

std::vector<std::string> likelyPictures(const Whereabouts& where) {
    Wish wish(shownPictures());
    // What the screen in view shows beyond its first frame.
    if (where.overlay)
        wish.add(overlayPictures(*where.overlay));
    const PopupFamily* open = familyOf(where.popup);
    if (open)
        wish.add(picturesOf(where.popup));
    wish.endReach();
    // What one tap opens, and the notices, which come by themselves.
    if (open)
        wish.addOtherTabs(*open, where.popup);
    for (const Kind first : kOneTapFromTheMine)
        if (const PopupFamily* family = familyOf(first); family != open) {
            wish.add(framePictures(*family));
            wish.add(picturesOf(openingTab(*family)));
        }
    wish.add(boxPictures());
    // The game machine on the surface.
    wish.add(miniGamePictures());
    if (where.moreGamesReady)
        wish.add(MoreManager::getInstance()->scenePictures());
    wish.add(noticePictures());
    wish.endReach();
    // The rest: the tabs that a second tap opens.
    for (const Kind first : kOneTapFromTheMine)
        if (const PopupFamily* family = familyOf(first); family != open)
            wish.addOtherTabs(*family, openingTab(*family));
    return wish.take();
}

bool ScreensAhead::init() {
    // Each game has textures of its own: the last game's were let go with it.
    keepSharedFrames();
    look();
    scheduleEveryFrame("look", [this](float) { look(); });
    return true;
}

void ScreensAhead::look() {
    const Whereabouts where = whereabouts();
    // A screen that has just opened draws its first frame before anything is worked out for the next.
    if (seen_ != where) {
        seen_ = where;
        return;
    }
    if (asked_ == where)
        return;
    asked_ = where;
    Texture::decodeAhead(likelyPictures(where));
}
