// The news button in the top bar, and the banner that drops from it.
#include "mainscreen/GameUI.h"

#include "MyUtil/MYGauge.h"
#include "MyUtil/Pictures.h"
#include "mainscreen/HudParts.h"
#include "shell/hSound.h"
#include "state/hGameControl.h"
#include "state/hGameData.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

enum class NewsZ { Panel = -1, TimeBackground = -1, Content = 0, RemoveButton = 2 };

constexpr double kFadeSeconds = 0.3;
constexpr double kOpenSeconds = 4;
// The width that the depth figure has between the left column and the open banner.
constexpr float kRoomBesideBanner = 200;
constexpr Color kGoodColor{77, 255, 97};
constexpr Color kBadColor{250, 26, 31};

// No news lasts an hour, so the hours are cut off.
std::string timeLeftText() {
    return getTimerText(hGameControl::getInstance()->newsTimeLeft, true).substr(3);
}

void slideTo(Node* label, float shareOfWidth) {
    // An earlier slide must not pull the label the other way. This also stops any scaling of it,
    // which matters to the order in setNewsPannel.
    label->stopAllActions();
    label->runAction(act::moveTo(kSlideSeconds, {shareOfWidth * kScreen.width, label->position().y}));
}

void addFlash(Node* hud, Vec2 place) {
    // Starts invisible at three times its size, then shrinks onto the button while it fades in and
    // removes itself.
    Sprite* flash = addPicture(hud, kNewsPaperPicture, place, MainZ::NewsFlash);
    flash->setScale(3);
    flash->setOpacity(0);
    flash->runAction(
        act::sequence(act::together(act::fadeIn(kFadeSeconds), act::scaleTo(kFadeSeconds, 1)), act::removeSelf()));
}

void addVerdict(Node* button, bool good) {
    // The word hangs on the button but shares its tag with the story's parts, so clearNewsPannel
    // finds it there.
    Sprite* word = addPicture(button, good ? "game/game_text_good.webp" : kBadNewsPicture, at(0.5f, 0.35f),
                              NewsZ::Content, HudTag::NewsContent);
    word->setOpacity(0);
    word->runAction(act::sequence(act::fadeIn(0.1), act::fadeOut(0.1), act::fadeIn(0.1)));
}

// Every part gets the tag NewsContent. That lets clearNewsPannel sweep them together, and it is
// also how setNewsPannel can tell a filled banner from an empty one.
void addStory(Node* panel, NewsKind kind, bool good) {
    const hGameData& data = *hGameData::getInstance();
    const float centre = good ? 0.55f : 0.52f; // bad news leaves room for its remove button
    addPicture(panel, fmt::format("game/news/ingame_img_news_icon_{:02}.webp", toInt(kind)), at(0.12f, 0.45f),
               NewsZ::Content, HudTag::NewsContent);
    Label* title = addLabel(panel, data.getNewsTitle(), at(centre, 0.65f),
                            {.size = 22, .color = good ? kGoodColor : kBadColor}, NewsZ::Content, HudTag::NewsContent);
    LabelHelper::CheckFontSize(title, 0.6f * panel->width(), false, 1);
    addLabel(panel, data.getNewsContent(), at(centre, 0.3f),
             {.size = 20,
              .box = {0.55f * panel->width(), 0.5f * panel->height()},
              .align = Align::Centre,
              .verticalAlign = VerticalAlign::Centre},
             NewsZ::Content, HudTag::NewsContent);
}

} // namespace

// Runs once, from the first call of setNewsPannel, which is why the button height matters in that
// call alone.
void GameUI::buildNewsPannel(float buttonHeight) {
    newsButton =
        addButton(this, kNewsPaperPicture, HudButton::News, at(0.728f, 0).plus(0, buttonHeight), MainZ::NewsButton);
    // Without news the button is there but unseen; createNewsPannel fades it in later.
    if (hGameControl::getInstance()->newsKind == NewsKind::None)
        newsButton->setOpacity(0);

    newsPanel = addPicture(newsButton, "game/news/game_img_news_popup.webp", at(0.5f, 0).plus(0, -10), NewsZ::Panel);
    newsPanel->setAnchor({0.5f, 1});
    // A scale of 0 is the closed state, which toggleNewsPannel reads back from the panel.
    newsPanel->setScale(0);
    addButton(newsPanel, "game/game_btn_newsremove.webp", HudButton::RemoveBadNews, at(0.89f, 0.43f),
              NewsZ::RemoveButton, HudTag::NewsRemoveButton);

    newsMark = addDigits(newsButton, Digits::Small, "00:00", at(0.5f, -0.05f), {.scale = 0.7f});
    addPicture(newsMark, "game/game_img_timepannelbg.webp", at(0.5f, 0.8f), NewsZ::TimeBackground)->setScale(1.8f);
    // Comes last because it touches the button, the panel with its remove button, and the time
    // mark, all of which must exist by now.
    clearNewsPannel();
}

