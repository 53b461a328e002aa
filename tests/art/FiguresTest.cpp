// Some pictures show prices, contents and depths that no label repeats; they are written in the art sources and
// must follow the tables of the game.
#include "engine/platform/Json.h"
#include "engine/platform/Platform.h"
#include "mainscreen/HudIds.h"
#include "mainscreen/tutorial/Lessons.h"
#include "shell/Products.h"
#include "state/hGameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

Json::Value source(const std::string& name) {
    std::ifstream file(std::string(GRAVENSOLE_SOURCE) + "/art/" + name);
    const auto entries = engine::parseJson((std::ostringstream() << file.rdbuf()).str());
    EXPECT_TRUE(entries) << name;
    return entries.value_or(Json::Value());
}

// The figures of the pictures that the entries called `name` bake: one set for each picture, or the entry's own.
Json::Value picturesNamed(const std::string& file, const std::string& name, const char* member = "each") {
    Json::Value pictures(Json::arrayValue);
    for (const Json::Value& entry : source("manifest/" + file))
        if (entry["name"].asString() == name) {
            if (entry[member].isArray())
                for (const Json::Value& each : entry[member])
                    pictures.append(each);
            else
                pictures.append(entry[member]);
        }
    return pictures;
}

// "2,000" as the picture writes it.
int figure(const Json::Value& value) {
    std::string digits = value.isString() ? value.asString() : std::to_string(value.asInt());
    std::erase(digits, ',');
    return std::stoi(digits);
}

TEST(PictureFigures, TheBoxButtonsShowWhatEachBoxCosts) {
    const Json::Value buttons = picturesNamed("ui-cards.json", "game/popup/ingame_btn_bonusbox_buy_{{i}}.webp");
    ASSERT_EQ(buttons.size(), kBoxOffers.size());
    for (Json::ArrayIndex i = 0; i < buttons.size(); ++i) {
        const BoxOffer& offer = kBoxOffers[i];
        const bool eleven = offer.action == _actionKind::NormalBoxes || offer.action == _actionKind::RoyalBoxes;
        EXPECT_EQ(figure(buttons[i]["cards"]), eleven ? 11 : 1) << i;
        EXPECT_EQ(buttons[i].isMember("keys") ? figure(buttons[i]["keys"]) : 0, offer.keys) << i;
        EXPECT_EQ(figure(buttons[i]["rubies"]), offer.rubies) << i;
    }
}

TEST(PictureFigures, ThePackagePanelsShowWhatEachPackageGives) {
    constexpr std::size_t kFirstPackage = 10; // the store products of the package offers
    const Json::Value panels = picturesNamed("ui-shop.json", "game/shop/shop_pakage_{{i}}.webp");
    ASSERT_EQ(panels.size(), kProducts.size() - kFirstPackage);
    for (Json::ArrayIndex i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(figure(panels[i]["rubies"]), kProducts[kFirstPackage + i].rubies) << i;
        EXPECT_EQ(figure(panels[i]["keys"]), kProducts[kFirstPackage + i].keys) << i;
    }
}

// The classes of the cards, commonest first, as the odds panel lists them for each box.
TEST(PictureFigures, TheOddsPanelShowsTheOddsOfTheDraws) {
    constexpr int kDraws = 200'000;
    constexpr int kClasses = 6;
    engine::PlatformSetup setup;
    setup.seed = 1;
    engine::installPlatform(std::move(setup));
    const Json::Value shown =
        picturesNamed("ui-cards.json", "game/popup/ingame_img_bonusbox_probability.webp", "vars")[0];
    for (const bool royal : {false, true}) {
        std::array<double, kClasses> percents{};
        for (int draw = 0; draw < kDraws; ++draw)
            percents.at(hGameData::getGrade(royal)) += 100.0 / kDraws;
        for (int cardClass = 0; cardClass < kClasses; ++cardClass) {
            const std::string figure = shown[(royal ? "royal" : "normal") + std::to_string(cardClass)].asString();
            const double percent = figure == "–" ? 0 : std::stod(figure);
            EXPECT_NEAR(percents[cardClass], percent, 0.6) << (royal ? "royal " : "normal ") << cardClass;
        }
    }
    engine::resetPlatform();
}

// A locked button of the bottom menu shows the depth at which its lesson opens it.
TEST(PictureFigures, TheLocksShowTheDepthsThatOpenThem) {
    const Json::Value lock = source("skeletons/btn_unlock.json");
    for (const BottomButton& button : kBottomButtons) {
        const std::string skin = button.lockSkin;
        if (skin == "empty")
            continue;
        const auto lesson = std::ranges::find(kDepthLessons, button.lesson, &DepthLesson::lesson);
        ASSERT_NE(lesson, kDepthLessons.end()) << skin;
        EXPECT_EQ(skin, std::to_string(lesson->floor) + "km");
        const std::string body = lock["skins"][skin]["body"]["body"]["picture"].asString();
        EXPECT_EQ(figure(lock["pictures"][body]["vars"]["label"]), lesson->floor) << skin;
    }
}

} // namespace
