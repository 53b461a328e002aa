// The help pages.
#include "popups/NoticeLayer.h"

#include "MyUtil/Pictures.h"
#include "popups/ScreenPictures.h"

#include <fmt/core.h>
#include <span>

using namespace engine;

namespace {

// Tags under which showPage finds the two labels again, so no members are needed for them.
enum class HelpTag { Counter = 0, Text = 1 };

constexpr Size kHelpPanel{620, 480};

constexpr std::array kIntroPages = {Text::IntroWelcome, Text::IntroDrill, Text::IntroMiners, Text::IntroAway,
                                    Text::IntroGo};
constexpr std::array kEventsPage = {Text::HelpEvents};
constexpr std::array kVeinsAndNewsPage = {Text::HelpVeinsAndNews};
constexpr std::array kGuidePages = {Text::IntroWelcome, Text::IntroDrill,       Text::IntroMiners,
                                    Text::HelpEvents,   Text::HelpVeinsAndNews, Text::IntroAway};

// The spans point into the constant arrays above, which last as long as the program. A type
// without its own case gets the guide's pages.
std::span<const Text> pagesOf(noticeType type) {
    switch (type) {
    case noticeType::IntroPages:
        return kIntroPages;
    case noticeType::EventsPage:
        return kEventsPage;
    case noticeType::VeinsAndNewsPage:
        return kVeinsAndNewsPage;
    default:
        return kGuidePages;
    }
}

} // namespace

void NoticeLayer::buildHelpPages() {
    // showPage needs the count for its counter and for the arrows, so it is set first.
    pageCount = static_cast<int>(pagesOf(type).size());
    panel = addDialogFrame(this, kHelpPanel, kCentre);
    addButton(panel, kNoticePictures.close, NoticeButton::Close, at(0.98f, 0.98f));
    const Size textBox{0.8f * kHelpPanel.width, 0.6f * kHelpPanel.height};
    addLabel(panel, "", kCentre, {.size = 38, .box = textBox}, 0, HelpTag::Text);
    addLabel(panel, "", at(0.5f, 0.1f), {}, 0, HelpTag::Counter);

    prevBtn = makeButton(kNoticePictures.pageArrow, NoticeButton::PreviousPage);
    // Both arrows use one picture; the backward one is turned round.
    prevBtn->setRotation(180);
    nextBtn = makeButton(kNoticePictures.pageArrow, NoticeButton::NextPage);
    addButtonRow(panel, {prevBtn, nextBtn}, 80, at(0.5f, 0.1f));
    // Comes last because it writes to the labels and buttons made above.
    showPage();
}

// Pages count from 1. On page 5 of the 5 introduction pages, a step forward wants page 6, which
// ends the notice; in other types the step is ignored, as is a step back from page 1.
void NoticeLayer::turnPage(int step) {
    const int wanted = page + step;
    if (wanted >= 1 && wanted <= pageCount) {
        page = wanted;
        showPage();
    } else if (wanted > pageCount && type == noticeType::IntroPages) {
        // Leaves at once, without the short delay of close(), but still sets the flag that turns
        // further presses away.
        closing = true;
        delayDestroyLayer();
    }
}

void NoticeLayer::showPage() {
    panel->getChildByTag<Label>(HelpTag::Text)->setText(getHelpText());
    panel->getChildByTag<Label>(HelpTag::Counter)->setText(fmt::format("{} / {}", page, pageCount));
    setButtonUsable(prevBtn, page > 1);
    // On the introduction's last page the forward arrow stays usable, as it is the way out to the
    // game.
    setButtonUsable(nextBtn, page < pageCount || type == noticeType::IntroPages);
}

std::string NoticeLayer::getHelpText() const {
    return localized(pagesOf(type)[static_cast<std::size_t>(page - 1)]);
}
