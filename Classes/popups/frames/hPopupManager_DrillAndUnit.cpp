// The drill popup and the unit popup, which share one layout.
#include "MyUtil/Miners.h"
#include "MyUtil/NumberFormat.h"
#include "MyUtil/Pictures.h"
#include "popups/ScreenPictures.h"
#include "popups/frames/InfoPanels.h"
#include "state/Saturate.h"
#include "state/hGameControl.h"
#include "state/hMissionManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The three captions stand in the order in which setDrillLayer lists its label slots: head, body,
// cooler. keepInfoParts pairs them by index, so the two lists must change together.
constexpr InfoDesign kDrillDesign{kInfoPanelPictures.drillPower,
                                  PopupButton::DrillSpec,
                                  {Text::DrillHead, Text::DrillBody, Text::Cooler},
                                  NewsKind::DrillPowerUp,
                                  NewsKind::DrillPowerDown};

// Same rule as for the drill: miners, tools and elevator match the slots for mining, equipment and
// elevator in setUnitLayer.
constexpr InfoDesign kUnitDesign{kInfoPanelPictures.digPower,
                                 PopupButton::UnitSpec,
                                 {Text::Miners, Text::Tools, Text::Elevator},
                                 NewsKind::MineSpeedUp,
                                 NewsKind::MineSpeedDown};

constexpr int kShortenedFrom = 10000;

// 9999 is still written out in full, while 10000 is the first value that goes through
// getReduceWord.
std::string wholeFigure(int64_t value) {
    return value < kShortenedFrom ? std::to_string(value) : getReduceWord(value);
}

// Two decimals below the limit, so 12.5 reads "12.50". From 10000 on the value becomes an int64_t,
// held within that type's range, before it is shortened.
std::string decimalFigure(float value) {
    return value < kShortenedFrom ? fmt::format("{:.2f}", value) : getReduceWord(saturate<int64_t>(value));
}

std::string currentPicture(_popupKind kind) {
    return itemPicture(kind, hGameControl::getInstance()->getState(kind, StateField::Item));
}

void showDrill(Node* box) {
    struct Part {
        _popupKind kind;
        float x;
    };
    // From back to front.
    constexpr Part kParts[] = {
        {_popupKind::DrillTail, 0.65f},
        {_popupKind::DrillBody, 0.5f},
        {_popupKind::DrillHead, 0.25f},
    };
    // Emptying the box first lets a redraw replace the three parts instead of piling new ones on
    // the old.
    box->removeAllChildren();
    for (const Part& part : kParts)
        addPicture(box, currentPicture(part.kind), at(part.x, 0.5f));
}

// Slot 0 stands in the middle, slots 1 and 2 to its right and left, and slots 3 and 4 higher up
// between them. The z order falls as the slot number rises, so the raised pair lies behind the
// front row, and the elevator at z 0 lies behind them all. The slot indexes kPlaces directly, so
// getUnitNum() has to stay within kUnitSlotCount.
void showCrew(Node* box) {
    constexpr std::array<Place, kUnitSlotCount> kPlaces{at(0.5f, 0.3f), at(0.8f, 0.3f), at(0.2f, 0.3f), at(0.35f, 0.5f),
                                                        at(0.65f, 0.5f)};
    box->removeAllChildren();
    addPicture(box, currentPicture(_popupKind::Elevator), at(0.62f, 0.65f), 0, PopupTag::UnitPicture);
    for (int slot = 0; slot < hGameControl::getInstance()->getUnitNum(); ++slot)
        addAt(box, makeMiner(slot), kPlaces[slot], kUnitSlotCount - slot, PopupTag::UnitPicture)
            ->setAnimation("idle", true);
}

// Keeps the parts that the figures are redrawn through, without holding them alive.
void keepInfoParts(const InfoParts& parts, Weak<Sprite>& picture, Weak<MYLabelPerChar>& total,
                   const std::array<Weak<MYLabelPerChar>*, kInfoLineCount>& lines) {
    picture = parts.picture;
    total = parts.total;
    for (std::size_t line = 0; line < lines.size(); ++line)
        *lines[line] = parts.lines[line];
}

} // namespace

// setBGImg builds the frame for the popup on top of the stack, so the kind must have been pushed
// before this runs, as openPopup does.
void hPopupManager::setDrillLayer() {
    const bool isNew = !showFrame(drillFrame);
    if (isNew) {
        drillFrame = setBGImg();
        addTabs(drillFrame, _popupKind::DrillHead);
        keepInfoParts(addInfoPanels(drillFrame, *this, kDrillDesign), drillPicture, drillPowerLabel,
                      {&drillHeadLabel, &drillBodyLabel, &drillCoolerLabel});
    }
    // The picture is drawn only for a new frame. On a later showing it is still right, because
    // resetDrillInfo also redraws a hidden frame: it asks whether the picture exists, not whether
    // it is visible. The figures are rewritten at each showing.
    resetDrillInfo(isNew);
}