void GameUI::setNewsPannel(bool open, float buttonHeight) {
    if (!newsPanel)
        buildNewsPannel(buttonHeight);
    // An empty banner is never opened. Closing is let through, since it also brings the depth
    // labels back.
    if (open && !newsPanel->hasChild(HudTag::NewsContent))
        return;

    // Drops the pending automatic close too, so a banner opened again gets its full four seconds.
    newsPanel->stopAllActions();
    if (open)
        newsPanel->runAction(act::sequence(act::scaleTo(kSlideSeconds, 1), act::delay(kOpenSeconds),
                                           act::call([this] { setNewsPannel(false); })));
    else
        newsPanel->runAction(act::scaleTo(kSlideSeconds, 0));
    for (Node* label : {depthLabel.get(), percentLabel.get()})
        slideTo(label, open ? 0.27f : 0.5f);
    // The depth figure shrinks just enough to fit beside the banner: a text 250 wide is scaled to
    // 200 / 250 = 0.8, while one 160 wide keeps its size.
    const float depthScale = open ? std::min(1.0f, kRoomBesideBanner / depthLabel->textSize().width) : 1;
    // Has to follow slideTo, whose stopAllActions would cancel this scaling.
    depthLabel->runAction(act::scaleTo(kSlideSeconds, depthScale));
}

void GameUI::toggleNewsPannel() {
    const float scale = newsPanel->scale().x;
    // A full scale means open and a scale near 0 means closed. Anything between is a banner still
    // sliding, and the tap is ignored. It opens only while the time mark is visible, that is,
    // while a news is running.
    if (scale >= 1)
        setNewsPannel(false);
    else if (scale <= 0.05f && newsMark->isVisible())
        setNewsPannel(true);
}

void GameUI::createNewsPannel() {
    hGameControl& game = *hGameControl::getInstance();
    if (game.newsKind == NewsKind::None) {
        game.setNewsReNew(); // which calls back here
        return;
    }
    playEffect(Sound::News);
    // Whatever an earlier news left behind is cleared before the button fades in, so the new story
    // is not added on top of it.
    clearNewsPannel();
    addFlash(this, newsButton->parent()->position());
    newsButton->stopAllActions();
    // The banner is filled after the fade, and the time mark stays hidden until then.
    newsButton->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::call([this] { fillNewsPannel(); })));
}

void GameUI::fillNewsPannel() {
    hGameControl& game = *hGameControl::getInstance();
    const bool good = hGameData::getInstance()->isNewsGoodAndBad();
    // The contents must be in place before setNewsPannel(true) below, which refuses to open an
    // empty banner.
    addVerdict(newsButton, good);
    addStory(newsPanel, game.newsKind, good);
    // Good news cannot be removed, so its banner goes without the button.
    newsPanel->getChildByTag(HudTag::NewsRemoveButton)->setVisible(!good);
    newsMark->setLabelColor(good ? kGoodColor : kBadColor);
    newsMark->setString(timeLeftText());
    newsMark->setVisible(true);
    setNewsPannel(true);
    // The news takes effect here, once the player can read it, and not when it was drawn.
    game.activateNews();
}

// Removes the contents but only hides the remove button and the mark, which are made once and used
// for every news.
void GameUI::clearNewsPannel() {
    newsButton->removeChildrenByTag(HudTag::NewsContent);
    newsPanel->removeChildrenByTag(HudTag::NewsContent);
    newsPanel->getChildByTag(HudTag::NewsRemoveButton)->setVisible(false);
    newsMark->setVisible(false);
}

void GameUI::updateNewsTimePannel() {
    // A hidden mark means that no news is on show, so the refresh brings one on.
    if (!newsMark->isVisible())
        createNewsPannel();
    newsMark->setString(timeLeftText());
}

void GameUI::removeNewsPannel() {
    // The news ends before its fade does, so that a removal that was paid for is saved with its price.
    hGameControl::getInstance()->endNews();
    // Hidden straight away, so that the removal cannot be asked for again during the fade.
    newsPanel->getChildByTag(HudTag::NewsRemoveButton)->setVisible(false);
    removeChildByTag(MainTag::BadNewsNotice); // it would sell the end of a news that is over
    newsButton->stopAllActions();
    // The story stays on the banner while the button fades, and is then cleared just before the
    // banner slides shut.
    newsButton->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call([this] {
                                            clearNewsPannel();
                                            setNewsPannel(false);
                                        })));
}
