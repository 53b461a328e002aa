/*
 * Shows the rating prompt and keeps a saved count of how often it has come up. init moves the
 * count on before anything is drawn, so a prompt that is merely closed has still been counted.
 * Pressing the rate button overwrites the count with the rated value, and either button ends by
 * removing the layer.
 */
#include "shell/ReviewLayer.h"

#include "MyUtil/Pictures.h"
#include "shell/hNetworkMessage.h"
#include "shell/hSound.h"
#include "state/ShortWords.h"
#include "state/hGameControl.h"

namespace {

constexpr engine::Size kFrameSize{620, 440};
constexpr engine::Size kQuestionBox{580, 200};
constexpr int kLastAsking = 15;
constexpr int kRated = 18;

// A count of 14 becomes 15, 15 jumps straight to 18 as if rated, and 18 goes to 19, where it
// stays.
int countAfterAsking(int count) {
    if (count == kLastAsking)
        return kRated;
    return count <= kRated ? count + 1 : count;
}

void storeCount(int count) {
    hGameControl::getInstance()->gameData_Save(_saveGameDataKind::ReviewCount, count);
}

} // namespace

bool ReviewLayer::init() {
    storeCount(countAfterAsking(hGameControl::getInstance()->reviewCount));
    auto* frame = open(kFrameSize);
    addLabel(this, hGameControl::getNationWord(_nationWord::Review), at(0.5f, 0.34f).plus(0, -20),
             {.size = 42,
              .box = kQuestionBox,
              .align = engine::Align::Centre,
              .verticalAlign = engine::VerticalAlign::Centre});
    addButton(this, kYesButtonPicture, Button::Rate, at(0.5f, 0.18f));
    addButton(frame, kCloseButtonPicture, Button::Close, at(0.98f, 0.98f));
    return true;
}

void ReviewLayer::ButtonCallback(engine::Node* sender) {
    playEffect(Sound::Click);
    if (sender->userData<Button>() == Button::Rate) {
        hNetworkMessage::getInstance()->JniMessage(JavaRequest::RateGame);
        storeCount(kRated);
    }
    removeFromParent();
}
