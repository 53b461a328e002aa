// The presentations of a finished build: the small panel, and the exchange of a drill part.
#include "mainscreen/GameUI.h"

#include "MyUtil/Pictures.h"
#include "mainscreen/HudParts.h"
#include "popups/ScreenPictures.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

enum class PanelZ { BehindButton = -1, Sparkle = 100 };
enum class ExchangeZ { Background = -1, Tail = 1, Body = 2, Head = 3, Tongs = 5 };

// How the panel shows a thing that is built item after item.
struct ItemLook {
    _popupKind kind;
    // The number in the name of the box picture: 2 gives "ingame_popup_btn_box2.webp".
    int box;
    float scale;
    // Where the item's picture stands, as a fraction of the panel's height.
    float height;
    // The bottom button from which the panel rises.
    HudButton button;
};

// A kind without an entry here is drawn as a building and rises from the Build button, so a new
// kind built item after item needs its own line.
constexpr std::array<ItemLook, 6> kItemLooks = {{
    {_popupKind::DrillHead, 1, 0.8f, 0.5f, HudButton::Drill},
    {_popupKind::DrillBody, 1, 0.5f, 0.5f, HudButton::Drill},
    {_popupKind::DrillTail, 1, 0.8f, 0.4f, HudButton::Drill},
    {_popupKind::Equip, 2, 0.7f, 0.5f, HudButton::Unit},
    {_popupKind::Elevator, 2, 0.6f, 0.5f, HudButton::Unit},
    {_popupKind::Car, 0, 0.32f, 0.5f, HudButton::Car},
}};
constexpr int kPlanetBox = 2;

// Null for a building.
const ItemLook* findLook(_popupKind kind) {
    const auto look = std::ranges::find(kItemLooks, kind, &ItemLook::kind);
    return look == kItemLooks.end() ? nullptr : &*look;
}

// Steps of SpaceBuild before Launch still count as buildings; from Launch on, the panel shows the
// planet instead.
bool reachesPlanet(const FinishedBuild& build) {
    return build.kind == _popupKind::SpaceBuild && build.item >= toInt(SpaceStep::Launch);
}

// A Car gives box 0 from its look. A SpaceBuild at Launch or later has no look and falls back to
// kPlanetBox. What remains gets the picture of its building.
std::string boxPicture(const FinishedBuild& build) {
    if (const ItemLook* look = findLook(build.kind); look || reachesPlanet(build))
        return fmt::format("game/popup/ingame_popup_btn_box{}.webp", look ? look->box : kPlanetBox);
    return buildingPicture(buildingOfRow(build.kind, build.item));
}

// The planet reached, or the planet the thing serves, or all of them.
std::string planetMark(const FinishedBuild& build) {
    const bool servesAll =
        !reachesPlanet(build) && (build.kind == _popupKind::Car || build.kind == _popupKind::HeadquarterBuild);
    return servesAll ? kAllPlanetsPicture : planetPicture(build.planet);
}

// Gives a panel without a parent; the caller has to add it. setCompleteBuild() and getcompletImg()
// share this content and differ in frame, sparkle and motion.
Sprite* makeCompletePanel(const FinishedBuild& build, const std::string& picture, const std::string& sparkle) {
    Sprite* panel = makePicture(picture);
    Sprite* box = addPicture(panel, boxPicture(build), at(0.5f, 0.58f));
    box->setScale(0.715f);
    if (const ItemLook* look = findLook(build.kind))
        addPicture(panel, itemPicture(build.kind, build.item), at(0.5f, look->height).plus(0, 5))
            ->setScale(look->scale);
    addSkeleton(panel, sparkle, kCentre, PanelZ::Sparkle)->setAnimation("animation", false);

    const Place corner = at(0.05f, 0.95f);
    // A planet just reached is the main picture, inside the box; the box's own scale applies too,
    // so it ends at 0.5 * 0.715, about 0.36 of its size. Otherwise the mark is a small sign in the
    // corner, and only a single planet's picture has to be shrunk for that.
    if (reachesPlanet(build))
        addPicture(box, planetMark(build), kCentre)->setScale(0.5f);
    else if (planetMark(build) == kAllPlanetsPicture)
        addPicture(panel, planetMark(build), corner);
    else
        addPicture(panel, planetMark(build), corner)->setScale(0.2f);
    return panel;
}

// Where the tongs wait and where they grip, from the part's own place.
struct TongsPath {
    const char* picture;
    bool mirrored;
    Vec2 away;
    Vec2 grip;
};

// The head is pulled out to the left, the body upwards and the tail to the right, with the head's
// tongs mirrored. The default stands for the tail, as setDrillEffect() lets only drill parts
// through.
TongsPath tongsPath(_popupKind kind) {
    switch (kind) {
    case _popupKind::DrillHead:
        return {"game/game_img_tongw.webp", false, {-300, 0}, {-50, 0}};
    case _popupKind::DrillBody:
        return {"game/game_img_tongh.webp", false, {0, 300}, {0, 50}};
    default:
        return {"game/game_img_tongw.webp", true, {300, 10}, {60, 10}};
    }
}

int currentItem(_popupKind part) {
    return hGameControl::getInstance()->getState(part, StateField::Item);
}

