// The base of the rows whose thing is bought with gold, made from resources and then built over time.
#pragma once

#include "popups/slot/RowKit.h"

class BuildRow : public popupSlotImg {
public:
    void checkSchedule() override;

protected:
    void onButton(SlotCode code, engine::Node* sender) override;
    void setSlotPannelInfo(SlotPanel panel) final;

    // The value panel: what stands beside the button while the thing is for sale, and once it is built.
    virtual void addSummary() = 0;
    // The row that is to be built next.
    virtual int nextRow() const { return currentItem() + 1; }
    virtual bool pointsAtMakeButton() const;
    virtual void onBuildStarted() {}
    // The gold price as the cards and the news make it now, which the one shown may no longer be.
    virtual int64_t goldInForce() const;

    int currentItem() const;
    // Takes the row of a cost table, with the player's cards and the running news applied.
    void loadCost(const _costRelevant& listed);
    // The next row's buttons by its phase; a lock for any row after it.
    void addUnbuilt();
    // For a row that is built once: its mark and summary when it is, else as addUnbuilt.
    void addBuiltOrUnbuilt();
    void addPhase();
    void addEquipBadge();
    // A lesson's row ignores the press that only completes its speech.
    bool pressOnlyEndsSpeech() const;

private:
    void addBuyButton();
    void addMakeButton();
    void addNeededResources();
    void addRunningButtons();
    void addCountdown();

    bool isOutdated() const;
    void buy();
    void make();
    void finishForRubies();
    void requestVideo();
    void saveAndRebuild();

    _costRelevant listed_{};
    BuildState shownState_ = BuildState::Leveling;
    engine::Weak<engine::MenuItem> videoButton_;
    engine::Weak<MYLabelPerChar> rubyPriceLabel, timeLabel;
};
