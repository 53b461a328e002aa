/*
 * Buttons with a normal and a pressed image, and the menu that handles touches for them. An item
 * passes a touch on to its parent menu, which marks the item under the finger as selected_ and
 * follows it as the finger moves. Lifting the finger clears the selection and then activates the
 * item, while a cancelled touch only clears it. itemAt() decides in every case which item is
 * meant.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

MenuItem::MenuItem(Node* normal, Node* pressed, Callback callback) : callback_(std::move(callback)) {
    setAnchor(kAnchorCentre);
    setPassesPaint(true);
    setImages(normal, pressed);
}

void MenuItem::setImages(Node* normal, Node* pressed) {
    // These references hold the old images until the end, so that one passed in again survives its
    // removal below.
    const Ref<Node> oldNormal = std::exchange(normal_, normal);
    const Ref<Node> oldPressed = std::exchange(pressed_, pressed);
    removeChild(oldNormal);
    removeChild(oldPressed);
    // The images belong under whatever already stands on the button at the same z-order.
    const std::vector<Ref<Node>> decorations = children();
    for (Node* image : {normal, pressed}) {
        if (!image)
            continue;
        image->setAnchor(kAnchorBottomLeft);
        addChild(image);
    }
    // Adding them again in their old order puts them after the images. The list is a copy, since
    // addChild() changes the children.
    for (Node* decoration : decorations)
        if (decoration->zOrder() == 0)
            addChild(decoration);
    if (normal)
        setSize(normal->size());
    setPressed(false);
}

void MenuItem::setPressed(bool pressed) {
    if (pressed_)
        pressed_->setVisible(pressed);
    // The normal image stays while pressed if there is no other to show. When one node serves as
    // both, this line must come second, as the one above hides it on release.
    if (normal_)
        normal_->setVisible(!pressed || !pressed_ || pressed_ == normal_);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    const CallGuard guard(*this);
    const Callback callback = callback_; // it may replace itself
    callback(this);
}

// Asks whether a touch at the item's centre would get through: the centre must lie in the window,
// no sibling may take the touch first, and the menu must be among the scene's targets there.
bool MenuItem::isReachable() const {
    const auto* menu = dynamic_cast<const Menu*>(parent());
    const Vec2 centre = worldBounds().centre();
    const Size window = director().designSize();
    if (!menu || !isShown() || !director().runningScene() || !Rect{0, 0, window.width, window.height}.contains(centre))
        return false;
    return menu->itemAt(centre) == this &&
           std::ranges::count(touchTargets(*director().runningScene(), centre), menu) > 0;
}

// Only the item that itemAt() picks answers, so of two that overlap just one passes the touch on.
Node* MenuItem::touchTarget(Vec2 point) {
    auto* menu = dynamic_cast<Menu*>(parent());
    return menu && menu->itemAt(point) == this && menu->acceptsTouch(point) ? menu : nullptr;
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(size().centre());
    setPassesPaint(true);
    setTouchMode(TouchMode::Swallow);
    // Later items get a higher z-order and so lie in front.
    int zOrder = 0;
    for (MenuItem* item : items)
        addChild(item, zOrder++);
}

// Centres the row on the menu's origin. The total starts at -gap because the loop adds one gap too
// many: widths of 100 and 50 with a gap of 10 make 160, so the centres are at -30 and 55.
void Menu::alignHorizontally(float gap) {
    float total = -gap;
    for (Node* item : children())
        total += item->width() * item->scale().x + gap;
    float x = -total / 2;
    for (Node* item : children()) {
        const float width = item->width() * item->scale().x;
        item->setPosition({x + width / 2, 0});
        x += width + gap;
    }
}

// The first item is at the top, as y runs upwards. Heights of 40 and 20 with a gap of 10 put the
// centres at 15 and -25.
void Menu::alignVertically(float gap) {
    float total = -gap;
    for (Node* item : children())
        total += item->height() * item->scale().y + gap;
    float y = total / 2;
    for (Node* item : children()) {
        const float height = item->height() * item->scale().y;
        item->setPosition({0, y - height / 2});
        y -= height + gap;
    }
}

// Searches from the front backwards. A hidden or disabled item does not cover the one behind it.
MenuItem* Menu::itemAt(Vec2 point) const {
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point))
            return item;
    }
    return nullptr;
}

bool Menu::acceptsTouch(Vec2 point) const {
    return enabled_ && itemAt(point) != nullptr;
}

// Releases the old item before pressing the new one, so choosing the same item again leaves it
// pressed.
void Menu::select(MenuItem* item) {
    if (selected_)
        selected_->setPressed(false);
    selected_ = item;
    if (item)
        item->setPressed(true);
}

void Menu::onTouchBegan(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    MenuItem* item = selected_;
    // Cleared before the callback runs, so that the menu is already at rest whatever the callback
    // does. An item hidden during the touch is not activated.
    select(nullptr);
    if (item && item->isShown())
        item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

} // namespace engine
