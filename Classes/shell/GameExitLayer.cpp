/*
 * Asks whether to quit and acts on the button pressed. Quit ends the game with the dialog still
 * up; the other two remove the dialog and report it closed, and MoreGames then opens the grid
 * scene or falls back on the Java side's list.
 */
#include "shell/GameExitLayer.h"

#include "MyUtil/Pictures.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"
#include "shell/Screens.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/ShortWords.h"
#include "state/hGameControl.h"

namespace {

constexpr engine::Size kFrameSize{680, 480};
constexpr engine::Color kQuestionColor{255, 255, 200};
constexpr float kButtonGap = 8;

// The Java side's own list stands in for a screen that cannot be made, so that the button always answers.
void showMoreGames() {
    auto* bridge = hNetworkMessage::getInstance();
    // Null either because nothing is on offer or because the scene could not be made. The false
    // tells the scene that it is pushed, so that it pops back to this one.
    engine::Scene* scene = screens::isMoreGamesOffered() ? screens::newMoreGamesScene(false) : nullptr;
    if (!scene) {
        bridge->JniMessage(JavaRequest::ShowMoreGames);
        return;
    }
    engine::director().pushScene(scene);
    bridge->JniMessage(JavaRequest::DialogWillOpen);
}

} // namespace

bool GameExitLayer::init() {
    auto* frame = open(kFrameSize);
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::QuitDialogOpened);
    // The question has 680 - 40 = 640 units of width to fit into.
    addLabel(frame, hGameControl::getNationWord(_nationWord::Exit), at(0.5f, 0.68f),
             {.size = 40, .color = kQuestionColor, .fitWidth = kFrameSize.width - 40, .align = engine::Align::Centre});
    addButtonRow(frame,
                 {makeButton("global/global_btn_x.webp", Button::Stay),
                  makeButton(languagePicture("global/btn_moregame"), Button::MoreGames),
                  makeButton(kYesButtonPicture, Button::Quit)},
                 kButtonGap, at(0.5f, 0.27f));
    return true;
}

void GameExitLayer::ButtonCallback(engine::Node* sender) {
    const auto button = sender->userData<Button>();
    playEffect(Sound::Click);
    if (button == Button::Quit) {
        GameApplication::quit();
        return;
    }
    // Removal may destroy the dialog and the sender with it, so the button was read out beforehand
    // and no member is used after this.
    removeFromParent();
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogClosed);
    if (button == Button::MoreGames)
        showMoreGames();
}
