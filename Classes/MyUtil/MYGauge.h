// A progress bar on a background picture, with an optional timer, percentage or caller-made label.
#pragma once

#include "MyUtil/MYLabelPerChar.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

// The percentage of a full bar, and the usual maximum of a gauge that shows a share.
inline constexpr float kFullGauge = 100;

// "01h 02m 05s", or without hours "62m05s".
std::string getTimerText(int seconds, bool withHours);

// The centre of the background lies on the gauge's position, and its children are placed from there.
class MYGauge : public engine::Layer {
public:
    static MYGauge* createwithFileName(const std::string& backgroundPicture, const std::string& barPicture,
                                       float maximum, bool fromLeft);

    void setPercentage(float percentage);
    void setSecPercentage(int seconds, bool withHours);
    void setEnableTimer(bool visible, engine::Align align);
    // A gauge with a percentage fills from the right.
    void setEnablePercent(bool visible, engine::Align align);
    void setPercentageText(const std::string& text);
    void setLabel(MYLabelPerChar* label);
    void setLabelText(const std::string& text);

    float maxValue = 0;
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::ProgressBar> bar;
    engine::Ref<MYLabelPerChar> gaugeTimerLabel;
    engine::Ref<MYLabelPerChar> gaugePercentLabel;
    engine::Ref<MYLabelPerChar> extraLabel;

protected:
    // The bar fills from its left end, or with `fromLeft` false from its right end.
    bool initwithFileName(const std::string& backgroundPicture, const std::string& barPicture, float maximum,
                          bool fromLeft);

private:
    MYLabelPerChar* addOwnLabel(engine::Align align);
};
