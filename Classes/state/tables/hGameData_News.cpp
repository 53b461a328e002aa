// What a news does to a figure, and what it says.
#include "state/hGameData.h"

#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/tables/NewsTable.h"

#include <fmt/core.h>

namespace {

// A marker, not a factor, and exact in float, so comparing with == is reliable.
constexpr float kUntouchedByNews = -1;

template <class Number>
void applyNews(NewsKind category, Number& value) {
    // The factor multiplies the whole figure, so 1.5 raises it by half and 1 would leave it alone.
    const float factor = hGameControl::getInstance()->getNewsState(category);
    if (factor == kUntouchedByNews)
        return;
    // Whole numbers are scaled in float and clamped to their own range; floating-point figures are
    // multiplied directly.
    if constexpr (std::integral<Number>)
        value = saturate<Number>(static_cast<float>(value) * factor);
    else
        value *= static_cast<Number>(factor);
}

NewsKind orRunning(NewsKind kind) {
    // None stands for the news now running, so callers can ask about it without knowing its kind.
    return kind == NewsKind::None ? hGameControl::getInstance()->newsKind : kind;
}

} // namespace

void hGameData::getNewsReckoning(NewsKind category, float& value) const {
    applyNews(category, value);
}

void hGameData::getNewsReckoning(NewsKind category, double& value) const {
    applyNews(category, value);
}

void hGameData::getNewsReckoning(NewsKind category, int& value) const {
    applyNews(category, value);
}

void hGameData::getNewsReckoning(NewsKind category, int64_t& value) const {
    applyNews(category, value);
}

bool hGameData::isNewsGoodAndBad(NewsKind kind) const {
    const NewsRule* rule = findNewsRule(orRunning(kind));
    return rule && rule->good;
}

std::string hGameData::getNewsTitle(NewsKind kind) const {
    const NewsKind shown = orRunning(kind);
    // The rule is looked up only to prove the kind valid before its number picks a text.
    return findNewsRule(shown) ? getLocalizingName15(newsTitle(toInt(shown))) : "";
}

std::string hGameData::getNewsContent(NewsKind kind, int percent) const {
    const NewsKind shown = orRunning(kind);
    if (!findNewsRule(shown))
        return "";
    // Tests the kind as passed, not the resolved one: for the running news the stored percent
    // counts and the argument is ignored.
    const int shownPercent = kind == NewsKind::None ? hGameControl::getInstance()->newsPercent : percent;
    return getInsertStr(newsContent(toInt(shown)), fmt::format("{}% ", shownPercent));
}
