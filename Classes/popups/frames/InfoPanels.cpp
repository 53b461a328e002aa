/*
 * Builds the picture, total and value lines at the head of a popup and keeps the total's extras
 * current. addInfoPanels creates the value labels empty and returns pointers to them, so the
 * caller has to fill them. The total's label carries the breakdown button, the news badge and the
 * tooltip. Badge and tooltip are looked up by tag on each call, so no separate flag records
 * whether they are showing.
 */
#include "popups/frames/InfoPanels.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "engine/skeleton/Skeleton.h"
#include "popups/ScreenPictures.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kPanelY = 0.73f;
constexpr Vec2 kBesideTotal{30, 0};

constexpr float kTooltipClosed = 0.1f;
constexpr float kTooltipOpen = 0.79f;
constexpr double kTooltipZoomSeconds = 0.1;
constexpr double kTooltipSeconds = 10;

// Ends by removing the tooltip, so the tag lookup in toggleTooltip finds nothing and the next tap
// opens a new one.
Action closeTooltip() {
    return act::sequence(act::scaleTo(kTooltipZoomSeconds, kTooltipClosed), act::removeSelf());
}

void addTooltipLine(Node* tooltip, int line, float percent, const std::string& number) {
    constexpr Color kGain{43, 243, 137};
    constexpr Color kLoss{243, 43, 81};
    const float y = 0.85f - 0.23f * static_cast<float>(line);
    if (percent == 0) {
        addPicture(tooltip, kInfoPanelPictures.unchanged, at(0.6f, y));
        return;
    }
    const bool gain = percent > 0;
    addPicture(tooltip, gain ? kInfoPanelPictures.gain : kInfoPanelPictures.loss, at(0.4f, y))
        ->setColor(gain ? kGain : kLoss);
    addDigits(tooltip, Digits::Small, number + "%", at(0.4f, y).plus(15, 0), {.scale = 0.8f, .anchor = kAnchorLeft});
}

// The picture holds the captions of the four lines. Signs are pictures, so the numbers carry none.
void addTooltipLines(Sprite* tooltip, const BonusPercents& percents) {
    // The order has to match the captions in the picture: card, news, manager, booster. Only the
    // card percent goes through the float format; the others become whole numbers. A news percent
    // of -50 gives the loss picture and \"50%\".
    int line = 0;
    addTooltipLine(tooltip, line++, percents.card, getCipher_asFloat(std::abs(percents.card), 1));
    for (const float percent : {percents.news, percents.manager, percents.booster})
        addTooltipLine(tooltip, line++, percent, std::to_string(saturate<int>(std::abs(percent))));
}

Sprite* makeTooltip(const BonusPercents& percents) {
    Sprite* tooltip = makePicture(kInfoPanelPictures.breakdown);
    // The anchor lies outside the tooltip, below its lower edge, so the box stands above the point
    // it is placed at.
    tooltip->setAnchor({0.87f, -0.1f});
    tooltip->setScale(kTooltipClosed);
    addTooltipLines(tooltip, percents);
    return tooltip;
}

} // namespace

// Returns the inner picture, not the frame around it. A caller that needs the frame takes the
// result's parent, as addInfoPanels does to place the total.
Sprite* addPictureBox(Node* parent, const std::string& background) {
    Sprite* panel = addPicture(parent, kInfoPanelPictures.pictureFrame, at(0.26f, kPanelY));
    return addPicture(panel, background, at(0.5f, 0.6f));
}

