#include "engine/backends/SdlPainter.h"
#include "tests/engine/Stage.h"

#include "engine/graphics/PicturesAhead.h"

#include <fmt/core.h>
#include <webp/encode.h>

#include <functional>

namespace engine {
namespace {

constexpr Size kCanvas{720, 1280};
// Room for two shared pages or a few large pictures, so that a short flood goes over it.
constexpr double kBudget = 2.5 * SdlAtlas::kPageBytes;
constexpr std::uint32_t kRedPixel = pixelOf(255, 0, 0);
constexpr std::uint32_t kBluePixel = pixelOf(0, 0, 255);
constexpr std::uint32_t kGreenPixel = pixelOf(0, 255, 0);

// The painter alone, on a renderer that draws nowhere and with a small budget, so that what it holds can be read.
class Painter : public Stage {
protected:
    Painter() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window_.reset(SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL));
        if (window_)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        if (renderer_)
            painter_ = std::make_unique<SdlPainter>(renderer_.get(), kBudget);
    }

    ~Painter() override {
        painter_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The worker decodes only WebP pictures ahead.
    static Texture* webpPicture(const std::string& name, int width, int height, std::uint32_t colour) {
        const std::vector pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
        std::uint8_t* encoded = nullptr;
        const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.data()), width,
                                                        height, width * 4, &encoded);
        files().write(files().assetPath(name), std::string(reinterpret_cast<const char*>(encoded), size));
        WebPFree(encoded);
        return Texture::load(name);
    }

    static Texture* picture(const std::string& name, int width, int height, std::uint32_t colour) {
        const std::vector pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
        EXPECT_TRUE(writePng({width, height, pixels}, files().assetPath(name)));
        return Texture::load(name);
    }

    // Draws the pictures back to front, each with its lower left corner at the point given, as one frame.
    void paint(const std::vector<std::pair<Texture*, Vec2>>& pictures) {
        ASSERT_TRUE(painter_) << SDL_GetError();
        DrawList list;
        list.reset(kCanvas);
        for (const auto& [texture, corner] : pictures)
            list.add(*texture, Transform{.tx = corner.x, .ty = corner.y}, Paint{});
        image_ = painter_->paintToImage(list);
        painter_->endFrame();
    }

    // From the bottom left, as the list places things.
    std::uint32_t pixel(int x, int y) const { return image_.at(x, image_.height - 1 - y) | 0xff000000; }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SdlPainter> painter_;
    Image image_;
};

// Far more pictures than the budget holds, one a frame. Each frame stays within the budget, and each picture draws
// whole, up to its edge, and so does the first when it comes back. Large pictures of one size take over the texture of
// the one drawn before, so that one texture is made for all; small ones share pages, and take over the oldest page
// once the budget is reached, so that no more are made than the budget holds.
TEST_F(Painter, AFloodOfPicturesStaysWithinTheBudgetAndEachDrawsWhole) {
    struct Flood {
        const char* name;
        int pictures;
        std::function<int(int)> width; // of the picture with that index
        int height;
        std::size_t made; // textures made for the flood, when all are of one size
    };
    const std::initializer_list<Flood> floods{
        {"many sizes", 12, [](int index) { return 650 + index; }, 650, 0},
        {"one large size", 12, [](int) { return 700; }, 700, 1},
        {"one small size", 120, [](int) { return 200; }, 200, static_cast<std::size_t>(kBudget / SdlAtlas::kPageBytes)},
    };
    for (const Flood& flood : floods) {
        const auto nameOf = [&](int index) { return fmt::format("{}-{}.png", flood.name, index); };
        const auto colourOf = [](int index) { return 0xff000000u | static_cast<std::uint32_t>(index % 250 + 5) << 8; };
        const auto drawOnly = [&](int index) {
            paint({{Texture::load(nameOf(index)), {10, 10}}});
            const int right = 10 + flood.width(index) - 1;
            const int top = 10 + flood.height - 1;
            EXPECT_EQ(pixel(10, 10), colourOf(index)) << flood.name << " " << index;
            EXPECT_EQ(pixel(right, top), colourOf(index)) << flood.name << " " << index;
            EXPECT_LE(painter_->bytesHeld(), kBudget) << flood.name << " " << index;
        };
        for (int index = 0; index < flood.pictures; ++index)
            picture(nameOf(index), flood.width(index), flood.height, colourOf(index));
        const std::size_t madeBefore = painter_->texturesMade();
        for (int index = 0; index < flood.pictures; ++index)
            drawOnly(index);
        EXPECT_FALSE(Texture::load(nameOf(0))->isUploaded()) << flood.name;
        drawOnly(0);
        EXPECT_TRUE(Texture::load(nameOf(0))->isUploaded()) << flood.name;
        if (flood.made > 0) {
            EXPECT_EQ(painter_->texturesMade() - madeBefore, flood.made) << flood.name;
        }
        painter_->forgetTextures();
        EXPECT_FALSE(Texture::load(nameOf(0))->isUploaded()) << flood.name;
        EXPECT_EQ(painter_->bytesHeld(), 0) << flood.name;
    }
}

