// What each notice looks like, the help pages aside.
#include "popups/NoticeLayer.h"

#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "mine/GravensoleGame.h"
#include "popups/ScreenPictures.h"
#include "shell/hNetworkMessage.h"
#include "state/TimeUnits.h"
#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr Color kReturnTitleColor{163, 194, 236};

// A news costs this much for every minute of it that has begun.
constexpr int kNewsRubiesPerMinute = 10;

constexpr const char* kBuildTimer = "nextBuild";
constexpr double kSecondsBetweenBuilds = 0.1;

struct BuildGrid {
    std::size_t columns;
    float scale;
};

// Four rows of five fill the panel. Eight busy planets can finish twice as many builds.
BuildGrid gridFor(std::size_t builds) {
    constexpr std::size_t kMostAtFullSize = 20;
    // With 20 builds the grid is 5 wide at full size; with 21 it becomes 8 wide at 0.57.
    return builds <= kMostAtFullSize ? BuildGrid{5, 1} : BuildGrid{8, 0.57f};
}

MenuItem* makeVideoButton(const std::string& picture, NoticeButton code) {
    MenuItem* button = makeButton(picture, code);
    // Whether a video is ready is read once, when the notice is built.
    setButtonUsable(button, hNetworkMessage::getInstance()->rewardAdReady);
    return button;
}

} // namespace

// Serves two notices under one title: a gift shows its amount, a text notice says that no gift is
// waiting.
void NoticeLayer::buildGift() {
    const float fitWidth = 0.95f * panel->width();
    addLabel(panel, Text::GiftTitle, at(0.5f, 0.8f), {.size = 52, .fitWidth = fitWidth});
    if (type == noticeType::RubyGift) {
        addPicture(panel, kNoticePictures.ruby, at(0.5f, 0.6f))->setScale(2.5f);
        addLabel(panel, std::to_string(amount), kCentre.plus(0, -20), {.size = 40});
    } else {
        addLabel(panel, Text::NoGiftWaiting, at(0.5f, 0.52f),
                 {.size = 40, .fitWidth = fitWidth, .align = Align::Centre});
    }
    addButton(panel, kNoticePictures.confirm, NoticeButton::Confirm, at(0.5f, 0.21f));
}

void NoticeLayer::buildBadNews() {
    // Whole minutes plus one: with 150 seconds left, 150 / 60 gives 2, so the price is 10 * 3 = 30
    // rubies. Exactly 120 seconds also cost 30, and the last minute costs 10. The result is kept
    // because payNewsAway charges it later.
    removeNewsPrice = kNewsRubiesPerMinute * (hGameControl::getInstance()->newsTimeLeft / kSecondsPerMinute + 1);

    Sprite* paper = addPicture(panel, kNoticePictures.newsPaper, at(0.3f, 0.75f));
    addPicture(paper, kNoticePictures.badNewsStamp, at(0.5f, 0.35f));
    addPicture(panel, kNoticePictures.badNewsTitle, at(0.6f, 0.75f));
    addButton(panel, kNoticePictures.close, NoticeButton::Close, at(0.98f, 0.98f));

    const std::string picture = kNoticePictures.priceButton;
    MenuItem* video = makeVideoButton(picture, NoticeButton::EndNewsByVideo);
    // Measured on the video button but used for both captions, which works because both buttons
    // are made from the same picture.
    const TextStyle caption{.fitWidth = 0.9f * video->width()};
    addLabel(video, Text::EndBadNews, at(0.5f, 0.73f), caption);
    addPicture(video, kNoticePictures.video, at(0.5f, 0.25f));

    MenuItem* rubies = makeButton(picture, NoticeButton::EndNewsByRubies);
    addLabel(rubies, Text::EndBadNews, at(0.5f, 0.75f), caption);
    addPicture(rubies, kNoticePictures.smallRuby, at(0.2f, 0.25f));
    addLabel(rubies, std::to_string(removeNewsPrice), at(0.62f, 0.25f), {.size = 27});
    addButtonRow(panel, {video, rubies}, 18, at(0.5f, 0.23f));
}

