#include "engine/graphics/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "tests/engine/Stage.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Colours alone: pixel() leaves alpha out.
constexpr std::uint32_t kBlackPixel = pixelOf(0, 0, 0, 0);
constexpr std::uint32_t kRedPixel = pixelOf(255, 0, 0, 0);
constexpr std::uint32_t kGreenPixel = pixelOf(0, 255, 0, 0);
constexpr std::uint32_t kBluePixel = pixelOf(0, 0, 255, 0);

// Draws through the real back end, without a desktop.
class Drawing : public Stage {
protected:
    void draw() {
        std::string error;
        if (!display_)
            display_ = openDisplay({"test", director().designSize(), {}, true}, error);
        ASSERT_TRUE(display_) << error;
        DrawList list;
        director().render(list);
        image_ = display_->capture(list);
    }

    std::uint32_t pixel(int x, int y) const { return image_.at(x, image_.height - 1 - y) & 0xffffff; }

    int inkIn(Rect area) const {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                count += pixel(x, y) != kBlackPixel;
        return count;
    }

private:
    std::unique_ptr<Display> display_;
    Image image_;
};

// Three thousand rows of 100, red and blue in turn, each with a button in its left corner.
class Table : public Drawing, public TableSource {
protected:
    Table() : table(scene->addChild(make<TableView>(*this, Size{720, 450}))) {
        table->setPosition({0, 200});
        table->reloadData();
    }

    int numberOfCellsInTableView(TableView*) override { return 3000; }
    Size tableCellSizeForIndex(TableView*, int) override { return {720, 100}; }
    Node* tableCellAtIndex(TableView*, int index) override {
        ++builtRows;
        Node* row = make<ColorLayer>(index % 2 == 0 ? kRed : Color{0, 0, 255}, kOpaque, Size{720, 100});
        addButton(row, {50, 50}, [this, index](MenuItem*) {
            pressedRow = index;
            table->reloadKeepingOffset();
        });
        return row;
    }

    TableView* table;
    int pressedRow = -1;
    int builtRows = 0;
};

TEST_F(Drawing, SpritesAreCentredTintedAndOrdered) {
    writeSquare("white.png", 100, 0xffffffff);
    Sprite* front = scene->addChild(Sprite::create("white.png"));
    front->setPosition({100, 100});
    front->setColor(kRed);
    Sprite* behind = front->addChild(Sprite::create("white.png"), -1);
    behind->setPosition({100, 100});
    behind->setColor(kGreen);
    draw();
    EXPECT_EQ(pixel(49, 49), kBlackPixel);
    EXPECT_EQ(pixel(50, 50), kRedPixel);
    EXPECT_EQ(pixel(149, 149), kRedPixel);
    EXPECT_EQ(pixel(150, 150), kGreenPixel);

    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_TRUE(files().missingAssets().contains("absent.png"));
}

// Small pictures share one texture; filtering at a picture's edge must read only its own pixels.
TEST_F(Drawing, AnEnlargedSmallPictureKeepsItsEdgesClean) {
    writeSquare("red.png", 8, pixelOf(255, 0, 0));
    writeSquare("blue.png", 8, pixelOf(0, 0, 255));
    Sprite* red = scene->addChild(Sprite::create("red.png"));
    red->setPosition({200, 200});
    red->setScale(20);
    scene->addChild(Sprite::create("blue.png"))->setPosition({600, 1000});
    draw();
    int unlike = 0;
    for (int y = 120; y < 280; ++y)
        for (int x = 120; x < 280; ++x)
            unlike += pixel(x, y) != kRedPixel;
    EXPECT_EQ(unlike, 0);
    EXPECT_EQ(pixel(600, 1000), kBluePixel);
}