// Works as setDrillLayer does, with the frame, design and labels of the unit popup.
void hPopupManager::setUnitLayer() {
    const bool isNew = !showFrame(unitFrame);
    if (isNew) {
        unitFrame = setBGImg();
        addTabs(unitFrame, _popupKind::Unit);
        keepInfoParts(addInfoPanels(unitFrame, *this, kUnitDesign), unitPicture, mineSpeedLabel,
                      {&unitMiningLabel, &unitEquipLabel, &unitElevatorLabel});
    }
    resetUnitInfo(isNew);
}

// Routes a changed item to the panel whose totals it affects. The unit test goes through
// isSamePopup, so the other plain tabs of that family lead to the same redraw. A kind that matches
// no branch redraws nothing.
void hPopupManager::resetInfo(_popupKind kind, bool withPicture) {
    if (isDrillPart(kind))
        resetDrillInfo(withPicture);
    else if (isSamePopup(kind, _popupKind::Unit))
        resetUnitInfo(withPicture);
    else if (kind == _popupKind::Car)
        resetResourceInfo(withPicture);
}

void hPopupManager::resetDrillInfo(bool withPicture) {
    // The picture and the four labels are filled together by keepInfoParts, so this one check also
    // tells whether the labels can be used.
    if (!drillPicture)
        return;
    if (withPicture)
        showDrill(drillPicture);
    hGameControl* game = hGameControl::getInstance();
    // Read once, so that the label and the mission check work with the same number.
    const int64_t power = game->getMaxPower();
    drillPowerLabel->setString(wholeFigure(power));
    drillHeadLabel->setString("+ " + wholeFigure(game->getDrillPow(kCurrentPlanet, true)));
    drillBodyLabel->setString("+ " + wholeFigure(game->getBodyPow(kCurrentPlanet, true)));
    // Head and body are shown as additions, the cooler as a factor: 1.5 reads "x 1.50X".
    drillCoolerLabel->setString(fmt::format("x {:.2f}X", game->getCoolerPow(kCurrentPlanet, true)));
    showNewsBadge(drillPowerLabel, kDrillDesign);
    checkMissionSoon(Mission::DrillPower, power);
}

void hPopupManager::resetUnitInfo(bool withPicture) {
    // Stands for the labels as well, as in resetDrillInfo.
    if (!unitPicture)
        return;
    if (withPicture)
        showCrew(unitPicture);
    hGameControl* game = hGameControl::getInstance();
    const float speed = game->getMineSpeed();
    mineSpeedLabel->setString(decimalFigure(speed));
    unitMiningLabel->setString("x " + getReduceWord(game->getUnitMining()));
    unitEquipLabel->setString("x " + decimalFigure(game->getEquipMining(kCurrentPlanet, true)));
    unitElevatorLabel->setString("x " + decimalFigure(game->getElevatorMining(kCurrentPlanet, true)));
    showNewsBadge(mineSpeedLabel, kUnitDesign);
    // The mission counts in whole numbers, so the speed is converted here, while the label above
    // keeps its decimals.
    checkMissionSoon(Mission::MiningSpeed, saturate<int64_t>(speed));
}

// Pictures are redrawn too, not just figures. Whatever has not been built yet is skipped, so this
// may be called before any popup has been opened.
void hPopupManager::allResetLayer() {
    resetDrillInfo(true);
    resetUnitInfo(true);
    reloadInPlace(_popupKind::SpaceBuild);
}

// The tooltip hangs on the total's label, which exists only once the popup has been built; until
// then the request is dropped. The two codes are those that kDrillDesign and kUnitDesign carry.
void hPopupManager::setSpecPopup(PopupButton code, Vec2 position) {
    const hGameControl* game = hGameControl::getInstance();
    if (code == PopupButton::DrillSpec && drillPowerLabel)
        toggleTooltip(drillPowerLabel, game->getPowerInfo(), position);
    else if (code == PopupButton::UnitSpec && mineSpeedLabel)
        toggleTooltip(mineSpeedLabel, game->getMineInfo(), position);
}

// Must pair the same label and text with each code as setSpecPopup does, or an open tooltip would
// change to the wrong text.
void hPopupManager::refreshSpecPopup(PopupButton code) {
    const hGameControl* game = hGameControl::getInstance();
    if (code == PopupButton::DrillSpec && drillPowerLabel)
        refreshTooltip(drillPowerLabel, game->getPowerInfo());
    else if (code == PopupButton::UnitSpec && mineSpeedLabel)
        refreshTooltip(mineSpeedLabel, game->getMineInfo());
}
