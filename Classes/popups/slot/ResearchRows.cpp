// The rows of the laboratory and of the refinery, whose levels have no end and cost a tenth more each.
#include "MyUtil/NumberFormat.h"
#include "popups/Price.h"
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"
#include "shell/hSound.h"
#include "state/Saturate.h"
#include "state/hMissionManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// A figure that the laboratory raises: what it adds now, and what one more level adds.
struct LabFigure {
    Text name;
    const char* icon;
    // Both texts carry their own leading space and plus sign, so the rows print them as they are.
    std::string now;
    std::string step;
};

// For figures shown in whole units. The step comes from the table as a float and is brought into
// the range of int64_t before it is shortened.
LabFigure wholeFigure(Text name, const char* icon, int64_t now, float step) {
    return {name, icon, " +" + getReduceWord(now), " +" + getReduceWord(saturate<int64_t>(step))};
}

// For small figures, where one decimal matters: 2.34 becomes \" +2.3\".
LabFigure factorFigure(Text name, const char* icon, float now, float step) {
    return {name, icon, fmt::format(" +{:.1f}", now), fmt::format(" +{:.1f}", step)};
}

// Pairs the present bonus with the gain of one more level. The mining figures from hGameControl
// are shown as they come, while the table's step for them is multiplied by kMiningScale, so that
// both are in the same unit.
LabFigure labFigure(LabRow row) {
    hGameControl& game = gameState();
    const float step = gameData().labData[row].addAbility;
    switch (row) {
    case LabRow::Car:
        return wholeFigure(Text::Storage, kResearchRowPictures.load, game.gettotalLoadage(false), step);
    case LabRow::Equip:
        return factorFigure(Text::Tools, kResearchRowPictures.digPower, game.getEquipMining(kCurrentPlanet, false),
                            kMiningScale * step);
    case LabRow::Elevator:
        return factorFigure(Text::Elevator, kResearchRowPictures.digPower,
                            game.getElevatorMining(kCurrentPlanet, false), kMiningScale * step);
    case LabRow::DrillHead:
        return wholeFigure(Text::DrillHead, kResearchRowPictures.drillPower, game.getDrillPow(kCurrentPlanet, false),
                           step);
    case LabRow::DrillBody:
        return wholeFigure(Text::DrillBody, kResearchRowPictures.drillPower, game.getBodyPow(kCurrentPlanet, false),
                           step);
    // Leaves the switch for the return at the end, which gives the function a result on every
    // path. With no default case, a compiler can warn about a LabRow that is not handled.
    case LabRow::Cooler:
        break;
    }
    return factorFigure(Text::Cooler, kResearchRowPictures.drillPower, game.getCoolerPow(kCurrentPlanet, false), step);
}

class ResearchRow : public popupSlotImg {
protected:
    // Raises the level and saves it.
    virtual void research() = 0;

    // For example, a subject \"Car\" at level 3 gives \"Car\", the localized word for research,
    // and \"lv3\".
    void addTitle(const std::string& subject, int level, Color colour) {
        addName(slotBg, fmt::format("{} {} lv{}", subject, localized(Text::Research), level), colour);
    }

private:
    // The one sequence for both lists: pay, raise the level, save, redraw. A subclass supplies
    // research() and cannot change the order. A refused payment leaves before anything is raised.
    void onButton(SlotCode /*code*/, Node* /*sender*/) final {
        if (!payToSound(Price::gold(cost.cost), Sound::Click, Refusal::Complain))
            return;
        research();
        // Saved after research(), because that also reports to the main quest.
        gameState().gameData_Save(_saveGameDataKind::MainQuest);
        // Title, figures and price are worked out in build(), so a rebuild is what brings in the
        // next price. It comes last, as the row may not outlive it.
        reloadTable(false);
    }
};

