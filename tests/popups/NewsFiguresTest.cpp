// Every place that shows a figure which a news changes: open before the news, it follows the news in and out.
#include "MyUtil/NumberFormat.h"
#include "mine/GravensoleGame.h"
#include "popups/Price.h"
#include "popups/popupSlotImg.h"
#include "state/MainTags.h"
#include "state/Saturate.h"
#include "tests/popups/RowFixture.h"

#include <fmt/core.h>

namespace {

// The start planet's first floors yield none of these.
constexpr _resourceKind kStocked = 5;
constexpr _resourceKind kAbsent = 7;
constexpr _resourceKind kFiller = 6;
// A row of each resource list that is in view when the list opens.
constexpr int kRowInView = 2;
constexpr int kMissing = 20'000;

bool isLabel(const ScreenNode& node, const std::string& text) {
    return node.type == ScreenNode::Type::Label && node.text == text;
}

bool showsLabel(const std::string& text) {
    return std::ranges::any_of(screenNodes(), [&](const ScreenNode& node) { return isLabel(node, text); });
}

// Whether a label with the text stands in that row of the list.
bool rowShows(_popupKind kind, int row, const std::string& text) {
    const engine::TableView* table = hPopupManager::getInstance()->getTable(kind);
    const engine::Node* cell = table ? table->cellAtIndex(row) : nullptr;
    return std::ranges::any_of(screenNodes(), [&](const ScreenNode& node) {
        for (const engine::Node* up = node.node; cell && up && isLabel(node, text); up = up->parent())
            if (up == cell)
                return true;
        return false;
    });
}

float sellPrice(_resourceKind resource) {
    return hGameData::getInstance()->getResourceCost(resource);
}

int64_t storedOf(_resourceKind resource) {
    return saturate<int64_t>(hGameControl::getInstance()->resourceNum[resource]);
}

int64_t amountFor100Rubies(_resourceKind resource) {
    return saturate<int64_t>(std::max(100 * hGameData::getInstance()->getRubyPerResource(resource), 1.0f));
}

int64_t rubiesFor(_resourceKind resource, int64_t units) {
    return saturate<int64_t>(
        static_cast<double>(units) / static_cast<double>(hGameData::getInstance()->getRubyPerResource(resource)) + 1);
}

std::string wholeFigure(int64_t value) {
    return value < 10000 ? std::to_string(value) : getReduceWord(value);
}

// The tooltip's news line; it shows no number while no news changes the total.
std::string newsPercentOf(const BonusPercents& percents) {
    return percents.news == 0 ? "" : fmt::format("{}%", saturate<int>(std::abs(percents.news)));
}

// The labels on the open tooltip, none while it is closed. Its lines without a number show a sign alone.
std::optional<std::vector<std::string>> tooltipNumbers() {
    const std::vector<ScreenNode> nodes = screenNodes();
    const auto tooltip = std::ranges::find_if(
        nodes, [](const ScreenNode& node) { return node.picture.find("specpopup") != std::string::npos; });
    if (tooltip == nodes.end())
        return std::nullopt;
    std::vector<std::string> numbers;
    for (const ScreenNode& node : nodes)
        for (const engine::Node* up = node.node; up; up = up->parent())
            if (up == tooltip->node.get() && node.type == ScreenNode::Type::Label)
                numbers.push_back(node.text);
    return numbers;
}

bool tooltipShows(const std::string& percent) {
    const auto numbers = tooltipNumbers();
    return numbers && (percent.empty() ? numbers->empty() : std::ranges::find(*numbers, percent) != numbers->end());
}

// The figures as the rules have them now, written as their places write them.
std::string saleValueOf(_resourceKind resource) {
    return getReduceWord(saturate<int64_t>(sellPrice(resource) * static_cast<float>(storedOf(resource))));
}

std::string saleValue() {
    return saleValueOf(kRowInView);
}

std::string purchaseAmount() {
    return "+ " + getReduceWord(amountFor100Rubies(kRowInView));
}

std::string saleSum() {
    int64_t sum = 0;
    for (_resourceKind resource = 0; resource < kResourceCount; ++resource)
        if (!hGameControl::getInstance()->sellLock[resource])
            sum += saturate<int64_t>(static_cast<float>(storedOf(resource)) * sellPrice(resource));
    return getReduceWord(sum);
}

std::string missingPrice() {
    return getCipher_asLong(rubiesFor(kAbsent, kMissing));
}

std::string keysPrice() {
    const auto trades = static_cast<float>(hGameControl::getInstance()->changeNum[kRowInView]);
    const hGameData& data = *hGameData::getInstance();
    auto asked = saturate<int64_t>(trades * 0.5f * static_cast<float>(data.exchangeData[kRowInView].cost));
    data.getNewsReckoning(NewsKind::ExchangeCheaper, asked);
    return getReduceWord(asked);
}

std::string toolPrice() {
    const hGameData& data = *hGameData::getInstance();
    int64_t price = data.partCost[getPopupPerCostKind(_popupKind::Equip)][1].cost;
    data.getNewsReckoning(NewsKind::EquipCheaper, price);
    return getReduceWord(price);
}

std::string drillTotal() {
    return wholeFigure(hGameControl::getInstance()->getMaxPower());
}

std::string unitTotal() {
    return fmt::format("{:.2f}", hGameControl::getInstance()->getMineSpeed());
}

class NewsFiguresTest : public RowTest {
protected:
    // The storage is full, so that no figure moves between two ticks while the mine works.
    void startStocked() {
        startRich([](hGameControl& game) {
            game.resourceNum[kStocked] = 5000;
            game.resourceNum[kRowInView] = 100'000;
            game.resourceNum[kFiller] = 1e12;
            game.sellLock[kFiller] = true;
            // The first tool is at its top level, so that the second is for sale.
            game.equipInfo[kStartPlanet] = {0, BuildState::Buy, kNoTimer, kMaxItemLevel};
        });
    }

