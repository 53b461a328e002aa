/*
 * Builds the small pieces from which the list rows are put together: names, figures, captions,
 * prices, locks and news arrows. Each function hangs its pieces on the node it is given and keeps
 * no state of its own. Those that return a label let the row change its text later without a
 * rebuild. The news arrow alone reads the game state, and draws nothing when no fitting news is in
 * force.
 */
#include "popups/slot/RowKit.h"

using namespace engine;

void addName(Node* row, const std::string& name, Color colour, float width) {
    addLabel(row, name, kRowName, {.color = colour, .anchor = kAnchorLeft, .fitWidth = width});
}

// The style is a copy, so setting its anchor and alignment here does not touch the caller's.
void addDescription(Node* row, const std::string& text, Place place, TextStyle style) {
    style.anchor = kAnchorLeft;
    style.verticalAlign = VerticalAlign::Centre;
    addLabel(row, text, place, style);
}

MYLabelPerChar* addFigure(Node* row, const char* icon, const std::string& figure, Place place) {
    // The figure starts 0.7 of the icon's width from the icon's place, so a wider icon pushes it
    // further right: a width of 40 gives 28.
    const float iconWidth = addPicture(row, icon, place)->width();
    return addDigits(row, Digits::Small, figure, place.plus(0.7f * iconWidth, 0),
                     {.scale = 1.3f, .anchor = kAnchorLeft}, 0, SlotTag::Figure);
}

void addCompleteMark(Node* row) {
    addPicture(row, kRowPictures.complete, kRowButton);
}

void addLock(Node* row) {
    constexpr int kOverTheBadge = 1;
    auto* lock = make<MenuItem>(makePicture(kRowPictures.lock), nullptr);
    // The lock has no callback of its own; this mark identifies it as a locked button.
    lock->setUserData(kLockedButton);
    addScrollButton(row, lock, kCentre, kListBand, kOverTheBadge);
}

void addCaption(Node* button, const std::string& text, float size) {
    constexpr float kMargins = 15;
    addLabel(button, text, kUpperLine, {.size = size, .fitWidth = button->width() - kMargins});
}

void addCaption(Node* button, _localizingKind text, float size) {
    addCaption(button, localized(text), size);
}

MYLabelPerChar* addPrice(Node* button, const char* icon, const std::string& amount, float scale) {
    addPicture(button, icon, at(0.2f, 0.25f));
    return addDigits(button, Digits::Small, amount, at(0.62f, 0.25f), {.scale = scale}, 0, SlotTag::Price);
}

MYLabelPerChar* addSmallPrice(Node* button, const char* icon, const std::string& amount, float scale) {
    addPicture(button, icon, at(0.18f, 0.25f))->setScale(0.7f);
    return addDigits(button, Digits::Small, amount, at(0.62f, 0.25f), {.scale = scale}, 0, SlotTag::Price);
}

void addNewsArrow(Node* parent, NewsPair news, Place place, float scale) {
    const NewsKind running = gameState().newsKind;
    // Without the first test, a pair with an unset side would match the state in which no news
    // runs.
    if (running == NewsKind::None || (running != news.good && running != news.bad))
        return;
    // Only while it changes the figure: not yet while its banner comes up, and no more as its lists are redrawn at
    // its end.
    if (gameState().getNewsState(running) == 1.0f)
        return;
    Skeleton* arrow = addSkeleton(parent, kNewsArrowSkeleton, place);
    arrow->setAnimation(running == news.good ? "news_up" : "news_down", true);
    arrow->setScale(scale);
}
