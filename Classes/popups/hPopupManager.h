// Opens and closes every popup but the notices, and owns their frames, tabs and tables for the whole run.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "engine/ui/TableView.h"
#include "popups/LabelRegistry.h"
#include "popups/PopupIds.h"
#include "state/BalanceRecords.h"
#include "state/BonusCard.h"
#include "state/Missions.h"
#include "state/Ports.h"

class bonusCardImg;

inline constexpr int kTopPopup = -1;

class hPopupManager : public engine::Layer, public engine::TableSource, public PopupPort, public ButtonHandler {
public:
    static hPopupManager* getInstance();
    static bool isInstance();
    static void destroyInstance();

    // The stack. The shop opens over another popup; any other popup replaces the oldest open one.
    void setPopupLayer(_popupKind kind, bool open, CloseMode mode = CloseMode::Plain);
    // Opens the family of `kind` at the tab that it showed last.
    void lastOpenViewTable(_popupKind kind, bool open);
    // Closes the top popup; false when there is none.
    bool removeLayer();
    void closeAllPopup();
    // None while no popup is open.
    _popupKind getNowPopup(int index = kTopPopup) const;
    bool isPopupLayer(_popupKind kind) const;
    static bool isSamePopup(_popupKind a, _popupKind b);

    // Frames and titles.
    // Builds the frame for the top popup, with its title and close button.
    engine::Node* setBGImg();
    // The top popup's frame, when it can host the missing-resource popup.
    engine::Node* getNowBg() const;
    static int GetTagNum(_popupKind kind);
    static std::string GetLocalizingTitle(_popupKind kind);
    // Null while the kind's frame is unbuilt or untagged.
    engine::Label* GetPopupTitleLabel(_popupKind kind) const;
    void UpdatePopupTitle(_popupKind kind);

    // Captions that follow the language.
    void RegistLabel_15(engine::Label* label, _localizingKind text, float width = 0);
    // addLabel, registered with the style's fitting width.
    engine::Label* addCaption(engine::Node* parent, _localizingKind text, Place place, const TextStyle& style = {},
                              engine::Id z = 0, engine::Id tag = engine::kNoTag);
    void UpdateLabel_15();
    void UpdateLabel_All();

    // Tabs.
    // Gives the frame the tab buttons, with their captions, of the family of `kind`.
    void addTabs(engine::Node* frame, _popupKind kind);
    void setTabBtnChange(_popupKind kind);
    // Null for a kind without a tab, and until its family's frame is built.
    engine::MenuItem* getTab(_popupKind kind);

    // Tables. Each carries its popup kind as user data.
    void setViewTable(_popupKind kind);
    // Null until that kind has been shown.
    engine::TableView* getTable(_popupKind kind);
    // The content offset that brings the current item into view. None stands for the top popup.
    float getOffset(_popupKind kind = _popupKind::None) const;
    void reloadTable(_popupKind kind, bool scroll) override;
    // Reloads the table of that very kind, if it has been built, and keeps its offset.
    void reloadInPlace(_popupKind kind);
    void resetSubQuestLayer() override;
    // The main quest and the space exploration have panels of their own on the main screen: nothing here to redraw.
    void resetMainQuestLayer() {}
    void setSpaceLayer() {}
    void resetAdvanceLabLayer() { reloadInPlace(_popupKind::AdvanceLab); }
    void resetPurificationLayer() { reloadInPlace(_popupKind::Purification); }
    void setNextPlanet(_planetKind planet) override { nextPlanet = planet; }
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int row) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int row) override;

    // Of the list of that kind, whether or not it has been built.
    int rowCount(_popupKind kind) const;

    void ButtonCallback(engine::Node* sender) override;

    // Each set...Layer builds its frame on first use, and shows it.
    void setQuestLayer();
    void setManagerLayer();
    void setBuildManagerLayer();
    void setAdvanceLabLayer();
    void setPurificationLayer();

    // The drill and unit popups.
    void setDrillLayer();
    void setUnitLayer();
    void resetInfo(_popupKind kind, bool withPicture) override;
    void resetDrillInfo(bool withPicture) override;
    void resetUnitInfo(bool withPicture) override;
    // After a move to another planet.
    void allResetLayer();
    void setSpecPopup(PopupButton code, engine::Vec2 position);

    // Every list, panel and popup that shows what the news changes (hPopupManager_News.cpp).
    void showNewsFigures(NewsKind news) override;

    // The shop and the key counter.
    void setShopLayer();
    void viewPackageLayer();
    void setPackageLayer_Info(engine::Sprite* panel, PackageOffer offer);
    void RegistRemovePackageIconCallback(std::function<void()> callback);
    void resetKeyPannel();

    // The resource popup, and the popup that sells what an item still lacks.
    void setResourceLayer();
    void resetResourceInfo(bool withPicture) override;
    void resetResourceBtn();
    void rewardCallback();
    void setDeficientPopup(const _costRelevant& cost);

    // The option popup.
    void setOptionLayer();
    void resetOptionLayer();

    // The bonus popup (bonus/).
    void setResourceInfoLayer();
    // Shows the bonus frame; false when it has yet to be built.
    bool setBonusInfoLayer();
    // Shows the box panels or the bonus-point panel, with its number refreshed, as the tab asks.
    void showBonusPanels(_popupKind tab);
    // What a row of the card table holds.
    static engine::Node* makeBonusCardRow(int row);
    void resetBonusButton(bool keyBox);
    void setUpgreadPopup(bonusCardImg* listCard, BonusCard card);
    // After a level has been bought: the dialog again, for the next level, while copies are left.
    void reopenLevelUp(bonusCardImg* listCard, BonusCard card);
    void setBonusCardToRubyPopup(bonusCardImg* listCard, BonusCard card);
    void setCardChangePopup();
    void setBPChange();
    static _localizingKind getUpgreadText(BonusCard card);

    std::vector<_popupKind> popupStack; // oldest first
    _planetKind nextPlanet = kPlanetVenus;

    // Frames are built on first use and from then on only hidden.
    engine::Weak<engine::Node> questFrame, drillFrame, optionFrame, unitFrame, shopFrame, resourceFrame, managerFrame,
        bonusFrame, buildFrame, advanceLabFrame, purificationFrame;
    _popupKind lastDrillTab = _popupKind::DrillHead;
    _popupKind lastUnitTab = _popupKind::Unit;
    _popupKind lastShopTab = _popupKind::ShopGold;
    _popupKind lastResourceTab = _popupKind::ResourceSell;
    _popupKind lastBonusTab = _popupKind::BonusBox;

    engine::Weak<engine::Sprite> keyPanel;
    engine::Weak<engine::MenuItem> sellAllX2Btn; // GameUI::setRewardAdBtn switches it

    // One table for each kind that lists rows, by tab; built when its kind is first shown. PopupFamily says which
    // family keeps its tables and tab buttons where.
    std::array<engine::Weak<engine::TableView>, 3> drillTables, unitTables, resourceTables;
    std::array<engine::Weak<engine::TableView>, 2> shopTables, bonusTables;
    engine::Weak<engine::TableView> questTable, managerTable, spaceBuildTable, hqBuildTable, advanceLabTable,
        purificationTable;
    std::array<engine::Weak<engine::MenuItem>, 3> drillTabBtn, unitTabBtn, shopTabBtn, resourceTabBtn;
    std::array<engine::Weak<engine::MenuItem>, 2> bonusTabBtn;