    // As a lesson shows a row: alone, over the screen, in no list.
    void showLoneRow() {
        loneRow = popupSlotImg::createSlotImg(Kind::Equip, 1);
        ASSERT_TRUE(loneRow);
        loneRow->setPosition(engine::Vec2{360, 640});
        GravensoleGame::getInstance()->addChild(loneRow.get(), MainZ::Title);
    }

    bool loneRowShows(const std::string& text) const {
        return std::ranges::any_of(screenNodes(), [&](const ScreenNode& node) {
            for (const engine::Node* up = node.node; loneRow && up && isLabel(node, text); up = up->parent())
                if (up == loneRow.get())
                    return true;
            return false;
        });
    }

    engine::Weak<popupSlotImg> loneRow;

    // As the economy tick starts one: the banner comes up, and only then does the news change anything.
    void startNews(NewsKind kind, int percent, int seconds) {
        game().newsKind = kind;
        game().newsPercent = percent;
        game().newsTimeLeft = seconds;
        GravensoleGame::getInstance()->createNewsPannel();
        ASSERT_TRUE(driver.waitUntil([kind] { return game().getNewsState(kind) != 1.0f; }, 2));
    }

    void waitForNewsEnd() {
        ASSERT_TRUE(driver.waitUntil([] { return game().newsKind == NewsKind::None; }, 10));
    }

    // What a press gave or took, and that amount written as the place writes its figure.
    struct Pressed {
        int64_t amount;
        std::string written;
    };

    struct Place {
        const char* name;
        NewsKind news;
        int percent;
        std::function<void()> open;
        std::function<std::string()> inForce; // the figure as the rules have it now
        std::function<bool(const std::string&)> shows;
        std::function<Pressed()> press; // for a place that sells what it shows
    };

    // What each press gave or took.
    Pressed buyInRow() {
        const int64_t before = storedOf(kRowInView);
        tapRow(Kind::ResourceBuy, kRowInView, SlotCode::BuyResource);
        const int64_t given = storedOf(kRowInView) - before;
        return {given, "+ " + getReduceWord(given)};
    }
    Pressed buyMissing() {
        const int64_t before = game().ruby;
        EXPECT_TRUE(driver.tapButton({kLockedButton, "popup_btn_buy0"}));
        return {before - game().ruby, getCipher_asLong(before - game().ruby)};
    }
    Pressed exchangeInRow() {
        const int64_t before = storedOf(kRowInView);
        tapRow(Kind::BonusBox, kRowInView, SlotCode::Exchange);
        return {before - storedOf(kRowInView), getReduceWord(before - storedOf(kRowInView))};
    }
    Pressed buyFromLoneRow() {
        const int64_t before = game().coin;
        EXPECT_TRUE(driver.tapButton(SlotCode::Buy));
        // For sale again, so that the row, drawn anew, shows the price once more.
        game().equipInfo[kStartPlanet].state = BuildState::Buy;
        return {before - game().coin, getReduceWord(before - game().coin)};
    }

    void openMissing() {
        open(Kind::DrillHead);
        // Two columns, so that one is left to buy once the news has ended.
        ASSERT_FALSE(
            payResources({.resourceKind = {kAbsent, kAbsent, kNoResource}, .resourceAmount = {kMissing, kMissing, 0}}));
    }
    void openSpec(Kind kind, PopupButton spec) {
        open(kind);
        ASSERT_TRUE(driver.tapButton({spec, "info"}));
        driver.wait(0.2);
    }