// Shows the drill as it was before the build, and gives the part that is to be exchanged.
Sprite* addOldDrill(Node* background, _popupKind finished) {
    const auto addPart = [&](_popupKind part, Place place, ExchangeZ z) {
        // The state already counts the finished build, so the part being exchanged is shown one
        // item back: 5 gives 4. The limit keeps item 0 from becoming -1.
        const int item = std::max(currentItem(part) - (part == finished ? 1 : 0), 0);
        // The part's kind is also its tag, by which the last line of this function finds the
        // finished part.
        return addPicture(background, itemPicture(part, item), place, z, part);
    };
    const Place centre = at(0.5f, 0.4f);
    // The body comes first because its width places the other two: at 200 wide, the head is 116
    // points to the left and the tail 80 to the right.
    const float bodyWidth = addPart(_popupKind::DrillBody, centre, ExchangeZ::Body)->width();
    addPart(_popupKind::DrillHead, centre.plus(-0.58f * bodyWidth, 5), ExchangeZ::Head);
    addPart(_popupKind::DrillTail, centre.plus(0.4f * bodyWidth, 0), ExchangeZ::Tail);
    return background->getChildByTag<Sprite>(finished);
}

Action moveAndRest(Vec2 place) {
    return act::sequence(act::moveTo(0.3, place), act::delay(0.2));
}

} // namespace

// Follows the choices of makeCompletePanel(), so a picture added there belongs here too. A
// building gives two names, a kind with a look three.
std::vector<std::string> finishedBuildPictures(const FinishedBuild& build) {
    std::vector<std::string> names{boxPicture(build), planetMark(build)};
    if (findLook(build.kind))
        names.push_back(itemPicture(build.kind, build.item));
    return names;
}

void GameUI::setCompleteBuild(_popupKind kind, _planetKind planet, int item) {
    Sprite* panel =
        makeCompletePanel({kind, planet, item}, "game/ingame_img_complete_panel.webp", "spine/complete_popup");
    const ItemLook* look = findLook(kind);
    // Starts hidden behind the button, then jumps up by 0.925 of its height, 185 points for a
    // panel 200 high, so its lower edge stays tucked behind the button.
    addAt(bottomButton(look ? look->button : HudButton::Build), panel, panel->size().centre(), PanelZ::BehindButton);
    panel->runAction(
        act::sequence(act::jumpBy(0.1, {0, 0.925f * panel->height()}, 80, 1), act::delay(2), act::removeSelf()));
}

// The panel has no parent yet and starts at scale 0, so nothing shows until the delay is over. It
// then swells to 1.1, dips to 0.95 and settles at 1 within 0.4 seconds.
Node* GameUI::getcompletImg(_popupKind kind, _planetKind planet, int item, float delay) {
    Sprite* panel = makeCompletePanel({kind, planet, item}, kNoticePictures.buildPanel, kNoticePictures.buildSkeleton);
    panel->setScale(0);
    panel->runAction(
        act::sequence(act::delay(delay), act::scaleTo(0.2, 1.1f), act::scaleTo(0.1, 0.95f), act::scaleTo(0.1, 1)));
    return panel;
}

// Must be called once the state holds the new item: both the old and the new picture are worked
// out from it, and the item passed in is not used.
void GameUI::setDrillEffect(_popupKind kind, int /*item*/) {
    if (!isDrillPart(kind))
        return;
    Sprite* frame =
        addPicture(this, "game/ingame_drill_combine_frame.webp", kCentre, MainZ::DrillExchange, MainTag::DrillExchange);
    // Invisible, but it keeps touches from the display until the frame is removed.
    addDimmer(frame, 0, 0, kNoTag, kCentre);
    Sprite* background = addPicture(frame, "game/game_img_combinebg.webp", kCentre, ExchangeZ::Background);

    Sprite* part = addOldDrill(background, kind);
    const TongsPath path = tongsPath(kind);
    const Vec2 home = part->position();
    const Vec2 away = home + path.away;
    const Vec2 grip = home + path.grip;
    // Timed to match the tongs below: both move away from 0.8 to 1.1 seconds and back from 1.3 to
    // 1.6. The picture changes at 1.1, at the far end. A time changed in one sequence must be
    // changed in the other.
    part->runAction(act::sequence(act::delay(0.8), act::moveTo(0.3, away),
                                  act::call([part, kind] { setDrillChange(part, kind); }), act::delay(0.2),
                                  act::moveTo(0.3, home)));

    Sprite* tongs = addPicture(background, path.picture, away, ExchangeZ::Tongs);
    tongs->setScaleX(path.mirrored ? -1 : 1);
    // After the wait of 0.3, each of the four moves takes 0.5 seconds with its rest, so the
    // exchange closes at 2.3 seconds.
    tongs->runAction(act::sequence(act::delay(0.3), moveAndRest(grip), moveAndRest(away), moveAndRest(grip),
                                   moveAndRest(away), act::call([frame, kind] {
                                       port<PopupPort>().reloadTable(kind, true);
                                       // Comes last, because it takes the part, the tongs and this
                                       // running action with it.
                                       frame->removeFromParent();
                                   })));
}

// Reads the item from the state at the moment of the call: where addOldDrill() showed item 4, a
// state of 5 now shows item 5.
void GameUI::setDrillChange(Sprite* part, _popupKind kind) {
    part->setPicture(itemPicture(kind, currentItem(kind)));
}