// Every picture in a frame counts as drawn in it before any is uploaded, so one drawn behind a new picture of its size
// keeps its texture though the new one goes over the budget. It is written over after its first drawing, so that
// what is drawn later tells whether it was uploaded again.
TEST_F(Painter, APictureDrawnInAFrameIsNotTakenOverInIt) {
    constexpr int kSide = 700; // too large to share a page
    Texture* behind = picture("behind.png", kSide, kSide, kRedPixel);
    paint({{behind, {10, 10}}});
    picture("behind.png", kSide, kSide, kBluePixel);
    // Of another size, so that none is taken over, and together close enough to the budget that the next one is over.
    constexpr int kOthers = 4;
    std::vector<std::pair<Texture*, Vec2>> others;
    others.reserve(kOthers);
    for (int index = 0; index < kOthers; ++index)
        others.emplace_back(picture(fmt::format("other{}.png", index), kSide, kSide + 1, kGreenPixel), Vec2{10, 10});
    paint(others);
    ASSERT_GT(painter_->bytesHeld() + 4.0 * kSide * kSide, kBudget);

    paint({{behind, {10, 10}}, {picture("front.png", kSide, kSide, kGreenPixel), {10, 720}}});
    EXPECT_EQ(pixel(20, 20), kRedPixel);
    EXPECT_EQ(pixel(20, 730), kGreenPixel);
}

// A kept picture outlasts a flood of others of its size beyond the budget, large or small, where one not kept is
// evicted and decoded again; each is written over after its first drawing, so that what is drawn later tells which of
// the two happened.
TEST_F(Painter, AKeptPictureStaysUploadedBeyondTheBudget) {
    for (const int side : {700, 100}) {
        const auto nameOf = [&](const char* name) { return fmt::format("{}-{}.png", name, side); };
        Texture* kept = picture(nameOf("kept"), side, side, kRedPixel);
        Texture* plain = picture(nameOf("plain"), side, side, kRedPixel);
        kept->keepUploaded();
        paint({{kept, {10, 10}}});
        paint({{plain, {10, 10}}});
        picture(nameOf("kept"), side, side, kBluePixel);
        picture(nameOf("plain"), side, side, kBluePixel);
        // Enough of either size to go over the budget: whole pages of small ones.
        const int flood = side > 640 ? 12 : 300;
        for (int index = 0; index < flood; ++index)
            paint({{picture(fmt::format("flood{}-{}.png", side, index), side, side, kGreenPixel), {10, 10}}});
        EXPECT_TRUE(kept->isUploaded()) << side;
        EXPECT_FALSE(plain->isUploaded()) << side;
        paint({{kept, {10, 10}}});
        EXPECT_EQ(pixel(20, 20), kRedPixel) << side;
        paint({{plain, {10, 10}}});
        EXPECT_EQ(pixel(20, 20), kBluePixel) << side;
    }
}

// A frame that uploads nothing of its own uploads the picture wished most of those decoded ahead, one a frame, and only
// into room that the budget has to spare, taking over no texture.
TEST_F(Painter, AQuietFrameUploadsAheadWhatIsDecodedAheadIntoSpareRoom) {
    constexpr int kSide = 500; // a texture of its own
    Texture* first = webpPicture("first.webp", kSide, kSide, kRedPixel);
    Texture* second = webpPicture("second.webp", kSide, kSide, kRedPixel);
    Texture* own = picture("own.png", kSide + 1, kSide, kGreenPixel);
    Texture::decodeAhead({"first.webp", "second.webp"});
    awaitDecodingAhead();

    paint({{own, {10, 10}}});
    EXPECT_FALSE(first->isUploaded()) << "a frame that uploads its own pictures uploads nothing ahead";
    paint({});
    EXPECT_TRUE(first->isUploaded());
    EXPECT_FALSE(second->isUploaded()) << "one a frame";
    paint({});
    EXPECT_TRUE(second->isUploaded());
    // Drawn without being decoded again: the file now says otherwise.
    picture("first.webp", kSide, kSide, kBluePixel);
    paint({{first, {10, 10}}});
    EXPECT_EQ(pixel(20, 20), kRedPixel);

    // Too little room left: nothing is let go for a picture that nobody has drawn yet.
    constexpr int kLarge = 1300;
    Texture* large = webpPicture("large.webp", kLarge, kLarge, kRedPixel);
    Texture::decodeAhead({"large.webp"});
    awaitDecodingAhead();
    ASSERT_GT(painter_->bytesHeld() + 4.0 * kLarge * kLarge, kBudget);
    paint({});
    EXPECT_FALSE(large->isUploaded());
    for (const Texture* held : {first, second, own})
        EXPECT_TRUE(held->isUploaded());
}

// A frame's new WebP pictures that nobody decoded ahead are decoded side by side, and draw as they would one by one;
// what lies behind an opaque screen-wide picture already uploaded is not decoded.
TEST_F(Painter, AFramesNewPicturesAreDecodedSideBySideSaveWhatIsHidden) {
    Texture* cover = picture("cover.png", 720, 600, kBluePixel);
    paint({{cover, {0, 0}}});
    const std::size_t before = painter_->decodedSideBySide();
    std::vector<std::pair<Texture*, Vec2>> frame{{webpPicture("hidden.webp", 300, 300, kRedPixel), {10, 10}},
                                                 {cover, {0, 0}}};
    const std::uint32_t colours[] = {kRedPixel, kGreenPixel, kRedPixel};
    for (std::size_t index = 0; index < std::size(colours); ++index) {
        const std::string name = fmt::format("new{}.webp", index);
        frame.emplace_back(webpPicture(name, 100, 100, colours[index]), Vec2{10.0f + 200 * index, 700});
    }
    paint(frame);
    EXPECT_EQ(painter_->decodedSideBySide() - before, std::size(colours));
    for (std::size_t index = 0; index < std::size(colours); ++index)
        EXPECT_EQ(pixel(60 + 200 * static_cast<int>(index), 750), colours[index]) << index;
    EXPECT_EQ(pixel(60, 60), kBluePixel);
    EXPECT_FALSE(frame.front().first->isUploaded());
}

} // namespace
} // namespace engine
