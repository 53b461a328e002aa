/*
 * Builds the common parts of screens: pictures, skeletons, labels, digits and buttons. The make
 * functions return a node without a parent, and the add functions pass such a node to addAt with
 * its place, z and tag. A button carries its code as user data, and a press climbs from the button
 * through its parents to the nearest ButtonHandler, which gets the button itself and reads the
 * code from it.
 */
#include "MyUtil/ScreenKit.h"

#include "MyUtil/Pictures.h"

#include "engine/graphics/Texture.h"
#include "engine/skeleton/SkeletonData.h"
#include "state/hGameData.h"

using namespace engine;

namespace {

void sendToNearestHandler(MenuItem* button) {
    // A locked button still takes the press, but no handler hears of it.
    if (button->userData() == kLockedButton.value)
        return;
    for (Node* node = button->parent(); node; node = node->parent()) {
        if (auto* handler = dynamic_cast<ButtonHandler*>(node)) {
            // The search ends at the first handler, so an outer screen does not get the press as
            // well. Without a handler among the parents the press does nothing.
            handler->ButtonCallback(button);
            return;
        }
    }
}

MenuItem* makeBareButton(Id code) {
    // Made without pictures: makeButton sets them afterwards, and makeTapArea leaves them out and
    // gives a size instead.
    auto* button = make<MenuItem>(nullptr, nullptr, sendToNearestHandler);
    button->setUserData(code);
    return button;
}

SkeletonData* skeletonData(const std::string& stem) {
    return SkeletonData::load(stem + ".json", stem + ".atlas");
}

} // namespace

Sprite* makePicture(const std::string& picture) {
    return make<Sprite>(Texture::load(picture));
}

Size pictureSize(const std::string& picture) {
    const Texture* texture = Texture::load(picture);
    // A picture that cannot be loaded counts as having no size.
    return texture ? texture->size() : Size{};
}

Sprite* addPicture(Node* parent, const std::string& picture, Place place, Id z, Id tag) {
    return addAt(parent, makePicture(picture), place, z, tag);
}

Sprite* addDialogFrame(Node* parent, Size size, Place place, Id z) {
    // Only this middle part stretches in both directions, so the corners keep their shape at each
    // dialog size.
    constexpr Rect kStretchedPart{18, 18, 12, 12};
    return addAt(parent, make<NineSlice>(kDialogFramePicture, kStretchedPart, size), place, z);
}

Skeleton* makeSkeleton(const std::string& stem) {
    return make<Skeleton>(skeletonData(stem));
}

void readSkeleton(const std::string& stem) {
    skeletonData(stem);
}

Skeleton* addSkeleton(Node* parent, const std::string& stem, Place place, Id z, Id tag) {
    return addAt(parent, makeSkeleton(stem), place, z, tag);
}

void playOnceAndRemove(Skeleton* skeleton, const std::string& animation, std::function<void()> then) {
    // Must not loop, as the listener below waits for the animation to complete.
    skeleton->setAnimation(animation, false);
    skeleton->setCompleteListener([skeleton, then = std::move(then)] {
        // The callback runs while the skeleton is still in the scene. Removal comes last because
        // it may destroy the skeleton, and this listener with it.
        if (then)
            then();
        skeleton->removeFromParent();
    });
}

std::string localized(_localizingKind text) {
    return hGameData::getInstance()->getLocalizingName15(text);
}

Label* makeLabel(const std::string& text, const TextStyle& style) {
    auto* label = make<Label>("", style.size);
    label->setColor(style.color);
    label->setAnchor(style.anchor);
    label->setAlignment(style.align, style.verticalAlign);
    label->setBox(style.box);
    label->setText(text);
    // Fitting measures the label, so it has to follow the font size, the box and the text. A width
    // of 0 means no fitting.
    if (style.fitWidth > 0)
        LabelHelper::CheckFontSize(label, style.fitWidth);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, Place place, const TextStyle& style, Id z, Id tag) {
    return addAt(parent, makeLabel(text, style), place, z, tag);
}

Label* addLabel(Node* parent, _localizingKind text, Place place, const TextStyle& style, Id z, Id tag) {
    return addLabel(parent, localized(text), place, style, z, tag);
}

