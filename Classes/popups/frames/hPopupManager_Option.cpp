// The option popup.
#include "popups/frames/OptionButtons.h"
#include "popups/hPopupManager.h"
#include "services/GdprManager.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kButtonGap = 5;
constexpr float kColumnY = 0.555f;

// Has a picture but no callback, so it fills a place in a column without doing anything when
// tapped.
MenuItem* makeBlank() {
    return make<MenuItem>(makePicture(kBlankOptionPicture), nullptr);
}

// Carries the player's id on its face, squeezed to 170 wide when it is long.
MenuItem* makeGiftButton() {
    MenuItem* button = makeOptionButton(PopupButton::Gift);
    addLabel(button, hGameControl::getInstance()->userId, {225, 40}, {.color = kBlack, .fitWidth = 170});
    return button;
}

void addLeftColumn(Node* frame) {
    // Asked once, when the frame is built. Without privacy options a blank takes the sixth place,
    // so that this column keeps as many entries as the right one and the rows stay level.
    const bool hasPrivacyOptions = GdprManager::getInstance()->getGdprCheckOn();
    const std::vector buttons{
        makeOptionButton(hSound::getInstance()->musicOn ? PopupButton::MusicIsOn : PopupButton::MusicIsOff),
        makeOptionButton(PopupButton::CloudSave),
        makeOptionButton(PopupButton::Help),
        makeOptionButton(PopupButton::Guide),
        makeOptionButton(PopupButton::Achievements),
        hasPrivacyOptions ? makeOptionButton(PopupButton::Privacy) : makeBlank(),
    };
    addButtonColumn(frame, buttons, kButtonGap, at(0.262f, kColumnY));
}

// Uses the same gap and height as the left column, and ends in a blank to reach six entries as
// well.
void addRightColumn(Node* frame) {
    const std::vector buttons{
        makeOptionButton(hSound::getInstance()->effectsOn ? PopupButton::EffectsAreOn : PopupButton::EffectsAreOff),
        makeOptionButton(PopupButton::Review),
        makeGiftButton(),
        makeOptionButton(PopupButton::Share),
        makeOptionButton(PopupButton::Leaderboards),
        makeBlank(),
    };
    addButtonColumn(frame, buttons, kButtonGap, at(0.738f, kColumnY));
}

void addSmallPrint(Node* frame) {
    constexpr float kY = 168;
    constexpr float kSize = 26;
    const hNetworkMessage* bridge = hNetworkMessage::getInstance();
    // Korean gets its own credit line; every other language falls back to the English one.
    const char* credit = bridge->languageCode == toInt(Language::Korean) ? "사운드 소스 제공 : Gravensole"
                                                                         : "SOUND PROVIDED BY Gravensole";
    addLabel(frame, credit, at(0.65f, 0).plus(0, kY), {.size = kSize});
    addLabel(frame, fmt::format("Ver {}", bridge->versionCode), at(0.15f, 0).plus(0, kY), {.size = kSize});
}

// Shared by the first build and by resetOptionLayer, so both choose the button by the same test.
PopupButton signInCode() {
    return hNetworkMessage::getInstance()->signedIn ? PopupButton::SignOut : PopupButton::SignIn;
}

} // namespace

// The buttons are made only on the first call. Later calls just show the finished frame, which is
// why a change of the sign-in state needs resetOptionLayer.
void hPopupManager::setOptionLayer() {
    if (showFrame(optionFrame))
        return;
    optionFrame = setBGImg();
    addLeftColumn(optionFrame);
    addRightColumn(optionFrame);
    signInBtn = addButton(optionFrame, makeOptionButton(signInCode()), at(0.5f, 0.18f));
    addSmallPrint(optionFrame);
}

// Changes the existing button in place, so its position in the frame and the signInBtn reference
// stay valid.
void hPopupManager::resetOptionLayer() {
    changeOptionButton(signInBtn, signInCode());
}
