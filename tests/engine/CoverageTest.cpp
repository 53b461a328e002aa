/*
 * Checks coverageOf(), which finds the part of a picture to upload and whether the picture is
 * opaque. One test compares it with frames worked out by hand; the other draws many small pictures
 * and compares it with coverageByScanning(), a slow version that is easy to follow. Both functions
 * must take a pixel as visible when its value is not zero, and must change together if that rule
 * or the margin does.
 */
#include "engine/graphics/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace engine {
namespace {

// The plain scan, a pixel at a time, that the fast one must agree with.
Coverage coverageByScanning(const Image& image) {
    // The bounds start crossed, so that the first visible pixel sets them all, and right stays -1
    // if there is none.
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    bool opaque = true;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            // Judged before clear pixels are skipped, and over the whole picture, not just the
            // frame: one clear corner is enough to make it false.
            opaque = opaque && pixel >> 24 == 0xff;
            if (pixel == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    const int x = std::max(left - 1, 0);
    const int y = std::max(top - 1, 0);
    // In right + 2, one is for the margin and one makes the end exclusive. For a dot at (2, 1) on
    // 6 x 4, x is 1 and y is 0; the width is min(4, 6) - 1 = 3 and the height min(3, 4) - 0 = 3.
    return {x, y, std::min(right + 2, image.width) - x, std::min(bottom + 2, image.height) - y, opaque};
}

// What is uploaded of a picture: its visible pixels and one more around them, within the picture.
TEST(Coverage, FramesTheVisiblePixelsWithOneMoreWhereThePictureHasIt) {
    constexpr std::uint32_t kClear = 0;
    constexpr std::uint32_t kFaint = 0x01010101;
    constexpr std::uint32_t kSolid = 0xff336699;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> inked; // on a 6 x 4 picture, the others clear
        std::uint32_t ink;
        Coverage expected;
    };
    // The faint row at y = 3 touches the lower edge: the margin adds row 2 above it and nothing
    // below, so the height is 2. Columns 1 to 4 widen to 0 to 5, so the width is 6.
    const Case cases[] = {
        {"nothing", {}, kFaint, {}},
        {"a dot inside", {{2, 1}}, kFaint, {1, 0, 3, 3, false}},
        {"two corners", {{0, 0}, {5, 3}}, kSolid, {0, 0, 6, 4, false}},
        {"a faint row at the bottom", {{1, 3}, {4, 3}}, kFaint, {0, 2, 6, 2, false}},
    };
    for (const Case& c : cases) {
        Image image{6, 4, std::vector<std::uint32_t>(24, kClear)};
        for (const auto& [x, y] : c.inked)
            image.pixels[static_cast<std::size_t>(y) * 6 + x] = c.ink;
        EXPECT_EQ(coverageOf(image), c.expected) << c.what;
    }
    const Image opaque{3, 2, std::vector<std::uint32_t>(6, kSolid)};
    EXPECT_EQ(coverageOf(opaque), (Coverage{0, 0, 3, 2, true}));
}

// Sides below, at and across the blocks the fast scan reads at once, and pictures drawn on each: a mark at every spot,
// lines through every row and column, sprinkles.
TEST(Coverage, AgreesWithAPlainScanOnPicturesOfEveryShape) {
    constexpr std::uint32_t kClear = 0;
    constexpr std::uint32_t kFaint = 0x01010101;
    constexpr std::uint32_t kColourWithoutAlpha = 0x00000001; // not premultiplied, yet it shows
    // Alpha 0xfe is one short of opaque, so a single such pixel on solid ground must clear the
    // flag while the frame stays whole.
    constexpr std::uint32_t kTranslucent = 0xfe7f7f7f;
    constexpr std::uint32_t kSolid = 0xff336699;
    constexpr int kSprinkles = 8;
    using Draw = std::function<void(Image&, int)>; // the nth picture of its kind
    const auto put = [](Image& image, int x, int y, std::uint32_t pixel) {
        image.pixels[static_cast<std::size_t>(y) * image.width + x] = pixel;
    };
    const auto spot = [put](std::uint32_t pixel) {
        // Goes through the picture row by row: on a width of 16, n = 17 marks (1, 1). The pixel is
        // captured by copy, as the parameter is gone when the returned function runs.
        return [put, pixel](Image& image, int n) { put(image, n % image.width, n / image.width, pixel); };
    };
    struct Kind {
        const char* what;
        std::uint32_t ground;
        std::function<int(const Image&)> count;
        Draw draw;
    };
    const auto pixels = [](const Image& image) { return image.width * image.height; };
    const Kind kinds[] = {
        {"clear", kClear, [](const Image&) { return 1; }, [](Image&, int) {}},
        {"solid", kSolid, [](const Image&) { return 1; }, [](Image&, int) {}},
        {"a faint dot", kClear, pixels, spot(kFaint)},
        {"a colour without alpha", kClear, pixels, spot(kColourWithoutAlpha)},
        {"solid with a hole", kSolid, pixels, spot(kClear)},
        {"solid with a translucent pixel", kSolid, pixels, spot(kTranslucent)},
        {"a column", kClear, [](const Image& image) { return image.width; },
         [put](Image& image, int n) {
             for (int y = 0; y < image.height; ++y)
                 put(image, n, y, kSolid);
         }},
        {"a row", kClear, [](const Image& image) { return image.height; },
         [put](Image& image, int n) {
             for (int x = 0; x < image.width; ++x)
                 put(image, x, n, kFaint);
         }},
        {"a diagonal", kClear, [](const Image&) { return 2; },
         [put](Image& image, int n) {
             for (int i = 0; i < std::min(image.width, image.height); ++i)
                 put(image, n == 0 ? i : image.width - 1 - i, i, kTranslucent);
         }},
        {"sprinkles", kClear, [](const Image&) { return kSprinkles; },
         [put](Image& image, int n) {
             // Seeding with n brings a failing picture back on the next run. It has at most n + 1
             // marks, since spots may coincide.
             std::mt19937 random(n);
             for (int i = 0; i <= n; ++i)
                 put(image, static_cast<int>(random() % image.width), static_cast<int>(random() % image.height),
                     kFaint);
         }},
    };
    const std::pair<int, int> sides[] = {{1, 1}, {3, 2}, {16, 2}, {17, 3}, {2, 17}, {40, 5}, {33, 33}, {100, 1}};
    for (const auto& [width, height] : sides) {
        for (const Kind& kind : kinds) {
            const Image ground{width, height,
                               std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kind.ground)};
            for (int n = 0; n < kind.count(ground); ++n) {
                // Each n starts from a fresh copy of the ground; marks left from earlier pictures
                // would soon widen the frame to the whole picture and hide a wrong edge.
                Image image = ground;
                kind.draw(image, n);
                ASSERT_EQ(coverageOf(image), coverageByScanning(image))
                    << kind.what << " " << n << " on " << width << " x " << height;
            }
        }
    }
    EXPECT_EQ(coverageOf(Image{}), Coverage{});
}

} // namespace
} // namespace engine
