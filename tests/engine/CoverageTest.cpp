#include "engine/graphics/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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

} // namespace
} // namespace engine