MYLabelPerChar* addDigits(Node* parent, Digits digits, const std::string& text, Place place, const DigitStyle& style,
                          Id z, Id tag) {
    auto* label = MYLabelPerChar::create(text, digits, style.anchor, style.spacing);
    label->setScale(style.scale);
    // Set through the label's own method, because a plain tint on the label does not reach its
    // characters.
    label->setLabelColor(style.color);
    return addAt(parent, label, place, z, tag);
}

void ButtonHandler::pressButton(Id code) {
    const Ref<Node> self = dynamic_cast<Node*>(this); // the press may close this screen
    // The sender is a plain node with only the code set, so a ButtonCallback reached this way must
    // not count on getting a MenuItem. The locked check in sendToNearestHandler is passed over
    // too.
    const auto sender = makeRef<Node>();
    sender->setUserData(code);
    ButtonCallback(sender);
}

MenuItem* makeButton(const std::string& picture, Id code) {
    MenuItem* button = makeBareButton(code);
    setButtonPicture(button, picture);
    return button;
}

MenuItem* makeTapArea(Size size, Id code) {
    MenuItem* area = makeBareButton(code);
    area->setSize(size);
    return area;
}

void setButtonPicture(MenuItem* button, const std::string& picture) {
    Sprite* normal = makePicture(picture);
    // Both states share one texture, and the pressed one differs only by its grey tint.
    auto* pressed = make<Sprite>(normal->texture());
    pressed->setColor(kGrey);
    button->setImages(normal, pressed);
}

void setButtonUsable(MenuItem* button, bool usable) {
    // Null is accepted, so callers may pass a button that they have not made.
    if (!button)
        return;
    button->setEnabled(usable);
    button->setColor(usable ? kWhite : kGrey);
}

MenuItem* addButton(Node* parent, MenuItem* button, Place place, Id z, Id tag) {
    // The button gets a menu of its own, and the place, z and tag go to that menu, not to the
    // button that is returned.
    addAt(parent, make<Menu>(std::vector{button}), place, z, tag);
    return button;
}

MenuItem* addButton(Node* parent, const std::string& picture, Id code, Place place, Id z, Id tag) {
    return addButton(parent, makeButton(picture, code), place, z, tag);
}

MenuItem* addScrollButton(Node* parent, MenuItem* button, Place place, TouchBand band, Id z, Id tag) {
    addAt(parent, make<ScrollMenu>(std::vector{button}, band), place, z, tag);
    return button;
}

Menu* addButtonRow(Node* parent, const std::vector<MenuItem*>& buttons, float gap, Place place, Id z, Id tag) {
    Menu* menu = addAt(parent, make<Menu>(buttons), place, z, tag);
    // The gap is applied after the menu has its place, and the buttons are laid out inside it.
    menu->alignHorizontally(gap);
    return menu;
}

Menu* addButtonColumn(Node* parent, const std::vector<MenuItem*>& buttons, float gap, Place place, Id z, Id tag) {
    Menu* menu = addAt(parent, make<Menu>(buttons), place, z, tag);
    menu->alignVertically(gap);
    return menu;
}

MenuItem* addDimmer(Node* parent, int opacity, Id z, Id tag, Place place) {
    // The veil is a menu item without sendToNearestHandler, so a tap on it is not passed on to a
    // ButtonHandler.
    auto* veil = make<MenuItem>(make<ColorLayer>(kBlack, opacity, kScreen), nullptr);
    veil->setUserData(kLockedButton);
    return addButton(parent, veil, place, z, tag);
}

Action bobbing(Vec2 offset, double seconds) {
    // The second move undoes the first, so the node does not drift however often it repeats. A
    // full cycle lasts twice the given seconds.
    return act::forever(act::sequence(act::moveBy(seconds, offset), act::moveBy(seconds, offset * -1)));
}

Action blinking(double seconds) {
    // Starts by fading out, so it suits a node that is already visible; one blink takes twice the
    // given seconds.
    return act::forever(act::sequence(act::fadeOut(seconds), act::fadeIn(seconds)));
}