// Far more pictures than the texture budget holds, one a frame: large ones with textures of their own, which later ones
// take over, and small ones on shared pages, which later ones fill anew. Each draws right, the first too when it comes
// back.
TEST_F(Drawing, PicturesDrawnLongAgoMakeRoomAndComeBackWhole) {
    struct Flood {
        int side;
        int pictures;
    };
    for (const Flood flood : {Flood{700, 40}, Flood{200, 400}}) {
        const auto nameOf = [&](int index) { return fmt::format("flood{}-{}.png", flood.side, index); };
        const auto colourOf = [](int index) { return 0xff000000u | static_cast<std::uint32_t>(index % 250 + 5) << 8; };
        for (int index = 0; index < flood.pictures; ++index)
            writeSquare(nameOf(index), flood.side, colourOf(index));
        const auto drawOnly = [&](int index) {
            scene->removeAllChildren();
            // Off the middle, where a picture's edge on a shared page would show another's pixels.
            scene->addChild(Sprite::create(nameOf(index)))->setPosition({360, 640});
            draw();
            const int edge = flood.side / 2 - 1;
            return pixel(360, 640) == (colourOf(index) & 0xffffff) &&
                   pixel(360 + edge, 640 + edge) == (colourOf(index) & 0xffffff);
        };
        for (int index = 0; index < flood.pictures; ++index)
            EXPECT_TRUE(drawOnly(index)) << flood.side << " " << index;
        EXPECT_TRUE(drawOnly(0)) << flood.side;
        EXPECT_TRUE(drawOnly(flood.pictures - 1)) << flood.side;
    }
}

// What a screen-wide opaque picture hides, as a popup's frame hides the mine, stays uploaded while others come and go
// over it, where one that is gone from the screen is evicted. Each is written over after its first drawing, so that
// what is drawn later tells which of the two happened.
TEST_F(Drawing, APictureHiddenUnderAnotherStaysUploaded) {
    constexpr int kFlood = 30;
    constexpr int kSide = 700; // too large to share a texture
    constexpr std::uint32_t kOlder = pixelOf(255, 0, 0);
    constexpr std::uint32_t kNewer = pixelOf(0, 0, 255);
    const auto show = [&](const std::vector<std::string>& names) {
        scene->removeAllChildren();
        for (const std::string& name : names)
            scene->addChild(Sprite::create(name))->setPosition({360, 640});
        draw();
        return pixel(360, 640);
    };
    writeSquare("cover.png", 1280, pixelOf(0, 255, 0));
    // Each of its own size, so that none takes over another's texture and only the budget evicts.
    int side = kSide;
    for (const std::string name : {"hidden.png", "gone.png"}) {
        writeSquare(name, ++side, kOlder);
        EXPECT_EQ(show({name}), kRedPixel);
        writeSquare(name, side, kNewer);
    }
    for (int index = 0; index < kFlood; ++index) {
        const std::string name = "over" + std::to_string(index) + ".png";
        writeSquare(name, ++side, pixelOf(0, 255, 0));
        EXPECT_EQ(show({"hidden.png", "cover.png", name}), kGreenPixel);
    }
    EXPECT_EQ(show({"hidden.png"}), kRedPixel);
    EXPECT_EQ(show({"gone.png"}), kBluePixel);
}

TEST_F(Drawing, AMaskCutsAHoleInARenderTexture) {
    writeSquare("mask.png", 100, 0xffffffff);
    Sprite* mask = Sprite::create("mask.png");
    mask->setPosition({200, 300});
    mask->setBlend(kBlendCutOut);
    const std::initializer_list<Node*> layers{make<ColorLayer>(kRed), mask};
    scene->addChild(make<ColorLayer>(kGreen));
    scene->addChild(make<RenderTexture>(scene->size(), layers))->setPosition(scene->size().centre());
    wait(0.1);
    draw();
    EXPECT_EQ(pixel(200, 300), kGreenPixel);
    EXPECT_EQ(pixel(200, 980), kRedPixel);
}

TEST_F(Drawing, ASkeletonFollowsItsKeysSkinAndTimeScale) {
    Skeleton* skeleton = scene->addChild(makeSlider());
    skeleton->setPosition({100, 100});
    skeleton->setAnimation("slide", false);
    skeleton->setTimeScale(2);
    wait(0.25);
    draw();
    EXPECT_EQ(pixel(150, 150), kGreenPixel);
    skeleton->setSkin("high");
    wait(5);
    draw();
    EXPECT_EQ(pixel(200, 190), kGreenPixel);
    EXPECT_EQ(inkIn({0, 0, 400, 400}), 20 * 20);
}

