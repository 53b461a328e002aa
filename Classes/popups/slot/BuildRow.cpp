// How a build's phases look.
#include "popups/slot/BuildRow.h"

#include "MyUtil/MYGauge.h"
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "shell/hNetworkMessage.h"

using namespace engine;

namespace {

using Kind = _popupKind;

constexpr int kSecondsPerRuby = 60;

// Kinds without price news get an empty pair, so goldInForce leaves their price to the cards
// alone.
NewsPair priceNews(Kind kind) {
    switch (kind) {
    case Kind::DrillHead:
        return {NewsKind::DrillHeadCheaper, NewsKind::DrillHeadDearer};
    case Kind::DrillBody:
        return {NewsKind::DrillBodyCheaper, NewsKind::DrillBodyDearer};
    case Kind::DrillTail:
        return {NewsKind::DrillTailCheaper, NewsKind::DrillTailDearer};
    case Kind::Equip:
        return {NewsKind::EquipCheaper, NewsKind::EquipDearer};
    case Kind::Elevator:
        return {NewsKind::ElevatorCheaper, NewsKind::ElevatorDearer};
    case Kind::Car:
        return {NewsKind::CarCheaper, NewsKind::CarDearer};
    default:
        return {};
    }
}

} // namespace

int BuildRow::currentItem() const {
    return gameState().getState(kind, StateField::Item);
}

void BuildRow::loadCost(const _costRelevant& listed) {
    const hGameData& data = gameData();
    // The listed cost is kept untouched beside the reckoned one. goldInForce starts from it each
    // time; starting from the reckoned cost would apply the cards twice.
    listed_ = listed;
    cost = listed;
    data.getBonusReckoning(BonusCard::BuildTime, cost.buildTime);
    // Needs listed_ to be set already, and replaces the plain gold price copied just above.
    cost.cost = goldInForce();
    for (int& amount : cost.resourceAmount)
        data.getBonusReckoning(BonusCard::BuildResources, amount);
}

int64_t BuildRow::goldInForce() const {
    const hGameData& data = gameData();
    // A copy, because the reckonings change the number they are given.
    int64_t gold = listed_.cost;
    data.getBonusReckoning(BonusCard::BuildGold, gold);
    if (const NewsKind news = priceNews(kind).good; news != NewsKind::None)
        data.getNewsReckoning(news, gold);
    return gold;
}

void BuildRow::setSlotPannelInfo(SlotPanel panel) {
    switch (panel) {
    case SlotPanel::Value:
        return addSummary();
    case SlotPanel::Needs:
        return addNeededResources();
    case SlotPanel::Countdown:
        return addCountdown();
    }
}

void BuildRow::addUnbuilt() {
    // With item 3 built, nextRow() gives 4 by default: row 4 shows its phase and row 5 onwards a
    // lock.
    if (index > nextRow())
        addLock(slotBg);
    else
        addPhase();
}

void BuildRow::addBuiltOrUnbuilt() {
    // Rows up to the current item are finished: with item 3 built, rows 1 to 3 get the mark and
    // the summary.
    if (index > currentItem()) {
        addUnbuilt();
        return;
    }
    addCompleteMark(slotBg);
    setSlotPannelInfo(SlotPanel::Value);
}

void BuildRow::addPhase() {
    // Keeps the phase this row was drawn for, as the row itself doesn't change when the state
    // moves on.
    shownState_ = gameState().getBuildState(kind);
    switch (shownState_) {
    case BuildState::Buy:
        addBuyButton();
        setSlotPannelInfo(SlotPanel::Value);
        break;
    case BuildState::Make:
        addMakeButton();
        setSlotPannelInfo(SlotPanel::Needs);
        break;
    case BuildState::Building:
        addRunningButtons();
        setSlotPannelInfo(SlotPanel::Countdown);
        refreshEverySecond();
        // Called once by hand because the time label starts empty and the price at 0; they would
        // stay so until the first tick. It must follow the two calls that make the labels and
        // buttons.
        checkSchedule();
        break;
    case BuildState::Leveling:
        // Nothing is drawn for this phase here.
        break;
    }
}

void BuildRow::addEquipBadge() {
    addPicture(slotBg, languagePicture(kEquipWordStem), at(0.095f, 0.8f))->setScale(0.8f);
}

void BuildRow::addBuyButton() {
    MenuItem* button = addButton(slotBg, kBuildRowPictures.buyButton, SlotCode::Buy, kRowButton);
    addPicture(button, kBuildRowPictures.buyWord, kUpperLine);
    addNewsArrow(button, priceNews(kind), at(0.91f, 0.3f), 0.3f);
    addPrice(button, kBuildRowPictures.coin, getReduceWord(cost.cost), kind == Kind::SpaceBuild ? 1 : 1.2f);
}

