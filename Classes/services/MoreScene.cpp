/*
 * Builds a full-screen grid of game icons from the pictures and packages that MoreManager has
 * cached, with buttons to close, to see more and to start. The static scene function gives null
 * when init fails, as it does when a needed picture is absent, so callers need a fallback. Init
 * collects the picture names, checks them, then adds background, icons and buttons in that order,
 * because addBackground computes the fit_ scale that the other two use. Close, Start and the Back
 * key share one way out, which startPressed guards.
 */
#include "services/MoreScene.h"

#include "MyUtil/ScreenKit.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "mine/GravensoleGame.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

// In fractions of the window.
struct MoreScene::Layout {
    float leftMargin;
    float gridBottom;
    float buttonBottom;
    // The steps run from one icon's bottom left corner to the next one's, so they include the gap
    // between icons.
    float columnStep;
    float rowStep;
    std::size_t columns;
};

namespace {

constexpr Color kPressedTint{125, 147, 185};
constexpr int kInstalledOpacity = 75;

MenuItem* addTintedButton(Node* parent, const std::string& picture, Id code, Place place, Vec2 anchor,
                          MenuItem::Callback callback) {
    MenuItem* button = addButton(parent, picture, code, place);
    button->pressedImage()->setColor(kPressedTint);
    button->setAnchor(anchor);
    button->setCallback(std::move(callback));
    return button;
}

} // namespace

Scene* MoreScene::scene(bool fromIntro) {
    auto* layer = makeAndInit<MoreScene>(fromIntro);
    if (!layer)
        return nullptr;
    // addBackground divides by this same scale, so the two cancel out for the background and its
    // title.
    layer->setScale(hGameControl::getInstance()->screenScale);
    return Scene::with(layer);
}

MoreScene::MoreScene(bool fromIntro) : fromIntro(fromIntro), keyListener(make<KeyListener>(*this)) {
    // Sent from the constructor, so the Java side gets both messages even when init then turns the
    // scene down.
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogClosed);
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogWillOpen);
}

bool MoreScene::init() {
    constexpr Layout kLandscape{0.03f, 0.25f, 0.027f, 0.159f, 0.285f, 6};
    constexpr Layout kPortrait{0.047f, 0.164f, 0.02f, 0.328f, 0.179f, 3};
    const MoreManager* manager = MoreManager::getInstance();
    // The twelve icons make four rows of three in portrait and two rows of six in landscape.
    const Layout& layout = manager->getScreenKind() == QORV_SCREEN::Portrait ? kPortrait : kLandscape;

    // Must run before the language's own names are set, since those replace three of the list's
    // pictures. While the list is not ready the names stay empty, and hasAllPictures then makes
    // init fail.
    manager->getIconlist(shownIcons, pictures_);
    if (const int language = hNetworkMessage::getInstance()->languageCode; language != toInt(Language::English)) {
        const auto own = [language](const char* name) { return fmt::format("moregame/{}/{}.webp", language, name); };
        pictures_.gotIt = own("gotit_1");
        pictures_.more = own("more_1");
        pictures_.start = own("start_1");
        title_ = own("title_v1");
        overlay_ = own("ad_install_0_1");
    }
    if (!hasAllPictures())
        return false;

    addBackground();
    for (std::size_t index = 0; index < shownIcons.size(); ++index) {
        // In portrait, index 7 gives row 2 and column 1, so its corner lies at 0.047 + 0.328 =
        // 0.375 across and 0.164 + 2 * 0.179 = 0.522 up.
        const std::size_t row = index / layout.columns;
        const std::size_t column = index % layout.columns;
        addIcon(index, size().at(layout.leftMargin + static_cast<float>(column) * layout.columnStep,
                                 layout.gridBottom + static_cast<float>(row) * layout.rowStep));
    }
    addButtons(layout);
    return true;
}

void MoreScene::onEnter() {
    // The listener is a child only between onEnter and onExit; the member reference keeps it for
    // the next time the scene is entered.
    addChild(keyListener.get());
}

void MoreScene::onExit() {
    keyListener->removeFromParent();
}