namespace {

MYLabelPerChar* addTotal(Node* panel, const InfoDesign& design) {
    addPicture(panel, design.icon, at(0.15f, 0.1f));
    MYLabelPerChar* total =
        addDigits(panel, Digits::Small, "", at(0.75f, 0.1f), {.scale = 1.45f, .anchor = kAnchorRight});
    addButton(total, kInfoPanelPictures.breakdownButton, design.specButton, kBesideTotal);
    return total;
}

std::array<MYLabelPerChar*, kInfoLineCount> addLines(Node* frame, hPopupManager& popups, const InfoDesign& design) {
    // Both tables are indexed by line and need kInfoLineCount entries; a higher count without new
    // entries would read past their end.
    constexpr std::array kTitleY{0.92f, 0.6f, 0.27f};
    constexpr std::array kValueY{0.76f, 0.44f, 0.09f};
    Sprite* panel = addPicture(frame, kInfoPanelPictures.lines, at(0.74f, kPanelY));
    std::array<MYLabelPerChar*, kInfoLineCount> lines{};
    for (int line = 0; line < kInfoLineCount; ++line) {
        popups.addCaption(panel, design.titles[line], at(0.5f, kTitleY[line]),
                          {.color = kPanelTitleColor, .fitWidth = panel->width() * 0.95f});
        lines[line] = addDigits(panel, Digits::Small, "", at(0.5f, kValueY[line]), {.scale = 1.35f});
    }
    return lines;
}

} // namespace

InfoParts addInfoPanels(Node* frame, hPopupManager& popups, const InfoDesign& design) {
    Sprite* picture = addPictureBox(frame, kInfoPanelPictures.pictureBox);
    return {picture, addTotal(picture->parent(), design), addLines(frame, popups, design)};
}

void showNewsBadge(MYLabelPerChar* total, const InfoDesign& design) {
    constexpr Vec2 kOverSpecButton = kBesideTotal + Vec2{0, 42};
    constexpr int kAboveTooltip = 1;
    const hGameControl* game = hGameControl::getInstance();
    const NewsKind news = game->newsKind;
    // Not yet while its banner comes up, and no more once its multiplier is back to 1.
    const bool changesTotal = (news == design.goodNews || news == design.badNews) && game->getNewsState(news) != 1.0f;
    const std::string animation = news == design.goodNews ? "news_up" : "news_down";
    auto* badge = total->getChildByTag<Skeleton>(PopupTag::NewsBadge);
    // A badge goes when no news changes the total, or when the news has turned from good to bad or
    // back. Clearing the pointer lets the next step add the right one. A badge that still fits is
    // left alone, so its animation does not restart.
    if (badge && (!changesTotal || badge->animation() != animation)) {
        total->removeChildByTag(PopupTag::NewsBadge);
        badge = nullptr;
    }
    if (changesTotal && !badge)
        addSkeleton(total, kNewsArrowSkeleton, kOverSpecButton, kAboveTooltip, PopupTag::NewsBadge)
            ->setAnimation(animation, true);
}

void toggleTooltip(MYLabelPerChar* total, const BonusPercents& percents, Vec2 position) {
    // At this scale or below the tooltip has barely begun to open or is almost gone, and the tap
    // is ignored. Above it, the tap closes the tooltip.
    constexpr float kStillZooming = 0.2f;
    if (Node* open = total->getChildByTag(PopupTag::SpecTooltip)) {
        if (open->scale().x > kStillZooming) {
            // Drops the running sequence with its ten-second wait, so that only the new closing
            // action still changes the scale.
            open->stopAllActions();
            open->runAction(closeTooltip());
        }
        return;
    }
    addAt(total, makeTooltip(percents), position + Vec2{2, 0}, 0, PopupTag::SpecTooltip)
        ->runAction(act::sequence(act::scaleTo(kTooltipZoomSeconds, kTooltipOpen), act::delay(kTooltipSeconds),
                                  closeTooltip()));
}

void refreshTooltip(MYLabelPerChar* total, const BonusPercents& percents) {
    if (auto* open = total->getChildByTag<Sprite>(PopupTag::SpecTooltip)) {
        // Only the lines are replaced. The tooltip node keeps its scale and its running actions,
        // so a refresh does not prolong the time it stays open.
        open->removeAllChildren();
        addTooltipLines(open, percents);
    }
}
