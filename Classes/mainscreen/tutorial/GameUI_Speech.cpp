// The guide's speech box with its typewriter, and the focus that leaves one control lit.
#include "mainscreen/GameUI.h"

#include "mainscreen/tutorial/OverlayParts.h"

using namespace engine;

namespace {

constexpr std::string_view kTypewriter = "typewriter";
constexpr double kSecondsPerCharacter = 0.01;

// The bytes that the first `count` characters of a UTF-8 text take; npos when it has fewer.
std::size_t bytesOfCharacters(const std::string& text, int count) {
    // For "é1", which takes three bytes, a count of 1 gives 2, a count of 2 gives 3, and a count
    // of 3 gives npos. Reaching the exact end is therefore not yet npos, and the typewriter needs
    // one more step to notice that it is done.
    std::size_t end = 0;
    for (; count > 0; --count) {
        if (end == text.size())
            return std::string::npos;
        // Takes the first byte of a character and then its continuation bytes, so a character is
        // not cut in the middle.
        do
            ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return end;
}

} // namespace

Skeleton* GameUI::speechBox() const {
    // Null without an overlay as well as without a box, so callers need just one check.
    return tutorialTouchItem ? tutorialTouchItem->getChildByTag<Skeleton>(TutorialTag::SpeechBox) : nullptr;
}

void GameUI::setTutorial_Speech(float y, int fontSize) {
    if (!tutorialTouchItem)
        return;
    Skeleton* box = speechBox();
    if (!box) {
        box = addSkeleton(tutorialTouchItem, "spine/tutorial_box", kOrigin, TutorialZ::Front, TutorialTag::SpeechBox);
        const Size size = box->dataSize();
        tutorialSpeechLabel = addLabel(box, "", {0.12f * size.width, 0},
                                       {.color = kBlack, .box = {0.65f * size.width, 0.84f * size.height}});
        speechFontSize = fontSize;
    } else if (fontSize != kLessonFontSize) {
        speechFontSize = fontSize;
    }
    // The arrow marks a speech as fully shown, so the one from the last speech must go before
    // typing starts.
    box->removeChildByTag(TutorialTag::SpeechArrow);
    box->setPosition({kScreen.width / 2, y});
    box->setAnimation("talk", true);

    // A long text is typed at the size at which all of it fits, rather than shrinking on the way.
    tutorialSpeechLabel->setFontSize(static_cast<float>(speechFontSize));
    // The whole text is set for a moment only to measure it; the first typing step below replaces
    // it.
    tutorialSpeechLabel->setText(tutorialSpeechText);
    tutorialSpeechLabel->setFontSize(tutorialSpeechLabel->fittedFontSize());
    checkTutorial_Speech(1);
}

// Shows the first count characters and schedules the next step. A count below 1 shows the whole
// text at once.
void GameUI::checkTutorial_Speech(int count) {
    Skeleton* box = speechBox();
    if (!box)
        return;
    const std::size_t shown = count < 1 ? std::string::npos : bytesOfCharacters(tutorialSpeechText, count);
    tutorialSpeechLabel->setText(tutorialSpeechText.substr(0, endOfLetter(tutorialSpeechText, shown)));
    if (shown != std::string::npos) {
        box->scheduleOnce(kTypewriter, kSecondsPerCharacter, [this, count] { checkTutorial_Speech(count + 1); });
        return;
    }
    // Needed when the whole text is asked for in mid-typing: a step still waiting would cut the
    // text back to its own count.
    box->unschedule(kTypewriter);
    box->setAnimation("talk", false);
    // The arrow is added even where the lesson pointer hides it, because endTutorial_Speech looks
    // for it.
    addBouncingArrow(box, box->dataSize().at(0.43f, -0.35f), TutorialZ::Floor, TutorialTag::SpeechArrow)
        ->setVisible(!tutorialTouchItem->hasChild(TutorialTag::Pointer));
}

// True means that the lesson may go on. During typing the first call completes the text and
// returns false, and the next one returns true.
bool GameUI::endTutorial_Speech() {
    const Skeleton* box = speechBox();
    if (!box || box->hasChild(TutorialTag::SpeechArrow))
        return true;
    checkTutorial_Speech(kWholeSpeech);
    return false;
}

void GameUI::setFocusing(Vec2 point, bool rect) {
    Node* overlay = tutorialTouchItem;
    if (!overlay)
        return;
    removeFocus(overlay);

    Sprite* hole = makePicture(rect ? "game/ingame_img_tutorial_mask_tap0.webp" : "game/ingame_img_tutorial_mask.webp");
    hole->setPosition(point);
    hole->setBlend(kBlendCutOut);
    const std::initializer_list<Node*> layers = {make<ColorLayer>(kBlack, kDarkShade), hole};
    // Shade and hole are drawn into a texture of their own, so the hole is cut out of the shade
    // and not out of the scene below.
    addAt(overlay, make<RenderTexture>(kScreen, layers), kCentre, TutorialZ::Shade, TutorialTag::Focus);
    // The tap area has the size of the hole's picture and shares the shade's tag, so both count as
    // the focus.
    addButton(overlay, makeTapArea(hole->size(), HudButton::TutorialFocus), point, TutorialZ::Focus,
              TutorialTag::Focus);
    addLessonPointer(overlay, point, rect, TutorialZ::Focus, TutorialTag::Pointer);
}

void GameUI::setFocusing_Delay(Vec2 point, float delay, bool rect) {
    if (delay <= 0)
        setFocusing(point, rect);
    else if (tutorialTouchItem)
        addShade(tutorialTouchItem, kDarkShade, TutorialZ::Shade, TutorialTag::Focus)
            ->runAfter(delay, [this, point, rect] { rect ? delayFocusIng_Rect(point) : delayFocusIng_Circle(point); });
}

void GameUI::delayFocusIng_Rect(Vec2 point) {
    setFocusing(point, true);
}

void GameUI::delayFocusIng_Circle(Vec2 point) {
    setFocusing(point, false);
}