bool MoreScene::hasAllPictures() const {
    // Six decoration pictures and twelve icons make 18 names, or 19 with the overlay. The title is
    // not among them, because addBackground can do without it.
    std::vector needed{pictures_.background, pictures_.gotIt, pictures_.iconBack,
                       pictures_.more,       pictures_.start, pictures_.close};
    for (const _IconInfo& icon : shownIcons)
        needed.push_back(icon.image);
    if (!overlay_.empty())
        needed.push_back(overlay_);
    return std::ranges::all_of(needed, [](const std::string& name) { return !name.empty() && Texture::load(name); });
}

void MoreScene::addBackground() {
    Sprite* background = addPicture(this, pictures_.background, kCentre);
    const Vec2 screenScale = hGameControl::getInstance()->screenScale;
    background->setScale({1 / screenScale.x, 1 / screenScale.y});
    // The smaller ratio wins, so that nothing scaled by it outgrows the window in either
    // direction: ratios of 0.6 and 0.5 give 0.5.
    fit_ = std::min(width() / background->width(), height() / background->height());
    if (!title_.empty() && Texture::loadIfPresent(title_))
        addPicture(background, title_, at(0, 1))->setAnchor({0, 1});
}

void MoreScene::addIcon(std::size_t index, Vec2 corner) {
    Sprite* frame = addPicture(this, pictures_.iconBack, corner);
    frame->setAnchor(kAnchorBottomLeft);
    frame->setScale(fit_);
    // The index becomes the button's code, which menuItemsCallback reads back to find the package.
    // As a child of the frame, the icon takes on the frame's fit_ scale.
    MenuItem* icon = addTintedButton(frame, shownIcons[index].image, static_cast<int>(index), at(0.5f, 1), {0.5f, 1},
                                     [this](MenuItem* sender) { menuItemsCallback(sender); });
    if (!overlay_.empty())
        addPicture(icon, overlay_, kCentre);
    if (shownIcons[index].state == _IconInfo::State::Installed) {
        icon->normalImage()->setOpacity(kInstalledOpacity);
        addPicture(icon, pictures_.gotIt, at(0.5f, 0))->setAnchor({0.5f, 0});
    }
}

void MoreScene::addButtons(const Layout& layout) {
    const auto leave = [this](MenuItem*) { menuStartCallback(); };
    addTintedButton(this, pictures_.close, MoreButton::Close, at(1, 1), {1, 1}, leave)->setScale(fit_);
    addTintedButton(this, pictures_.more, MoreButton::More, at(layout.leftMargin, layout.buttonBottom),
                    kAnchorBottomLeft, [this](MenuItem*) { menuMoreCallback(); })
        ->setScale(fit_);

    // Start is anchored at its centre so that it pulses in place, and half its scaled size moves
    // it inwards until its bottom right corner meets the margins. A 200 by 80 picture at a fit_ of
    // 0.5 is moved by 50 and 20.
    const Vec2 half = pictureSize(pictures_.start).centre() * fit_;
    const Place place = at(1 - layout.leftMargin, layout.buttonBottom).plus(-half.x, half.y);
    MenuItem* start = addTintedButton(this, pictures_.start, MoreButton::Start, place, kAnchorCentre, leave);
    start->setScale(fit_);
    // One pulse grows the button by 3% and back in 0.71 seconds. Both ends are multiples of fit_,
    // as scaleTo sets the scale outright.
    start->runAction(
        act::forever(act::sequence(act::scaleTo(0.35, fit_ * 1.03f), act::delay(0.01), act::scaleTo(0.35, fit_))));
}

void MoreScene::menuItemsCallback(Node* sender) {
    hNetworkMessage::getInstance()->moregameCall(shownIcons[sender->userData<std::size_t>()].package);
    playEffect(Sound::Click);
}

void MoreScene::menuMoreCallback() {
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::ShowMoreGames);
    playEffect(Sound::Click);
}

void MoreScene::menuStartCallback() {
    // Leaving twice within one frame would pop the main scene as well and end the program.
    if (std::exchange(startPressed, true))
        return;
    playEffect(Sound::Click);
    // IntroScene puts this scene in by replacement, so there is no game scene beneath it to pop
    // back to.
    if (fromIntro)
        director().replaceScene(GravensoleGame::createScene());
    else
        director().popScene();
}

void MoreScene::onKeyReleased(Key key) {
    if (key == Key::Back)
        menuStartCallback();
}
