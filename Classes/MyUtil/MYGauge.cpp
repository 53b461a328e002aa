/*
 * Puts a progress bar and up to three labels on a background picture. createwithFileName makes the
 * background and the bar, which the other methods then use without a check. The timer and
 * percentage labels are made when first enabled, and text sent to a label before it exists is
 * dropped.
 */
#include "MyUtil/MYGauge.h"

#include "engine/graphics/Texture.h"
#include "state/Saturate.h"
#include "state/TimeUnits.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum class GaugeZ { OwnLabel = 1, ExtraLabel = 2 };

} // namespace

std::string getTimerText(int seconds, bool withHours) {
    if (withHours)
        return fmt::format("{:02}h {:02}m {:02}s", seconds / kSecondsPerHour,
                           seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    // Without hours the minutes run on past 59.
    return fmt::format("{:02}m{:02}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

MYGauge* MYGauge::createwithFileName(const std::string& backgroundPicture, const std::string& barPicture, float maximum,
                                     bool fromLeft) {
    auto* gauge = make<MYGauge>();
    return gauge->initwithFileName(backgroundPicture, barPicture, maximum, fromLeft) ? gauge : nullptr;
}

bool MYGauge::initwithFileName(const std::string& backgroundPicture, const std::string& barPicture, float maximum,
                               bool fromLeft) {
    if (!init())
        return false;
    maxValue = maximum;
    background = addChild(make<Sprite>(Texture::load(backgroundPicture)));
    bar = addChild(make<ProgressBar>(barPicture, fromLeft));
    setSize(background->size());
    return true;
}

void MYGauge::setPercentage(float percentage) {
    bar->setPercentage(percentage);
}

void MYGauge::setSecPercentage(int seconds, bool withHours) {
    // A maximum of zero empties the bar instead of dividing by zero. With a maximum of 120, 30
    // seconds fill 25 percent.
    setPercentage(maxValue > 0 ? static_cast<float>(seconds) / maxValue * kFullGauge : 0);
    if (gaugeTimerLabel)
        gaugeTimerLabel->setString(getTimerText(seconds, withHours));
}

void MYGauge::setEnableTimer(bool visible, Align align) {
    // The alignment counts only in the call that makes the label; later calls just show or hide
    // it.
    if (!gaugeTimerLabel)
        gaugeTimerLabel = addOwnLabel(align);
    gaugeTimerLabel->setVisible(visible);
}

void MYGauge::setEnablePercent(bool visible, Align align) {
    if (!gaugePercentLabel) {
        gaugePercentLabel = addOwnLabel(align);
        // This replaces the direction chosen at creation, and hiding the label later does not
        // bring it back.
        bar->setFromLeft(false);
    }
    gaugePercentLabel->setVisible(visible);
}

void MYGauge::setPercentageText(const std::string& text) {
    if (gaugePercentLabel)
        gaugePercentLabel->setString(text);
}

void MYGauge::setLabel(MYLabelPerChar* label) {
    extraLabel = addChild(label, GaugeZ::ExtraLabel);
}

void MYGauge::setLabelText(const std::string& text) {
    if (extraLabel)
        extraLabel->setString(text);
}

MYLabelPerChar* MYGauge::addOwnLabel(Align align) {
    const Vec2 anchor = align == Align::Left ? kAnchorLeft : align == Align::Centre ? kAnchorCentre : kAnchorRight;
    // Both labels start out showing the maximum as a time with hours, the percentage label too,
    // until their text is set.
    auto* label = MYLabelPerChar::create(getTimerText(saturate<int>(maxValue), true), Digits::Small, anchor);
    // A right-aligned label ends just inside the right edge, as the edge is at 0.5 of the width
    // from the centre; the other two are placed from the middle.
    label->setPosition(background->size().at(align == Align::Right ? 0.48f : 0, -0.05f));
    label->setScale(0.95f);
    return addChild(label, GaugeZ::OwnLabel);
}
