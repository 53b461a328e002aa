/*
 * Gathers the names of the pictures that each screen can show, from the constant structs in the
 * header and from the state of the game. picturesOf finds the kind's family, adds the frame and
 * tabs, then lets addTab add what one tab shows. The helpers between them add groups that several
 * tabs share, all into one Names object that is emptied into the result at the end. Row counts,
 * current items, the planet and finished builds are read during the call, so a list is right only
 * for that moment. Repeated names stay in.
 */
#include "popups/ScreenPictures.h"

#include "MyUtil/LabelHelper.h"
#include "mine/GravensoleGame.h"
#include "popups/PopupFamily.h"
#include "popups/bonus/CardPictures.h"
#include "popups/frames/OptionButtons.h"
#include "popups/hPopupManager.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

namespace {

using Kind = _popupKind;

// Tells a full file name from a skeleton's stem, and completes the stem.
const std::string kPictureExtension = ".webp";

// Each add returns the object itself, so that calls can be chained.
class Names {
public:
    // Copies any container of names. A std::string is a range too, of characters, but it goes to
    // the overload below, because a plain function wins over an equally good template.
    template <class Range>
    Names& add(const Range& names) {
        list_.insert(list_.end(), std::begin(names), std::end(names));
        return *this;
    }
    Names& add(const std::string& name) {
        list_.push_back(name);
        return *this;
    }
    // Without this overload a const char* would choose the template above, which needs a range,
    // and the call would not compile.
    Names& add(const char* name) { return add(std::string(name)); }
    // A skeleton's stem stands for the picture of its atlas.
    template <std::size_t Count>
    Names& add(const std::array<const char*, Count>& declared) {
        // "spine/bonus_box" becomes "spine/bonus_box.webp", while "game/minigame/mini_bg.webp"
        // stays as it is.
        for (const char* name : declared)
            add(std::string_view(name).ends_with(kPictureExtension) ? std::string(name) : name + kPictureExtension);
        return *this;
    }
    // Numbers run from 0 to count - 1, so a count of 0 adds nothing.
    Names& addSeries(const char* stem, int count) {
        for (int number = 0; number < count; ++number)
            add(numberedPicture(stem, number));
        return *this;
    }
    Names& addMinerals() {
        for (int resource = 0; resource < kResourceCount; ++resource)
            add(mineralPicture(static_cast<_resourceKind>(resource)));
        return *this;
    }
    Names& addPlanets() {
        for (int planet = 0; planet < kPlanetCount; ++planet)
            add(planetPicture(static_cast<_planetKind>(planet)));
        return *this;
    }
    // Moves the names out instead of copying them, so it must be the last call on the object.
    std::vector<std::string> take() { return std::move(list_); }

private:
    std::vector<std::string> list_;
};

hGameControl& game() {
    return *hGameControl::getInstance();
}

// The lists of missions, packs and minerals draw their rows' left side themselves.
bool hasRowPictures(Kind kind) {
    // isShop covers the whole shop family, while the two resource kinds are named singly, so that
    // Car still gets its row pictures.
    return kind != Kind::Mission && !isShop(kind) && kind != Kind::ResourceSell && kind != Kind::ResourceBuy;
}

// The shared pictures are added for each kind that comes here. The loop then asks for every row
// the manager counts, including those that are reached only by scrolling.
void addRows(Names& names, Kind kind) {
    names.add(kRowPictures.all());
    if (hasRowPictures(kind))
        for (int row = 0; row < hPopupManager::getInstance()->rowCount(kind); ++row)
            names.add(rowLeftPictures(kind, row));
}

// The panels over the drill's and the units' lists.
void addInfoPanels(Names& names, Kind family) {
    // `family` must be the kind that opens the family: whatever is not DrillHead is treated as the
    // units' popup and gets the elevator's picture.
    names.add(kInfoPanelPictures.all());
    // Looks up the item that the part has now, so a list made before a change of item names the
    // old one.
    const auto current = [](Kind part) { return itemPicture(part, game().getState(part, StateField::Item)); };
    if (family == Kind::DrillHead)
        names.add(current(Kind::DrillTail)).add(current(Kind::DrillBody)).add(current(Kind::DrillHead));
    else
        names.add(current(Kind::Elevator));
}

// Includes the popup for missing resources, with all minerals, because a build can lack any of
// them, and both forms of the lock.
void addBuildRows(Names& names) {
    names.add(kBuildRowPictures.all()).add(languagePicture(kEquipWordStem)).add(kDeficientPictures.all()).addMinerals();
    names.add(lockPicture(true)).add(lockPicture(false));
}

void addResourcePanels(Names& names) {
    names.add(kResourcePanelPictures.all()).add(itemPicture(Kind::Car, game().carInfo.item));
}

void addShopPacks(Names& names, Kind kind) {
    // Bonus pictures are numbered from 0, starting at the first pack that has one: pack 2 shows
    // bonus 0 and pack 3 shows bonus 1. Hence the series is shorter than the packs by
    // kFirstPackWithBonus.
    names.add(kPackRowPictures.all()).addSeries(kPackBonusStem, kGoldPackCount - kFirstPackWithBonus);
    // Any kind but ShopGold gets the ruby series here. The manager's row count gives its length,
    // so there is one picture for each row.
    names.addSeries(kind == Kind::ShopGold ? kGoldPackStem : kRubyPackStem,
                    hPopupManager::getInstance()->rowCount(kind));
}

void addCards(Names& names) {
    // Goes through all the cards without asking which ones the player holds.
    for (int card = 0; card < kBonusCardCount; ++card)
        names.add(cardPictures(static_cast<BonusCard>(card)));
}

// What the rows and panels of one tab show.
void addTab(Names& names, Kind kind) {
    switch (kind) {
    case Kind::Mission:
        addRows(names, kind);
        names.add(kMissionRowPictures.all()).add(languagePicture(kRewardWordStem));
        break;
    case Kind::DrillHead:
    case Kind::DrillBody:
    case Kind::DrillTail:
    case Kind::Equip:
    case Kind::Elevator:
        addRows(names, kind);
        names.add(kPartRowPictures.all());
        addBuildRows(names);
        // The drill and unit parts share this case but not their panels, so the family's first
        // kind decides. The lookup cannot fail here, as picturesOf has already found the family.
        addInfoPanels(names, familyOf(kind)->first);
        break;
    case Kind::Unit:
        addRows(names, kind);
        names.add(kMinerRowPictures.all());
        addInfoPanels(names, kind);
        break;
    case Kind::Option:
        names.add(optionPictures());
        break;
    case Kind::ShopGold:
    case Kind::ShopRuby:
        // Takes the shared pictures directly; addRows would add no more, since hasRowPictures is
        // false for the shop.
        names.add(kRowPictures.all());
        addShopPacks(names, kind);
        names.add(kBonusPictures.keyPanel);
        break;
    case Kind::ShopPackage:
        names.add(packagePicture(game().packageOfferState)).add(kOneLineButtonPicture).add(kCompleteButtonPicture);
        names.add(kBonusPictures.keyPanel);
        break;
    case Kind::ResourceSell:
    case Kind::ResourceBuy:
        addRows(names, kind);
        names.add(kResourceRowPictures.all()).add(languagePicture(kSellAllWordStem)).addMinerals();
        names.add(languagePicture(kSellTenthWordStem)).add(languagePicture(kBuyWordStem)).addPlanets();
        names.add(lockPicture(true)).add(lockPicture(false));
        addResourcePanels(names);
        break;
    case Kind::Car:
        addRows(names, kind);
        addBuildRows(names);
        addResourcePanels(names);
        break;
    case Kind::Manager:
        addRows(names, kind);
        names.add(kManagerRowPictures.all());
        break;
    case Kind::BonusBox:
        addRows(names, kind);
        names.add(kExchangeRowPictures.all()).add(kBonusPictures.all()).addMinerals();
        names.add(boxButtonPictures());
        break;
    case Kind::BonusCard:
        names.add(kBonusPictures.all()).addSeries(kTradeOfferStem, kCardClassCount);
        addCards(names);
        break;
    case Kind::SpaceBuild:
    // These two kinds share a frame without tabs, so picturesOf comes here once for each, and
    // their common names are listed twice.
    case Kind::HeadquarterBuild:
        addRows(names, kind);
        addBuildRows(names);
        break;
    case Kind::AdvanceLab:
    case Kind::Purification:
        addRows(names, kind);
        names.add(kResearchRowPictures.all());
        break;
    default:
        break;
    }
}

} // namespace