private:
    void openPopup(_popupKind kind);
    void closePopup(_popupKind kind);
    void makeRoomFor(_popupKind kind);
    // Closes the dialog that lies over the top popup; false when there is none.
    bool closeDialog();
    void showContent(_popupKind kind);
    void showPrivacyOptions();
    void onStackChanged();
    bool showsKeys() const;
    void refreshPricesUnderShop();

    // Shows the frame; false when it has yet to be built.
    static bool showFrame(engine::Node* frame);
    void showPlainFrame(engine::Weak<engine::Node>& frame);
    void openTab(PopupButton code);
    // The open tooltip of that total takes the percents as they stand.
    void refreshSpecPopup(PopupButton code);

    void showTable(_popupKind kind);
    // Checks the mission that the panel's figure may have reached once the panel has shown: clearing it saves, which
    // the panel's first frame need not wait for. Checking again changes nothing, so a check never made is made at the
    // next showing.
    void checkMissionSoon(Mission mission, int64_t figure);
    void reloadItemTable(bool scroll);
    void reloadUnitTable();

    void addLoadPanel();
    void showVehicle();
    void sellAll();
    void requestSellAllVideo();
    void refreshAfterSale();
    void showDeficientRubies();
    void addDeficientColumn(int column, _resourceKind resource, int64_t needed);
    void addDeficientBuyButton(int column);
    // The ruby prices of what is still for sale, as they stand now.
    void refreshDeficientPrices();
    // Buys what one column lacks.
    void needRSSButtonCallback(engine::MenuItem* button, int column);
    void fadeAwayDeficientButton(engine::MenuItem* button);
    // Closes the missing-resource popup once everything it offered has been bought.
    void removeNeedRSSAllCheck();
    void closeDeficientPopup();
    void removeDeficientPopup();

    // Where the table or the tab of a kind is kept; null for a kind that has none.
    engine::Weak<engine::TableView>* tableOf(_popupKind kind);
    engine::Weak<engine::MenuItem>* tabOf(_popupKind kind);

    // The captions that follow the language: the text of each, and the width of those that are fitted.
    LabelMap<_localizingKind> labelTexts;
    LabelMap<FittedWidth> labelWidths;

    // The info panels of the drill and unit popups: the picture, the total, and the three lines that make it up.
    engine::Weak<engine::Sprite> drillPicture, unitPicture;
    engine::Weak<MYLabelPerChar> drillPowerLabel, drillHeadLabel, drillBodyLabel, drillCoolerLabel;
    engine::Weak<MYLabelPerChar> mineSpeedLabel, unitMiningLabel, unitEquipLabel, unitElevatorLabel;

    engine::Weak<engine::Sprite> packagePanel;
    std::function<void()> removePackageIconCallback;

    engine::Weak<engine::Sprite> vehicleInfoBg;
    engine::Weak<MYLabelPerChar> totalLoadLabel, nowLoadLabel;
    engine::Weak<engine::MenuItem> sellAllBtn;

    // A resource that the missing-resource popup offers, as it stood when the popup opened.
    struct deficientRow {
        _resourceKind resourceKind = kNoResource;
        int64_t owned = 0;
        int64_t missing = 0;
        int64_t rubyPrice = 0;
        engine::Weak<MYLabelPerChar> ownedLabel;
        engine::Weak<engine::MenuItem> buyButton;
    };
    // While the missing-resource popup is open.
    engine::Weak<engine::Sprite> deficientPanel;
    engine::Weak<MYLabelPerChar> deficientRubyLabel;
    std::array<deficientRow, kCostResourceCount> deficientRows;

    engine::Weak<engine::MenuItem> signInBtn;

    engine::Weak<engine::Sprite> tradePanel;
    std::array<engine::Weak<engine::MenuItem>, 2> keyBoxBtn, rubyBoxBtn; // one box, then eleven
    engine::Weak<MYLabelPerChar> tradePointLabel;
};
