// The balance tables, the formulas and random draws of the economy, and the lookup of localized texts.
#pragma once

#include "state/BalanceRecords.h"
#include "state/BonusCard.h"

#include <string>
#include <string_view>

inline constexpr int kGoldPackCount = 6;

// The level at which getPayment answers the hiring price.
inline constexpr int kHireLevel = kNoLevel;

class hGameData {
public:
    // Loads every table on first use.
    static hGameData* getInstance();
    static void destroyInstance();

    // Each reader takes the text of its file. A row that cannot be read whole is logged and skipped.
    void setCostJson(std::string_view text);
    void setResourceInfoJson(std::string_view text);
    void setManagerInfoJson(std::string_view text);
    void setBuildManagerInfoJson(std::string_view text);
    void setSpaceInfoJson(std::string_view text);
    void setAdvanceLabJson(std::string_view text);
    void setPurificationJson(std::string_view text);
    void setBonusInfoJson(std::string_view text);
    void setMainQuestInfoJson(std::string_view text);
    void setUnitInfoJson(std::string_view text);
    // Lays that planet's upgrade costs over partCost and upgradeInfo.
    void resetNowCostJson(_planetKind planet = kCurrentPlanet);

    // Items. A kind without levels, or an item or level outside the table, answers zeros.
    _upgradeInfo getUpgradeInfo(_popupKind kind, int classIndex) const;
    float getAbility(_popupKind kind, int classIndex, int level) const;
    int64_t getUpgradeCost(CostKind costKind, int classIndex, int level) const;

    // Texts, in the language current at the call.
    std::string getLocalizingName15(_localizingKind text) const;
    std::string getResourceName(_resourceKind resource) const;
    // Empty when the text lacks a placeholder that it should have.
    std::string getInsertStr(_localizingKind text, std::string_view first, std::string_view second = {}) const;
    // A text's number and the text with sample values, for proofreading.
    std::string getTestString(int number) const;

    // Prices.
    int64_t getRubyPerCoin() const; // the gold that one ruby is worth
    float getRubyPerResource(_resourceKind resource) const;
    int64_t getCoin(int pack) const;
    float getResourceCost(_resourceKind resource) const;
    // The price of a manager's, laboratory's or refinery's next level: a tenth more for each level gained.
    static int64_t getCompoundPrice(int64_t basePrice, int level);
    int getManagerTime(ManagerKind manager) const; // minutes
    int64_t getManagerUpgreadcost(ManagerKind manager) const;
    int64_t getPayment(int slot, int level) const;

    static int getStatus(int slot, int level);
    static int getLandTile(_resourceKind resource);
    int getSpaceSearchTime(_planetKind planet) const; // seconds
    int64_t getSpaceSearchReward(_planetKind planet) const;

    // News. A reckoning changes the value in place; a good news and its bad twin name the same figure.
    void getNewsReckoning(NewsKind category, float& value) const;
    void getNewsReckoning(NewsKind category, double& value) const;
    void getNewsReckoning(NewsKind category, int& value) const;
    void getNewsReckoning(NewsKind category, int64_t& value) const;
    // NewsKind::None stands for the running news, and then its own percent is shown.
    bool isNewsGoodAndBad(NewsKind kind = NewsKind::None) const; // true for good news
    std::string getNewsTitle(NewsKind kind = NewsKind::None) const;
    std::string getNewsContent(NewsKind kind = NewsKind::None, int percent = 0) const;

    // Bonus cards.
    void getBonusReckoning(BonusCard card, float& value) const;
    void getBonusReckoning(BonusCard card, int& value) const;
    void getBonusReckoning(BonusCard card, int64_t& value) const;
    void getBreakReckonIng(float& value) const;
    static int getCardClass(BonusCard card);
    static int getMAXLv(BonusCard card);
    static int getBonusNeedRuby(BonusCard card);
    static int getBonusNeedCards(BonusCard card); // copies that one level uses up
    static float getBonusValue(BonusCard card, int level);
    static int getBonusPoint(int grade);
    void resetBonusReckoning(BonusCard card) const;
    // Takes the copies and the rubies and saves; nothing at the top level. The caller checks that the player has them.
    void addBonusLvup(BonusCard card, int64_t rubyPrice) const;

    // Random draws.
    static int getGrade(bool royal);
    static BonusCard getUpgreadKind(int grade);
    static int getAddExp();
    bool isSuperCritical() const;
    bool isNormalCritical() const;

    // The current planet's.
    EnumArray<CostKind, std::array<_costRelevant, kItemCount>, kCostKindCount> partCost{};
    EnumArray<CostKind, std::array<_upgradeInfo, kItemCount>, kLeveledKindCount> upgradeInfo{};

    std::array<_resourceInfo, kResourceCount> resourceInfo{};
    EnumArray<ManagerKind, _managerData, kManagerCount> managerData{};
    std::array<_costRelevant, kHeadquarterRowCount> buildCost{}; // space centre, laboratory, refinery
    std::array<_planetData, kPlanetCount> planetData{};          // by planetSlot, not by planet
    EnumArray<LabRow, _labData, kLabRowCount> labData{};
    std::array<_purificationData, kResourceCount> purificationData{};
    std::array<_exchangeData, kResourceCount> exchangeData{};
    EnumArray<_questKind, _questData, kQuestCount> questData{};
    // Each record's own initialisers fill it. Braces here would crash clang 14, and so clang-tidy, on hGameData.cpp.
    std::array<std::array<_unitData, kUnitSlotCount>, kPlanetCount> unitData;

private:
    bool init();
};