TEST_F(Drawing, LongTextsWrapAndShrinkIntoTheirBox) {
    for (const char* text :
         {"สว่านของเราขุดลึกลงไปเรื่อยๆเพื่อค้นหาแร่ล้ำค่าที่ซ่อนอยู่ใต้ดิน",
          "हमारी ड्रिल ज़मीन के नीचे छिपे क़ीमती खनिजों की तलाश में और गहरी खुदाई करती है", "Bohrkopfkühlmittelpumpenwartung"}) {
        Label* label = scene->addChild(make<Label>(text, 40.f));
        label->setBox({260, 110});
        label->setPosition({300, 300});
        draw();
        EXPECT_EQ(countMissingGlyphs({text}), 0) << text;
        EXPECT_LT(label->fittedFontSize(), 40) << text;
        EXPECT_GT(inkIn(label->bounds()), 500) << text;
        EXPECT_EQ(inkIn({0, 0, 600, 600}), inkIn({166, 241, 268, 118})) << text;
        label->removeFromParent();
    }
}

TEST(Text, AKoreanWordOrACounterGoesToTheNextLineWhole) {
    for (const auto& [first, last] : {std::pair("우주선을", "만들었습니다"), std::pair("Dig", "(100/1000)")}) {
        const std::string text = std::string(first) + " " + last;
        const float almostEnough = measureText({text}).width - 5;
        EXPECT_NEAR(measureText({.text = text, .wrapWidth = almostEnough}).width, measureText({last}).width, 1) << text;
    }
}

TEST(Text, AWordTooLongForAnyLineBreaksWithoutEndingTheProcess) {
    // Spoilt bytes from a text file: a Korean word that falls back on several fonts and cannot fit.
    const std::string noise = "\x1b\xef\xbf\xbd{#\x15\u799a\u00b3u\u05f1\u0545\x08"
                              "e\u01a5\u01ec\u038c#L/\u01f5k\x03\x0b,\uc72c";
    EXPECT_LE(measureText({.text = noise, .fontSize = 22, .wrapWidth = 300}).width, 300);
}

TEST_F(Table, BuildsAndDrawsOnlyTheRowsInView) {
    EXPECT_EQ(table->shownCells().size(), 5u);
    table->setContentOffset(1000);
    EXPECT_TRUE(table->cellAtIndex(2999));
    EXPECT_FALSE(table->cellAtIndex(0));
    draw();
    EXPECT_EQ(pixel(400, 199), kBlackPixel);
    EXPECT_EQ(pixel(400, 299), kBluePixel);
    EXPECT_EQ(pixel(400, 300), kRedPixel);
    EXPECT_EQ(pixel(400, 649), kBluePixel);
    EXPECT_EQ(pixel(400, 650), kBlackPixel);
}

TEST_F(Table, ReloadsStraightAtAnOffsetBuildingOnlyTheRowsSeenThere) {
    const double middle = std::round(table->topOffset() / 2);
    table->setContentOffset(middle);
    std::vector<int> seen;
    for (const auto& [index, cell] : table->shownCells())
        seen.push_back(index);

    table->setContentOffset(table->topOffset());
    builtRows = 0;
    table->reloadDataAt(middle);
    EXPECT_EQ(table->contentOffset(), middle);
    std::vector<int> shown;
    for (const auto& [index, cell] : table->shownCells())
        shown.push_back(index);
    EXPECT_EQ(shown, seen);
    EXPECT_EQ(builtRows, std::ssize(seen));
}

TEST_F(Table, ARowMayReloadItsTableButTakesNoTouchWhereItIsClipped) {
    tap({50, 180});
    EXPECT_EQ(pressedRow, -1);
    tap({50, 220});
    EXPECT_EQ(pressedRow, 4);
    EXPECT_EQ(table->contentOffset(), table->topOffset());
}

TEST_F(Table, FollowsTheFingerThenCoastsToAHalt) {
    director().touchBegan({400, 250});
    for (int y = 270; y <= 450; y += 20) {
        director().touchMoved({400, static_cast<float>(y)});
        wait(1.0 / 60);
    }
    director().touchEnded({400, 450});
    EXPECT_EQ(table->contentOffset() - table->topOffset(), 200);
    wait(5);
    const double rest = table->contentOffset();
    EXPECT_GT(rest - table->topOffset(), 400);
    wait(1);
    EXPECT_EQ(table->contentOffset(), rest);

    table->scrollTo(-500, 0.5);
    wait(0.6);
    EXPECT_EQ(table->contentOffset(), -500);
}

} // namespace
} // namespace engine
