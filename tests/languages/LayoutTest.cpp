// In every language, every label on the tour can be read and stays where it belongs.
#include "tests/languages/ScreenTour.h"

#include "MyUtil/ScreenKit.h"
#include "engine/ui/ScrollView.h"
#include "state/ShortWords.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>

using namespace engine;

namespace {

constexpr float kSmallestReadable = 13;
constexpr float kSlack = 2;         // a text's measured box is a little wider than its ink
constexpr float kShutScale = 0.05f; // a shut panel is scaled to next to nothing

struct ShownLabel {
    const Label* label;
    Rect rect; // of the text itself, on screen
    float pointSize;
};

std::vector<ShownLabel> shownLabels() {
    std::vector<ShownLabel> labels;
    for (const ScreenNode& node : screenNodes()) {
        const auto* label = dynamic_cast<const Label*>(node.node.get());
        if (!label || label->text().empty())
            continue;
        const Transform transform = label->worldTransform();
        const float scale = std::hypot(transform.a, transform.b);
        if (scale > kShutScale)
            labels.push_back({label, transform.apply(label->textRect()), label->fittedFontSize() * scale});
    }
    return labels;
}

bool sticksOutSideways(const Rect& text, const Rect& frame) {
    return text.x < frame.x - kSlack || text.right() > frame.right() + kSlack;
}

// Lists scroll their rows past the top and the bottom of the screen.
bool leavesScreen(const ShownLabel& shown) {
    const bool cutAtEdge = (shown.rect.y < 0 && shown.rect.top() > 0) ||
                           (shown.rect.y < kScreen.height && shown.rect.top() > kScreen.height);
    bool scrolls = false;
    for (const Node* node = shown.label; node; node = node->parent())
        scrolls = scrolls || dynamic_cast<const ScrollView*>(node);
    return sticksOutSideways(shown.rect, {0, 0, kScreen.width, kScreen.height}) || (cutAtEdge && !scrolls);
}

// Its button, row or panel; a label that is set beside its parent has none.
bool leavesPlate(const ShownLabel& shown) {
    const Rect plate = shown.label->parent()->worldBounds();
    return plate.contains(shown.rect.centre()) && !plate.empty() && sticksOutSideways(shown.rect, plate);
}

// Line boxes have room above and below the letters, so neighbouring lines may share some height.
bool overlap(const ShownLabel& a, const ShownLabel& b) {
    const Rect shared = a.rect.intersection(b.rect);
    return a.label->parent() == b.label->parent() && a.label->text() != b.label->text() && shared.width > kSlack &&
           shared.height > 0.6f * std::min(a.pointSize, b.pointSize);
}

class LayoutTest : public ScreenTour, public testing::WithParamInterface<int> {
protected:
    LayoutTest() : ScreenTour(GetParam()) {}

    void inspect(const std::string& stop) override {
        const std::vector<ShownLabel> labels = shownLabels();
        for (const ShownLabel& shown : labels) {
            const auto report = [&](const std::string& fault) {
                faults_.emplace(fmt::format("\"{}\" {}", shown.label->text(), fault), stop);
            };
            if (!glyphsChecked_.contains(shown.label->text())) {
                glyphsChecked_.insert(shown.label->text());
                if (countMissingGlyphs({.text = shown.label->text()}) > 0)
                    report("has a letter that no font draws");
            }
            if (shown.pointSize < kSmallestReadable)
                report(fmt::format("is shrunk to {:.1f} points", shown.pointSize));
            if (leavesScreen(shown))
                report("leaves the screen");
            if (leavesPlate(shown))
                report("leaves its plate");
            for (const ShownLabel& other : labels)
                if (&other > &shown && overlap(shown, other))
                    report(fmt::format("overlaps \"{}\"", other.label->text()));
        }
    }

    void TearDown() override {
        for (const auto& [fault, stop] : faults_)
            ADD_FAILURE() << "at " << stop << ": " << fault;
        ScreenTour::TearDown();
    }

private:
    std::map<std::string, std::string> faults_; // each with the stop that showed it first
    std::set<std::string> glyphsChecked_;
};

TEST_P(LayoutTest, MainScreen) {
    tourMainScreen();
}

TEST_P(LayoutTest, Popups) {
    tourPopups();
}

TEST_P(LayoutTest, DialogsAndNotices) {
    tourDialogs();
}

TEST_P(LayoutTest, Lessons) {
    tourLessons();
}

std::string languageName(const testing::TestParamInfo<int>& info) {
    std::string tag = kLanguageTags.at(info.param);
    std::erase(tag, '-');
    return tag;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, testing::Range(0, kLanguageCount), languageName);

} // namespace