class LaboratoryRow final : public ResearchRow {
    bool build() override {
        constexpr Place kIcon = at(0.22f, 0.45f);
        const int level = gameState().advanceLab[index];
        // The row number is used directly as a LabRow, here and in research(), so the order of the
        // list must match the enumerators.
        const LabFigure figure = labFigure(static_cast<LabRow>(index));
        // Worked out from the basic cost and the level each time, not from the last price. The
        // result stays in cost.cost, which onButton charges.
        cost.cost = hGameData::getCompoundPrice(gameData().labData[index].basicCost, level);

        setSlotImg();
        addTitle(localized(figure.name), level, {204, 167, 122});
        addPicture(slotBg, figure.icon, kIcon);
        addDigits(slotBg, Digits::Small, figure.now, kIcon.plus(30, 0),
                  {.scale = 1.3f, .color = {80, 255, 150}, .anchor = kAnchorLeft});

        MenuItem* button = addButton(slotBg, kResearchRowPictures.button, SlotCode::Plain, kPriceRowButton);
        addPicture(button, figure.icon, at(0.21f, 0.75f));
        // The button shows what the next level adds, while the row itself shows the bonus already
        // gained.
        addDigits(button, Digits::Small, figure.step, at(0.35f, 0.75f), {.scale = 1.1f, .anchor = kAnchorLeft});
        addPrice(button, kResearchRowPictures.coin, getReduceWord(cost.cost));
        return true;
    }

    void research() override {
        hGameControl& game = gameState();
        ++game.advanceLab[index];
        // Comes after the increment so that it works with the new level, and before onButton
        // redraws the row from the game's figures.
        game.resetAdvanceLabInfo(static_cast<LabRow>(index));
        game.gameData_Save(_saveGameDataKind::AdvanceLab);
        hMissionManager::getInstance()->raiseCounter(MissionCounter::LabLevels);
        game.checkMainQuest(_questKind::Research, 1, false);
    }
};

class RefineryRow final : public ResearchRow {
    bool build() override {
        const int level = gameState().purification[index];
        const _purificationData& refining = gameData().purificationData[index];
        cost.cost = hGameData::getCompoundPrice(refining.cost, level);

        setSlotImg();
        addTitle(gameData().getResourceName(index), level, kNameColour);
        // Refining adds a fixed amount per level: a base cost of 10 with a step of 0.5 gives 12 at
        // level 4. The sum uses just these table values and the level.
        addSalePrice(gameData().resourceInfo[index].cost + refining.addPrice * static_cast<float>(level));

        MenuItem* button = addScrollButton(slotBg, makeButton(kResearchRowPictures.button, SlotCode::Plain),
                                           kPriceRowButton, kListBand);
        addCaption(button, localized(Text::PriceStep) + " + " + getCipher_asFloat(refining.addPrice, 1));
        addPicture(button, kResearchRowPictures.coin, at(0.2f, 0.25f));
        addLabel(button, getReduceWord(cost.cost), at(0.62f, 0.25f), {.size = 32});
        return true;
    }

    void addSalePrice(float price) {
        constexpr Place kCaption = at(0.19f, 0.55f).plus(3, 0);
        const Label* caption =
            addLabel(slotBg, Text::SalePrice, kCaption,
                     {.size = 27, .color = {53, 50, 47}, .anchor = kAnchorLeft, .fitWidth = kNameWidth});
        // Places the figure under the caption by 1.2 times the caption's height, so a caption 30
        // high puts it 36 lower. The label has to exist first, since its height depends on the
        // text and style.
        addDigits(slotBg, Digits::Small, getCipher_asFloat(price, 1), kCaption.plus(0, -1.2f * caption->height()),
                  {.anchor = kAnchorLeft});
    }

    void research() override {
        hGameControl& game = gameState();
        ++game.purification[index];
        // Passes the index, so the save is for this resource, unlike the laboratory's save, which
        // names no row.
        game.gameData_Save(_saveGameDataKind::Purification, index);
        game.checkMainQuest(_questKind::Purify, 1, true);
    }
};

} // namespace

popupSlotImg* makeLabRow() {
    return make<LaboratoryRow>();
}

popupSlotImg* makeRefineryRow() {
    return make<RefineryRow>();
}