void NoticeLayer::buildOfflineReward(float percent) {
    constexpr float kTextWidth = 597.6f;
    // A bare node at the centre, so the offsets below are distances from the middle of the screen
    // rather than shares of a panel's size.
    panel = addAt(this, make<Node>(), kCentre);
    Skeleton* scenery = addSkeleton(panel, kNoticePictures.offlineScenery, kOrigin);
    scenery->setAnimation("animation", true);
    addLabel(scenery, Text::OfflineTitle, {0, 385.79f},
             {.size = 42, .color = kReturnTitleColor, .fitWidth = kTextWidth});
    addLabel(scenery, Text::OfflineSubtitle, {0, 334.5f},
             {.size = 26, .color = {204, 152, 132}, .fitWidth = kTextWidth});

    constexpr float kAmountsY = -129.34f;
    // This is the amount given to createWithNotice, whereas collecting takes restRewardAmount from
    // the game screen. Whoever opens the notice must pass the same number, or the player sees one
    // sum and gets another.
    addDigits(panel, Digits::Large, getReduceWord(amount), {-168.63f, kAmountsY},
              {.scale = 1.3f, .anchor = kAnchorLeft});
    // One decimal is kept: 12.34 is shown as +12.3%.
    addDigits(panel, Digits::Large, fmt::format("+{:.1f}%", percent), {112.42f, kAmountsY},
              {.scale = 0.9f, .anchor = kAnchorLeft});

    MenuItem* twice = makeVideoButton(kNoticePictures.collectDouble, NoticeButton::CollectDouble);
    addLabel(twice, Text::DoubleReward, at(0.63f, 0.5f),
             {.size = 40, .color = {112, 53, 13}, .fitWidth = 0.65f * twice->width()});
    MenuItem* once = makeButton(kNoticePictures.ok, NoticeButton::Collect);
    addLabel(once, Text::Collect, kCentre, {.size = 40, .color = {15, 92, 46}, .fitWidth = 0.85f * once->width()});
    addButtonRow(scenery, {twice, once}, 32, {0, -260.91f});
}

void NoticeLayer::buildFinishedBuilds() {
    panel = addPicture(this, kNoticePictures.buildsPanel, kCentre);
    addLabel(panel, Text::BuildsFinishedTitle, at(0.5f, 0.96f),
             {.size = 42, .color = kReturnTitleColor, .fitWidth = 0.9f * panel->width()});
    // The grid starts from the panel's upper left corner, 94 to the right and 140 down, and its
    // pictures are laid out from there.
    buildGrid_ = addAt(panel, make<Node>(), at(0, 1).plus(94, -140));
    addButton(panel, kNoticePictures.tick, NoticeButton::BuildsSeen, at(0.5f, 0.1f));
    // The builds appear one at a time, a tenth of a second apart, so ten of them take about a
    // second.
    schedule(kBuildTimer, kSecondsBetweenBuilds, [this] { delayAction(); });
}

// Shows the next finished build.
void NoticeLayer::delayAction() {
    const std::vector<FinishedBuild>& builds = GravensoleGame::getInstance()->restBuildQueue;
    // The number of pictures already in the grid is also the index of the next build, so nothing
    // else may be added to that node.
    const std::size_t index = buildGrid_->children().size();
    // Ends the timer when all builds are shown, and also when BuildsSeen has emptied the queue
    // early.
    if (index >= builds.size()) {
        unschedule(kBuildTimer);
        return;
    }
    // Worked out afresh on each tick, so if the queue grows past the limit the pictures that
    // follow use the wider grid.
    const BuildGrid grid = gridFor(builds.size());
    const std::size_t row = index / grid.columns;
    const Vec2 pitch = panel->size().at(0.18f, -0.18f);
    const auto [kind, planet, item] = builds[index];
    // Scaling the node shrinks the distances together with the pictures: eight columns at 0.18 *
    // 0.57 take about 0.82 of the panel's width, against 0.9 for five at full size.
    buildGrid_->setScale(grid.scale);
    // With five columns, index 7 lands in row 1, column 2, both counted from 0. The vertical pitch
    // is negative, so rows run downwards.
    addAt(buildGrid_, GameUI::getcompletImg(kind, planet, item, 0),
          {pitch.x * static_cast<float>(index % grid.columns), pitch.y * static_cast<float>(row)});
}

void NoticeLayer::SetSpaceSearchRewardLayer() {
    panel = addPicture(this, kNoticePictures.searchPanel, kCentre);
    addPicture(panel, planetPicture(hGameControl::getInstance()->nowPlanetKind), at(0.1f, 0.93f))->setScale(0.3f);
    addLabel(panel, Text::SpaceSearchReward, at(0.55f, 0.93f), {.size = 40, .fitWidth = 0.75f * panel->width()});
    addPicture(panel, kNoticePictures.ruby, at(0.5f, 0.6f))->setScale(2.5f);
    addDigits(panel, Digits::Small, std::to_string(amount), at(0.5f, 0.45f), {.scale = 2});

    MenuItem* ok = addButton(panel, kNoticePictures.ok, NoticeButton::Confirm, at(0.5f, 0.133f));
    // The press must go to this handler instead of ButtonCallback, whose Confirm case pays nothing
    // for a space search.
    ok->setCallback([this](MenuItem*) { OnClickRewardLayerButton(); });
    addLabel(ok, Text::Collect, kCentre, {.size = 44, .fitWidth = 0.85f * ok->width()});
}
