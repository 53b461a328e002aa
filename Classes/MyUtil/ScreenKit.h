// The helpers that every screen is built with, so that a builder reads like the screen it builds:
//     auto* buy = addButton(panel, "game/popup/popup_btn_buy0.webp", SlotCode::Buy, at(0.835f, 0.5f));
//     addPicture(buy, "global/global_img_coin.webp", at(0.2f, 0.25f));
// None of them gives null: a missing picture or skeleton gives a node that draws nothing.
#pragma once

#include "MyUtil/LabelHelper.h"
#include "MyUtil/MYLabelPerChar.h"
#include "MyUtil/ScrollMenu.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "state/TextIds.h"

inline constexpr engine::Size kScreen{720, 1280};

// Where a node goes on its parent: at(0.5f, 0.25f) in fractions of the parent's size, {360, 640} in points, or
// at(0.5f, 1).plus(0, -15) in both.
struct Place {
    constexpr Place(engine::Vec2 point) : offset(point) {}
    constexpr Place(float x, float y) : offset{x, y} {}

    constexpr Place plus(float x, float y) const {
        Place moved = *this;
        moved.offset = offset + engine::Vec2{x, y};
        return moved;
    }
    engine::Vec2 on(const engine::Node* parent) const { return parent->size().at(fraction.x, fraction.y) + offset; }

    engine::Vec2 fraction;
    engine::Vec2 offset;
};

constexpr Place at(float fractionX, float fractionY) {
    Place place{0, 0};
    place.fraction = {fractionX, fractionY};
    return place;
}

inline constexpr Place kCentre = at(0.5f, 0.5f);
inline constexpr Place kOrigin{0, 0};

template <std::derived_from<engine::Node> T>
T* addAt(engine::Node* parent, T* child, Place place, engine::Id z = 0, engine::Id tag = engine::kNoTag) {
    child->setPosition(place.on(parent));
    return parent->addChild(child, z, tag);
}

// Pictures and skeletons.

engine::Sprite* makePicture(const std::string& picture);
engine::Size pictureSize(const std::string& picture);
engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, Place place, engine::Id z = 0,
                           engine::Id tag = engine::kNoTag);
// The nine-slice frame of the dialogs.
engine::Sprite* addDialogFrame(engine::Node* parent, engine::Size size, Place place, engine::Id z = 0);

// `stem` is the name without its ending, such as "spine/title".
engine::Skeleton* makeSkeleton(const std::string& stem);
engine::Skeleton* addSkeleton(engine::Node* parent, const std::string& stem, Place place, engine::Id z = 0,
                              engine::Id tag = engine::kNoTag);
// Reads a skeleton's files into the cache, so that the first screen to show it need not.
void readSkeleton(const std::string& stem);
// Plays the animation once, calls `then`, and removes the skeleton.
void playOnceAndRemove(engine::Skeleton* skeleton, const std::string& animation, std::function<void()> then = {});

// Texts.

// The text in the player's language.
std::string localized(_localizingKind text);

struct TextStyle {
    float size = 24;
    engine::Color color{};
    engine::Vec2 anchor = engine::kAnchorCentre;
    float fitWidth = 0; // above 0: one line, shrunk until it is narrower than this
    engine::Size box{}; // with a width: wrapped, and shrunk until it fits the box
    engine::Align align = engine::Align::Left;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Top;
};

engine::Label* makeLabel(const std::string& text, const TextStyle& style = {});
engine::Label* addLabel(engine::Node* parent, const std::string& text, Place place, const TextStyle& style = {},
                        engine::Id z = 0, engine::Id tag = engine::kNoTag);
engine::Label* addLabel(engine::Node* parent, _localizingKind text, Place place, const TextStyle& style = {},
                        engine::Id z = 0, engine::Id tag = engine::kNoTag);

struct DigitStyle {
    float scale = 1;
    engine::Color color{};
    engine::Vec2 anchor = engine::kAnchorCentre;
    float spacing = 0;
};

MYLabelPerChar* addDigits(engine::Node* parent, Digits digits, const std::string& text, Place place,
                          const DigitStyle& style = {}, engine::Id z = 0, engine::Id tag = engine::kNoTag);

// Buttons. A press goes to the ButtonCallback of the nearest ancestor that is a ButtonHandler, with the button's
// code as its user data; setCallback() gives a button a handler of its own instead.

class ButtonHandler {
public:
    virtual ~ButtonHandler() = default;
    virtual void ButtonCallback(engine::Node* sender) = 0;
    // Presses a button of this screen from code.
    void pressButton(engine::Id code);
};

// The code of a button that is locked: its press does nothing.
inline constexpr engine::Id kLockedButton{-1};

// Its pressed picture is the same one tinted grey.
engine::MenuItem* makeButton(const std::string& picture, engine::Id code);
// An invisible button.
engine::MenuItem* makeTapArea(engine::Size size, engine::Id code);
void setButtonPicture(engine::MenuItem* button, const std::string& picture);
// Enabled and white, or disabled and grey. Null is ignored.
void setButtonUsable(engine::MenuItem* button, bool usable);

// These place a menu of its own, which gets the z-order and the tag, and give the button.
engine::MenuItem* addButton(engine::Node* parent, engine::MenuItem* button, Place place, engine::Id z = 0,
                            engine::Id tag = engine::kNoTag);
engine::MenuItem* addButton(engine::Node* parent, const std::string& picture, engine::Id code, Place place,
                            engine::Id z = 0, engine::Id tag = engine::kNoTag);
engine::MenuItem* addScrollButton(engine::Node* parent, engine::MenuItem* button, Place place, TouchBand band = {},
                                  engine::Id z = 0, engine::Id tag = engine::kNoTag);

engine::Menu* addButtonRow(engine::Node* parent, const std::vector<engine::MenuItem*>& buttons, float gap, Place place,
                           engine::Id z = 0, engine::Id tag = engine::kNoTag);
engine::Menu* addButtonColumn(engine::Node* parent, const std::vector<engine::MenuItem*>& buttons, float gap,
                              Place place, engine::Id z = 0, engine::Id tag = engine::kNoTag);

// A black veil as large as the screen that swallows every touch; with opacity 0 it only swallows. It has no callback
// until it is given one. `place` is its centre; the default suits a parent whose origin is the screen's.
engine::MenuItem* addDimmer(engine::Node* parent, int opacity, engine::Id z = 0, engine::Id tag = engine::kNoTag,
                            Place place = kScreen.centre());

// Motions.

// Forever by `offset` and back, each way in the given time.
engine::Action bobbing(engine::Vec2 offset, double seconds);
// Forever out and in again, each in the given time.
engine::Action blinking(double seconds);