// The first few builds of a new player are pointed out.
bool BuildRow::pointsAtMakeButton() const {
    constexpr int kLastGuidedItem = 2;
    if (gameState().nowPlanetKind != kStartPlanet)
        return false;
    // A lesson has already led the player through the first tools.
    return kind == Kind::Equip ? currentItem() == kLastGuidedItem : currentItem() <= kLastGuidedItem;
}

void BuildRow::addMakeButton() {
    MenuItem* button = addButton(slotBg, kBuildRowPictures.makeButton, SlotCode::Buy, kRowButton);
    addPicture(button, kBuildRowPictures.makeWord, kCentre);
    if (!pointsAtMakeButton())
        return;
    Skeleton* pointer = addSkeleton(button, kPointerSkeleton, at(0.5f, 0.57f), 0, SlotTag::Pointer);
    pointer->setSkin("circle");
    pointer->setAnimation("point", true);
    pointer->setScale(0.57f);
}

void BuildRow::addNeededResources() {
    // Each resource keeps the line of its place in the cost, at heights 0.62, 0.42 and so on. An
    // empty place is skipped and leaves its line blank.
    for (int i = 0; i < kCostResourceCount; ++i) {
        const _resourceKind resource = cost.resourceKind[i];
        if (!isResource(resource))
            continue;
        const Place line = at(0.23f, 0.62f - 0.2f * static_cast<float>(i));
        // Red marks a resource of which less is stored than needed; an exact match is white. The
        // colour is chosen when the row is built.
        const Color colour = storedUnits(resource) < cost.resourceAmount[i] ? kRed : kWhite;
        addPicture(slotBg, mineralPicture(resource), line)->setScale(0.35f);
        addDigits(slotBg, Digits::Small, getReduceWord(cost.resourceAmount[i]), line.plus(30, 0),
                  {.scale = 0.8f, .color = colour, .anchor = kAnchorLeft});
    }
}

void BuildRow::addRunningButtons() {
    // Kept in a member because checkSchedule switches it on and off while the build runs.
    videoButton_ = makeButton(kBuildRowPictures.smallButton, SlotCode::Video);
    addPicture(videoButton_, kBuildRowPictures.video, kUpperLine);
    addLabel(videoButton_, "-30m", kLowerLine);

    MenuItem* finish = makeButton(kBuildRowPictures.smallButton, SlotCode::Finish);
    addCaption(finish, Text::FinishNow);
    addPicture(finish, kBuildRowPictures.ruby, at(0.2f, 0.25f))->setScale(0.8f);
    // The 0 is only a start; checkSchedule writes the real price.
    rubyPriceLabel = addDigits(finish, Digits::Small, "0", at(0.62f, 0.25f),
                               {.scale = kind == Kind::SpaceBuild ? 0.8f : 1}, 0, SlotTag::Price);
    addButtonRow(slotBg, {videoButton_, finish}, 12, kRowButton);
}

void BuildRow::addCountdown() {
    constexpr Place kTitle = at(0.21f, 0.55f);
    addLabel(slotBg, Text::TimeLeft, kTitle, {.color = kPanelColour, .anchor = kAnchorLeft, .fitWidth = kNameWidth});
    timeLabel = addDigits(slotBg, Digits::Small, "", kTitle.plus(0, -30), {.anchor = kAnchorLeft});
}

void BuildRow::checkSchedule() {
    // The time label exists only in a row drawn with a countdown, so in other phases there is
    // nothing to refresh.
    if (!timeLabel)
        return;
    // A finished drill part's row stays on screen until the part has been fitted.
    const int seconds = isOutdated() ? 0 : std::max(gameState().getState(kind, StateField::TimeLeft), 0);
    // Every minute begun costs one ruby: 59 seconds cost 1, 60 cost 2 and 150 cost 3. At 0 seconds
    // the price is still 1, never nothing.
    auxValue = seconds / kSecondsPerRuby + 1;
    timeLabel->setString(getTimerText(seconds, true));
    rubyPriceLabel->setString(std::to_string(auxValue));
    // Tested again on every tick, so the button follows a video becoming ready or being used up. A
    // row made with kSlotWithoutVideo keeps it disabled throughout.
    setButtonUsable(videoButton_, slotValue != kSlotWithoutVideo && hNetworkMessage::getInstance()->rewardAdReady);
}