std::string numberedPicture(const char* stem, int number) {
    // The number is not padded: the stem "game/shop/shop_img_gold" with 3 gives
    // "game/shop/shop_img_gold3.webp".
    return fmt::format("{}{}.webp", stem, number);
}

// A kind without a family gives an empty list. For a family with tabs only the given kind's tab is
// listed, so another tab needs a call of its own.
std::vector<std::string> picturesOf(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    if (!family)
        return {};
    Names names;
    names.add(family->look.background).add(kCloseButtonPicture);
    // Plain frames have no cursor, and adding a null pointer would build a std::string from it.
    if (family->look.cursor)
        names.add(family->look.cursor);
    names.add(tabPictures(kind));
    // A family without tabs shows all its kinds at once.
    if (family->lastTab)
        addTab(names, kind);
    else
        for (Kind shown = family->first; family->contains(shown); shown = nextKind(shown))
            addTab(names, shown);
    return names.take();
}

std::vector<std::string> noticePictures() {
    Names names;
    names.add(kNoticePictures.all());
    names.add(planetPicture(game().nowPlanetKind));
    // The queue of finished builds belongs to the mine, so it is read only while the mine exists;
    // otherwise the list has just the fixed pictures and the planet.
    if (GravensoleGame::isInstance())
        for (const FinishedBuild& build : GravensoleGame::getInstance()->restBuildQueue)
            names.add(finishedBuildPictures(build));
    return names.take();
}

std::vector<std::string> boxPictures() {
    Names names;
    names.add(kBoxPictures.all());
    names.add(boxButtonPictures());
    // Lists all the cards, so the result does not depend on which of them the box deals.
    addCards(names);
    return names.take();
}

std::vector<std::string> miniGamePictures() {
    Names names;
    // The skeleton's stem among these names gets its extension in add, so the list holds only
    // picture files.
    names.add(kMiniGamePictures.all());
    return names.take();
}
