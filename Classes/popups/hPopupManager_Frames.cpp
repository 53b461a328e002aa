// The part that every frame has in common, the frames that hold only tables, and the captions' language.
#include "MyUtil/Pictures.h"
#include "popups/PopupFamily.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Builds the frame of the popup now on top, keeps it for reuse, and keeps its texts in the current
// language. The set...Layer methods show a frame they already hold, or have setBGImg make one from
// the kind's PopupFamily. Texts reach the screen by two routes: captions recorded in labelTexts
// are rewritten together by UpdateLabel_15, while the titles of tagged frames are found by tag and
// rewritten one at a time by UpdatePopupTitle.
constexpr float kTitleSize = 34;
constexpr float kTitleWidth = 610; // up to the close button
constexpr float kTitleX = 0.03f;
constexpr float kTitleY = 0.92f;
constexpr int kBehindPicture = -1;

TextStyle titleStyle(const PopupFamily& family) {
    return {.size = kTitleSize, .color = family.look.titleColor, .anchor = kAnchorLeft, .fitWidth = kTitleWidth};
}

// A frame's title carries the same tag as the frame.
int frameTag(_popupKind kind) {
    // Sharing one tag is unambiguous, because the frame is searched for among the manager's
    // children and the title among the frame's.
    return toInt(PopupTag::FirstFrame) + hPopupManager::GetTagNum(kind);
}

} // namespace

// The kind is read from getNowPopup, so the popup must already be the current one when its frame
// is built. Gives null for a kind without a family.
Node* hPopupManager::setBGImg() {
    const _popupKind kind = getNowPopup();
    const PopupFamily* family = familyOf(kind);
    if (!family)
        return nullptr;

    const FrameLook& look = family->look;
    Sprite* frame = addPicture(this, look.background, kScreen.centre());
    // The cursor is raised by half its own height: a picture 40 high is placed at y 20.
    if (look.cursor)
        addPicture(frame, look.cursor, at(look.cursorX, 0).plus(0, pictureSize(look.cursor).height / 2));

    // An untagged frame's title is a fixed text, so addCaption can record it for language changes.
    // A tagged title may contain the planet's name, which labelTexts could not reproduce, so it is
    // left to UpdatePopupTitle.
    if (family->frameNumber == FrameNumber::Untagged) {
        addCaption(frame, family->title, at(kTitleX, kTitleY), titleStyle(*family));
    } else {
        frame->setTag(frameTag(kind));
        addLabel(frame, GetLocalizingTitle(kind), at(kTitleX, kTitleY), titleStyle(*family), 0, frameTag(kind));
    }

    addButton(frame, kCloseButtonPicture, PopupButton::Close, at(0.946f, kTitleY));
    addDimmer(frame, 0, kBehindPicture);
    return frame;
}

// Null also for the package shop and the bonus popups, although they have a family, and for a
// frame that has not been built yet.
Node* hPopupManager::getNowBg() const {
    const _popupKind kind = getNowPopup();
    const PopupFamily* family = familyOf(kind);
    if (!family || kind == _popupKind::ShopPackage || isBonusPopup(kind))
        return nullptr;
    return this->*family->frame;
}

int hPopupManager::GetTagNum(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    return toInt(family ? family->frameNumber : FrameNumber::Untagged);
}

// Empty for a kind without a family or with an untagged frame. Otherwise a planet named A and a
// title B give "[A] B", or just "B" in the plain form.
std::string hPopupManager::GetLocalizingTitle(_popupKind kind) {
    const PopupFamily* family = familyOf(kind);
    if (!family || family->frameNumber == FrameNumber::Untagged)
        return {};
    if (family->titleForm == TitleForm::Plain)
        return localized(family->title);
    const Text planet = planetName(planetSlot(hGameControl::getInstance()->nowPlanetKind));
    return fmt::format("[{}] {}", localized(planet), localized(family->title));
}

Label* hPopupManager::GetPopupTitleLabel(_popupKind kind) const {
    const Node* frame = getChildByTag(frameTag(kind));
    return frame ? frame->getChildByTag<Label>(frameTag(kind)) : nullptr;
}

void hPopupManager::UpdatePopupTitle(_popupKind kind) {
    Label* title = GetPopupTitleLabel(kind);
    if (!title)
        return;
    title->setText(GetLocalizingTitle(kind));
    // Back to full size before the fit is checked, or a size reduced for an earlier, longer title
    // would carry over to a shorter one.
    title->setFontSize(kTitleSize);
    LabelHelper::CheckFontSize(title, kTitleWidth);
}

bool hPopupManager::showFrame(Node* frame) {
    if (frame)
        frame->setVisible(true);
    return frame != nullptr;
}

// An empty reference means that the frame has to be built, and the new one is stored for the next
// call.
void hPopupManager::showPlainFrame(Weak<Node>& frame) {
    if (!showFrame(frame))
        frame = setBGImg();
}

void hPopupManager::setQuestLayer() {
    showPlainFrame(questFrame);
}

void hPopupManager::setManagerLayer() {
    showPlainFrame(managerFrame);
}

void hPopupManager::setAdvanceLabLayer() {
    showPlainFrame(advanceLabFrame);
}

void hPopupManager::setPurificationLayer() {
    showPlainFrame(purificationFrame);
}

void hPopupManager::setBuildManagerLayer() {
    if (showFrame(buildFrame))
        return;
    buildFrame = setBGImg();
    addCaption(buildFrame, Text::HeadquartersTitle, at(kTitleX, 0.5f),
               titleStyle(*familyOf(_popupKind::HeadquarterBuild)));
}

// For labels made elsewhere. The label's present font size is recorded as its full size, so
// register it before anything shrinks it. A width of 0 or less records the text alone.
void hPopupManager::RegistLabel_15(Label* label, _localizingKind text, float width) {
    labelTexts.add(label, text);
    if (width > 0)
        labelWidths.add(label, {width, label->fontSize()});
}

Label* hPopupManager::addCaption(Node* parent, _localizingKind text, Place place, const TextStyle& style, Id z,
                                 Id tag) {
    Label* label = addLabel(parent, text, place, style, z, tag);
    labelTexts.add(label, text);
    // Records the size asked for in the style, not the label's own, which may already have been
    // reduced to fit.
    if (style.fitWidth > 0)
        labelWidths.add(label, {style.fitWidth, style.size});
    return label;
}

void hPopupManager::UpdateLabel_15() {
    for (const auto& [label, text] : labelTexts.live()) {
        label->setText(localized(text));
        if (const FittedWidth* fit = labelWidths.find(label)) {
            label->setFontSize(fit->fullFontSize);
            LabelHelper::CheckFontSize(label, fit->width);
        }
    }
}

void hPopupManager::UpdateLabel_All() {
    UpdateLabel_15();
    showVehicle();
}
