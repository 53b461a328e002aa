// The main-quest button, and the panel that slides out of it with the current step and its reward.
#include "mainscreen/GameUI.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/HudParts.h"
#include "state/hGameControl.h"

using namespace engine;

namespace {

// The text lies above the reward's picture, digits and tap area, which share the lower layer.
enum class QuestZ { Reward = 0, Text = 1 };

constexpr double kOpenSeconds = 10;
// Holds for an opening with quick set; the slide itself comes on top of it.
constexpr double kQuickOpenSeconds = 3;
constexpr char kFinishedMark = '+';

struct QuestStep {
    std::string text;
    bool finished = false;
};

// Asking about a finished step also opens the panel.
QuestStep currentStep() {
    hGameControl& game = *hGameControl::getInstance();
    const std::string text = game.getMainQuestText(game.mainQuestIdx);
    // The mark is cut off before the text is shown: "+Dig" gives "Dig" and true, "Dig" gives "Dig"
    // and false. An empty text counts as an unfinished step.
    const bool finished = text.starts_with(kFinishedMark);
    return {text.substr(finished ? 1 : 0), finished};
}

// Coins win if both amounts are set; rubies are what is left, even at zero.
void showReward(Node* panel) {
    const hGameControl& game = *hGameControl::getInstance();
    const bool coins = game.mainQuestCoin > 0;
    // Picture and digits carry the same tag, so one call clears both before the new pair is added.
    panel->removeChildrenByTag(HudTag::QuestReward);
    addPicture(panel, coins ? kSmallCoinPicture : kSmallRubyPicture, at(0.43f, 0.2f), QuestZ::Reward,
               HudTag::QuestReward)
        ->setScale(0.7f);
    addDigits(panel, Digits::Small, getReduceWord(coins ? game.mainQuestCoin : game.mainQuestRuby), at(0.48f, 0.2f),
              {.anchor = kAnchorLeft}, QuestZ::Reward, HudTag::QuestReward);
}

// Picture and enabled state must change together, because resetQuestPannel judges by the enabled
// state whether the picture is still right.
void dressRewardButton(MenuItem* button, bool finished) {
    setButtonPicture(button, finished ? "game/ingame_btn_mainquest_0.webp" : "game/ingame_btn_mainquest_1.webp");
    button->setEnabled(finished);
}

Action slideShut() {
    // Just the width shrinks, towards the anchor at the panel's left edge. The height stays at 1,
    // which is why toggleQuestPannel reads the x scale.
    return act::scaleTo(kSlideSeconds, 0, 1);
}

} // namespace

void GameUI::buildQuestPannel(float buttonHeight) {
    questButton = addButton(this, "game/game_img_mainquest.webp", HudButton::MainQuest,
                            at(kLeftColumn, 0).plus(0, buttonHeight), MainZ::QuestButton, MainTag::QuestButton);
    questPanel = addSlidingPanel(questButton, "game/btn_mainquest_popup.webp", kAnchorBottomLeft, at(0.95f, 0));
    questPanel->setScale(0);
    addLabel(questPanel, "", at(0.4f, 0.65f),
             {.size = 20,
              .box = {0.7f * questPanel->width(), 0.55f * questPanel->height()},
              .align = Align::Centre,
              .verticalAlign = VerticalAlign::Centre},
             QuestZ::Text, HudTag::QuestText);
    questRewardNode = addButton(questPanel, makeTapArea({}, HudButton::QuestReward), at(0.9f, 0.5f), QuestZ::Reward,
                                HudTag::QuestRewardButton);
    // The tap area has no picture yet, and resetQuestPannel dresses it on a change of state alone,
    // so it needs a known state first.
    dressRewardButton(questRewardNode, false);

    hGameControl::getInstance()->checkNowQuest();
    resetQuestPannel(false);
}

// With open, quick shortens the stay from 10 to 3 seconds. Without open, quick makes the panel
// shut and come out again. The height counts only when the button has to be built; zero or less
// takes the default.
void GameUI::setMainQuestPannel(bool open, bool quick, float buttonHeight) {
    if (hGameControl::getInstance()->isMainQuestOver())
        return;
    if (!hasChild(MainTag::QuestButton))
        buildQuestPannel(buttonHeight > 0 ? buttonHeight : kQuestButtonHeight);

    // Stops the closing timer of an earlier opening. Otherwise a panel opened again after 8
    // seconds would shut about 2 seconds later.
    questPanel->stopAllActions();
    if (open) {
        showBackdrop(questButton, HudTag::QuestBackdrop);
        questPanel->runAction(act::sequence(act::scaleTo(kSlideSeconds, 1),
                                            act::delay(quick ? kQuickOpenSeconds : kOpenSeconds),
                                            act::call([this] { setMainQuestPannel(false, false); })));
    } else if (quick) {
        questPanel->runAction(act::sequence(slideShut(), act::scaleTo(kSlideSeconds, 1)));
    } else {
        questPanel->runAction(slideShut());
        questButton->removeChildByTag(HudTag::QuestBackdrop);
    }
}

void GameUI::toggleQuestPannel() {
    if (!questPanel)
        return;
    const float scale = questPanel->scale().x;
    // A scale between 0.1 and 1 means that the panel is still moving, and the tap is ignored.
    if (scale >= 1) {
        setMainQuestPannel(false, false);
    } else if (scale <= 0.1f) {
        setMainQuestPannel(true, false);
        setPlanetPannel(false);
    }
}

void GameUI::resetQuestPannel(bool keepReward) {
    hGameControl& game = *hGameControl::getInstance();
    if (game.isMainQuestOver() || !questPanel)
        return;
    const QuestStep step = currentStep();
    if (step.finished)
        game.gameData_Save(_saveGameDataKind::MainQuest);
    questPanel->getChildByTag<Label>(HudTag::QuestText)->setText(step.text);
    // Picture and state are touched only when the step has changed between finished and
    // unfinished.
    if (questRewardNode->isEnabled() != step.finished)
        dressRewardButton(questRewardNode, step.finished);
    if (!keepReward)
        showReward(questPanel);
}

void GameUI::takeQuestReward() {
    hGameControl& game = *hGameControl::getInstance();
    // The reward is saved only for a step that is done, and the panel moves on only if that
    // succeeds.
    if (!game.isQuestStepDone() || !game.saveQuestReward())
        return;
    // The next step is filled in before the panel slides shut and out again.
    resetQuestPannel(false);
    setMainQuestPannel(false, true);
}

void GameUI::removeQuestPannel() {
    removeChildByTag(MainTag::QuestButton);
    // The video buttons move up into the space that the quest button leaves.
    placeVideoButtons(false);
}