    std::vector<Place> places() {
        using enum NewsKind;
        const auto opening = [this](Kind kind) { return [this, kind] { open(kind); }; };
        const auto inRow = [](Kind kind) {
            return [kind](const std::string& text) { return rowShows(kind, kRowInView, text); };
        };
        return {
            {"sale list", SellPriceUp, 80, opening(Kind::ResourceSell), saleValue, inRow(Kind::ResourceSell), nullptr},
            {"purchase list", SellPriceDown, -50, opening(Kind::ResourceBuy), purchaseAmount, inRow(Kind::ResourceBuy),
             [this] { return buyInRow(); }},
            {"sum of the sale of all", SellPriceDown, -30, opening(Kind::ResourceSell), saleSum, showsLabel, nullptr},
            {"missing-resource popup", SellPriceDown, -50, [this] { openMissing(); }, missingPrice, showsLabel,
             [this] { return buyMissing(); }},
            {"key exchange list", ExchangeDearer, 30, opening(Kind::BonusBox), keysPrice, inRow(Kind::BonusBox),
             [this] { return exchangeInRow(); }},
            {"a row that stands alone", EquipDearer, 20, [this] { showLoneRow(); }, toolPrice,
             [this](const std::string& text) { return loneRowShows(text); }, [this] { return buyFromLoneRow(); }},
            {"drill panel", DrillPowerUp, 60, opening(Kind::DrillHead), drillTotal, showsLabel, nullptr},
            {"drill tooltip", DrillPowerDown, -30, [this] { openSpec(Kind::DrillHead, PopupButton::DrillSpec); },
             [] { return newsPercentOf(game().getPowerInfo()); }, tooltipShows, nullptr},
            {"unit panel", MineSpeedDown, -40, opening(Kind::Unit), unitTotal, showsLabel, nullptr},
            {"unit tooltip", MineSpeedUp, 70, [this] { openSpec(Kind::Unit, PopupButton::UnitSpec); },
             [] { return newsPercentOf(game().getMineInfo()); }, tooltipShows, nullptr},
        };
    }
};

TEST_F(NewsFiguresTest, EveryFigureThatANewsChangesIsShownAndTakenAsItStandsFromItsStartToItsEnd) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name);
        startStocked();
        ASSERT_NO_FATAL_FAILURE(place.open());
        const std::string plain = place.inForce();
        ASSERT_TRUE(place.shows(plain)) << plain;

        ASSERT_NO_FATAL_FAILURE(startNews(place.news, place.percent, 3));
        const std::string during = place.inForce();
        ASSERT_NE(during, plain) << "the news must change the figure";
        EXPECT_TRUE(place.shows(during)) << "at the start: " << during;
        if (place.press) {
            EXPECT_EQ(place.press().written, during) << "pressed during the news";
        }

        ASSERT_NO_FATAL_FAILURE(waitForNewsEnd());
        const std::string after = place.inForce();
        EXPECT_TRUE(place.shows(after)) << "at the end: " << after;
        EXPECT_FALSE(place.shows(during)) << "at the end: " << during;
        if (place.press) {
            EXPECT_EQ(place.press().written, after) << "pressed after the news";
        }
    }
}

// As though a news had not told the popups: the press shows the figure in force, and only the next press takes it.
TEST_F(NewsFiguresTest, AFigureThatChangedUnseenIsShownBeforeAnythingIsTaken) {
    for (const Place& place : places()) {
        if (!place.press)
            continue;
        SCOPED_TRACE(place.name);
        startStocked();
        ASSERT_NO_FATAL_FAILURE(place.open());
        game().newsKind = place.news;
        game().setNewsInfoReNew(1 + static_cast<float>(place.percent) / 100);
        EXPECT_EQ(place.press().amount, 0);
        const std::string shown = place.inForce();
        EXPECT_TRUE(place.shows(shown)) << shown;
        EXPECT_EQ(place.press().written, shown);
    }
}

} // namespace

// The mine brings up more at every tick; the lists must show what it has brought, not what it had.
TEST_F(NewsFiguresTest, WhatTheSaleShowsIsWhatItFetchesWhileTheMineWorks) {
    startRich([](hGameControl& game) {
        setDepth(kStartPlanet, 10);
        game.resourceNum.fill(0);
        game.sellLock.fill(false);
    });
    open(Kind::ResourceSell);
    const auto goldFetchedBy = [](const std::function<void()>& sale) {
        const int64_t before = game().coin;
        sale();
        return getReduceWord(game().coin - before);
    };

    driver.wait(2.5); // halfway between two ticks
    ASSERT_GT(storedOf(kFirstResource), 10);
    const std::string shownInRow = saleValueOf(kFirstResource);
    EXPECT_TRUE(rowShows(Kind::ResourceSell, kFirstResource, shownInRow)) << shownInRow;
    EXPECT_EQ(goldFetchedBy([this] { tapRow(Kind::ResourceSell, kFirstResource, SlotCode::SellAll); }), shownInRow);

    driver.wait(2);
    const std::string shownSum = saleSum();
    EXPECT_TRUE(showsLabel(shownSum)) << shownSum;
    EXPECT_EQ(goldFetchedBy([this] { ASSERT_TRUE(driver.tapButton({PopupButton::SellAll, "allsell"})); }), shownSum);
}
