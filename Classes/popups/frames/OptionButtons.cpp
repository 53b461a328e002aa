/*
 * Maps the codes of the option buttons to pictures and actions. kOptionButtons is the common
 * table: button pictures are looked up in it, optionPictures walks through it, and a tap without a
 * case of its own in handleOptionButton is sent to the Java side if the table holds a request for
 * it. Each button carries its code as user data, so a sound switch flips by taking on the opposite
 * code and picture.
 */
#include "popups/frames/OptionButtons.h"

#include "engine/graphics/Texture.h"
#include "mainscreen/HudParts.h"
#include "mine/GravensoleGame.h"
#include "popups/NoticeLayer.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>

using namespace engine;

namespace {

struct OptionButton {
    PopupButton code;
    const char* picture;
    std::optional<JavaRequest> request{}; // for a button that only hands over to the Java side
};

// An entry without a request needs its own case in handleOptionButton to have an effect there.
// Privacy has neither, so handleOptionButton returns false for it and leaves it to the caller.
constexpr OptionButton kOptionButtons[] = {
    {PopupButton::MusicIsOn, "option_btn_bgmon"},
    {PopupButton::MusicIsOff, "option_btn_bgmoff"},
    {PopupButton::EffectsAreOn, "option_btn_effecton"},
    {PopupButton::EffectsAreOff, "option_btn_effectoff"},
    {PopupButton::CloudSave, "option_btn_save", JavaRequest::SaveToCloud},
    {PopupButton::Review, "option_btn_review", JavaRequest::RateGame},
    {PopupButton::Help, "option_btn_help", JavaRequest::ShowHelp},
    {PopupButton::Gift, "option_btn_reward"},
    {PopupButton::Share, "option_btn_share", JavaRequest::Share},
    {PopupButton::Guide, "option_btn_guide"},
    {PopupButton::Privacy, "option_btn_gdpr"},
    {PopupButton::Achievements, "option_btn_achieve", JavaRequest::ShowAchievements},
    {PopupButton::Leaderboards, "option_btn_leader", JavaRequest::ShowLeaderboards},
    {PopupButton::SignIn, "slide_signin", JavaRequest::SignIn},
    {PopupButton::SignOut, "slide_signout", JavaRequest::SignOut},
};

const OptionButton* findOptionButton(PopupButton code) {
    const auto* found = std::ranges::find(kOptionButtons, code, &OptionButton::code);
    return found == std::end(kOptionButtons) ? nullptr : found;
}

// Tries the player's language first and falls back to English when that picture is not present.
// The English path is returned without a check.
std::string languagePicture(const char* name) {
    const auto pictureIn = [name](int language) { return fmt::format("game/option/{}/{}.webp", language, name); };
    const std::string own = pictureIn(hNetworkMessage::getInstance()->languageCode);
    return Texture::loadIfPresent(own) ? own : pictureIn(toInt(Language::English));
}

// The code must be in kOptionButtons, because the lookup result is used without a null check.
std::string pictureOf(PopupButton code) {
    return languagePicture(findOptionButton(code)->picture);
}

// Here `on` is the state to switch to. The setting is saved before any music starts, so code that
// consults it while starting finds the new value. With a game running the planet's music plays,
// otherwise the main theme.
void switchMusic(MenuItem* button, bool on) {
    changeOptionButton(button, on ? PopupButton::MusicIsOn : PopupButton::MusicIsOff);
    if (!on)
        hSound::getInstance()->Sound_StopBg();
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::SoundMusic, on ? 1 : 0);
    if (on && GravensoleGame::isInstance())
        GravensoleGame::getInstance()->startPlanetMusic();
    else if (on)
        startMainTheme();
}

void switchEffects(MenuItem* button, bool on) {
    changeOptionButton(button, on ? PopupButton::EffectsAreOn : PopupButton::EffectsAreOff);
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::SoundEffect, on ? 1 : 0);
}

void askForGift() {
    hNetworkMessage::getInstance()->sendStringMessage(JavaRequest::RequestGift, hGameControl::getInstance()->userId);
}

void showGuide() {
    Node* guide = NoticeLayer::createWithNotice(noticeType::Guide, Text::IntroWelcome, 0, 0);
    GravensoleGame::getInstance()->addChild(guide, MainZ::HelpNotice, MainTag::HelpNotice);
}

// Returns false both for an unknown code and for a known one without a request.
bool sendToJava(PopupButton code) {
    const OptionButton* option = findOptionButton(code);
    if (!option || !option->request)
        return false;
    hNetworkMessage::getInstance()->JniMessage(*option->request);
    return true;
}

} // namespace

Sprite* OptionPopup_LanguageSprite(const char* name) {
    return makePicture(languagePicture(name));
}

std::vector<std::string> optionPictures() {
    std::vector<std::string> names{kBlankOptionPicture};
    for (const OptionButton& button : kOptionButtons)
        names.push_back(languagePicture(button.picture));
    return names;
}

MenuItem* makeOptionButton(PopupButton code) {
    return makeButton(pictureOf(code), code);
}

// Accepts null because handleOptionButton passes the result of a dynamic_cast. The sound setting
// is then still switched and saved, only the button stays as it is.
void changeOptionButton(MenuItem* button, PopupButton code) {
    if (!button)
        return;
    setButtonPicture(button, pictureOf(code));
    button->setUserData(code);
}

bool handleOptionButton(Node* sender) {
    const auto code = sender->userData<PopupButton>();
    switch (code) {
    case PopupButton::MusicIsOn:
    case PopupButton::MusicIsOff:
        // The code names the present state, so a tap asks for the opposite: a button that carries
        // MusicIsOff switches the music on and then carries MusicIsOn.
        switchMusic(dynamic_cast<MenuItem*>(sender), code == PopupButton::MusicIsOff);
        return true;
    case PopupButton::EffectsAreOn:
    case PopupButton::EffectsAreOff:
        switchEffects(dynamic_cast<MenuItem*>(sender), code == PopupButton::EffectsAreOff);
        return true;
    case PopupButton::Gift:
        askForGift();
        return true;
    case PopupButton::Guide:
        showGuide();
        return true;
    default:
        return sendToJava(code);
    }
}
