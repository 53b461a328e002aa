#include "engine/backends/SdlAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace engine {
namespace {

// A renderer that draws nowhere, as the game's own does without a desktop.
class Atlas : public testing::Test {
protected:
    Atlas() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window_.reset(SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL));
        if (window_)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    }

    ~Atlas() override {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
};

// A page that loses its pictures stays, counted, until whoever keeps the budget removes it, and takes the next pictures
// from its top; a full page has no room, so that the budget can be asked before a page is made.
TEST_F(Atlas, AnEmptiedPageWaitsForTheNextPictures) {
    ASSERT_TRUE(renderer_) << SDL_GetError();
    // Nine framed pictures of a third of the page fill it.
    constexpr int kSide = SdlAtlas::kPageWidth / 3 - 2;
    constexpr int kPerPage = 9;
    const Image picture{kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, pixelOf(255, 0, 0))};
    const SDL_Rect whole{0, 0, kSide, kSide};
    SdlAtlas atlas(renderer_.get());
    std::vector<SdlAtlas::Place> places;
    places.reserve(kPerPage + 1);
    for (int index = 0; index < kPerPage; ++index)
        places.push_back(atlas.add(picture, whole).value());
    EXPECT_FALSE(atlas.hasRoom(whole));
    places.push_back(atlas.add(picture, whole).value());
    SdlAtlas::Page* first = places.front().page;
    SdlAtlas::Page* second = places.back().page;
    ASSERT_NE(first, second);
    EXPECT_TRUE(atlas.hasRoom(whole));

    atlas.release(*second);
    EXPECT_EQ(atlas.pageCount(), 2U);
    EXPECT_EQ(atlas.bytes(), 2 * SdlAtlas::kPageBytes);
    first->lastFrame = 5;
    EXPECT_EQ(atlas.oldest(), second);

    for (int index = 0; index < kPerPage; ++index)
        atlas.release(*first);
    const SdlAtlas::Place again = atlas.add(picture, whole).value();
    EXPECT_EQ(again.page, first);
    EXPECT_EQ(again.rect.x, places.front().rect.x);
    EXPECT_EQ(again.rect.y, places.front().rect.y);

    atlas.remove(*second);
    EXPECT_EQ(atlas.pageCount(), 1U);
    EXPECT_EQ(atlas.oldest(), first);
}

// Pictures of many heights in no order, as the screens bring them: each rests as low as it goes, none overlaps another
// or leaves the page, and together they fill the page before a second is made.
TEST_F(Atlas, PicturesOfManySizesFillAPageWithoutOverlapping) {
    ASSERT_TRUE(renderer_) << SDL_GetError();
    SdlAtlas atlas(renderer_.get());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(8, SdlAtlas::kPageWidth / 5);
    std::vector<SDL_Rect> placed;
    double area = 0;
    while (atlas.pageCount() <= 1) {
        const int width = side(random);
        const int height = side(random);
        const Image picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
        const SdlAtlas::Place place = atlas.add(picture, {0, 0, width, height}).value();
        if (atlas.pageCount() > 1)
            break;
        const SDL_Rect framed{place.rect.x - 1, place.rect.y - 1, width + 2, height + 2};
        EXPECT_TRUE(framed.x >= 0 && framed.y >= 0 && framed.x + framed.w <= SdlAtlas::kPageWidth &&
                    framed.y + framed.h <= SdlAtlas::kPageHeight);
        for (const SDL_Rect& other : placed)
            ASSERT_FALSE(SDL_HasIntersection(&framed, &other)) << placed.size();
        placed.push_back(framed);
        area += static_cast<double>(framed.w) * framed.h;
    }
    EXPECT_GT(area / (SdlAtlas::kPageWidth * SdlAtlas::kPageHeight), 0.7) << placed.size() << " pictures";
}

} // namespace
} // namespace engine
