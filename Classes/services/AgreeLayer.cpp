/*
 * Builds the consent board and turns its taps into two flags, one for the terms and one for
 * privacy. init lays out the rows and hands each button an AgreeButton value, which
 * cb_button_touched reads back to choose the action. A tap on a box flips its flag, and showTicks
 * then copies both flags to the ticks and the OK button. agree stores the consent through
 * AgreeManager and goes on to the GDPR scene or the intro.
 */
#include "services/AgreeLayer.h"

#include "MyUtil/ScreenKit.h"
#include "engine/scene/Director.h"
#include "services/AgreeManager.h"
#include "services/GdprManager.h"
#include "services/GdprScene.h"
#include "shell/IntroScene.h"

#include <algorithm>

using namespace engine;

namespace {

enum class BoardZ { Row = 1, Button = 2, Tick = 3 };

constexpr Size kCheckArea{200, 70};
constexpr Color kDisabledTint{120, 120, 120};

} // namespace

Scene* AgreeLayer::scene() {
    return Scene::with(makeAndInit<AgreeLayer>());
}

bool AgreeLayer::init() {
    // The design screen fits the window exactly, so all of it is visible.
    visibleSize = director().designSize();
    visibleOrigin = {0, 0};
    Sprite* board = addPicture(this, "agree/Board.png", visibleOrigin + visibleSize.centre());
    // Comes before the scaling, which divides by the picture's size.
    if (!board->texture())
        return false;
    // The smaller ratio keeps the whole board in view: a 1000 x 1000 board on a 720 x 1280 screen
    // gets 0.72, not 1.28.
    board->setScale(std::min(visibleSize.width / board->width(), visibleSize.height / board->height()));
    addPicture(board, "agree/InBoard.png", at(0.5f, 1).plus(0, -15))->setAnchor({0.5f, 1});

    const float middle = board->height() / 2;
    serviceCheckMark =
        addRow(board, "agree/CheckButton_Service.png", middle + 75, AgreeButton::TermsBox, AgreeButton::TermsLink);
    privacyCheckMark =
        addRow(board, "agree/CheckButton_Privacy.png", middle - 15, AgreeButton::PrivacyBox, AgreeButton::PrivacyLink);
    okButton =
        addOwnButton(board, makeButton("agree/OkButton.png", AgreeButton::Ok), {board->width() / 2, 10}, {0.5f, 0});
    // Needs both ticks and the OK button, so it follows their creation.
    showTicks();
    keyListener = addAt(this, make<KeyListener>(*this), kOrigin);
    return true;
}

Node* AgreeLayer::addRow(Node* board, const std::string& picture, float y, AgreeButton box, AgreeButton link) {
    // Taken from the placed picture, so the box, link and tick follow the row's real edges.
    const Rect row = addPicture(board, picture, {board->width() / 2, y}, BoardZ::Row)->bounds();
    addOwnButton(board, makeTapArea(kCheckArea, box), {row.x, y}, kAnchorLeft);
    addOwnButton(board, makeButton("agree/LinkButton.png", link), {row.right() - 20, y}, kAnchorRight);
    return addPicture(board, "agree/Check.png", {row.x + 30, y}, BoardZ::Tick);
}

MenuItem* AgreeLayer::addOwnButton(Node* board, MenuItem* button, Vec2 position, Vec2 anchor) {
    button->setAnchor(anchor);
    button->setCallback([this](MenuItem* sender) { cb_button_touched(sender); });
    return addButton(board, button, position, BoardZ::Button);
}

void AgreeLayer::showTicks() {
    serviceCheckMark->setVisible(serviceAgreed);
    privacyCheckMark->setVisible(privacyAgreed);
    okButton->setEnabled(serviceAgreed && privacyAgreed);
    okButton->setColor(okButton->isEnabled() ? kWhite : kDisabledTint);
}

void AgreeLayer::cb_button_touched(Node* sender) {
    switch (sender->userData<AgreeButton>()) {
    case AgreeButton::TermsBox:
        serviceAgreed = !serviceAgreed;
        return showTicks();
    case AgreeButton::PrivacyBox:
        privacyAgreed = !privacyAgreed;
        return showTicks();
    case AgreeButton::TermsLink:
        return AgreeManager::getInstance()->click_service_policy();
    case AgreeButton::PrivacyLink:
        return AgreeManager::getInstance()->click_personal_policy();
    case AgreeButton::Ok:
        return agree();
    }
}

void AgreeLayer::agree() {
    // Goes first, so that the back key cannot end the game while the scene changes. Disabling OK
    // likewise stops a second tap from storing and leaving twice.
    keyListener->removeFromParent();
    okButton->setEnabled(false);
    AgreeManager::getInstance()->cdn_data_save();
    // checkGdprOn does more than ask: it starts the consent process that GdprScene then waits for.
    director().replaceScene(GdprManager::getInstance()->checkGdprOn() ? GdprScene::scene() : IntroScene::scene());
}

void AgreeLayer::onKeyReleased(Key key) {
    if (key != Key::Back)
        return;
    keyListener->removeFromParent();
    director().end();
}
