#include "engine/graphics/PicturesAhead.h"
#include "tests/support/TempDirectory.h"

#include <webp/encode.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

const std::string kAssets = GRAVENSOLE_ASSETS;

// The worker outlives each test, so each starts and ends with nothing queued or held.
class PicturesAhead : public testing::Test {
protected:
    PicturesAhead() { clearDecodedAhead(); }
    ~PicturesAhead() override { clearDecodedAhead(); }

    static PictureFile fileOf(const std::string& path) {
        const std::optional<Size> size = readImageSize(path);
        EXPECT_TRUE(size) << path;
        return {path, size.value_or(Size{})};
    }

    static std::optional<DecodedPicture> decodedAhead(const std::string& path) {
        decodeAhead({fileOf(path)});
        awaitDecodingAhead();
        return takeDecodedAhead(path);
    }

    // A lossy picture with a gradient of transparency, such as a downloaded one may be.
    std::string writeLossyPicture(const std::string& name) const {
        constexpr int kSide = 64;
        constexpr float kQuality = 70;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90,
                                         static_cast<std::uint8_t>((x + y) * 2)});
        std::uint8_t* encoded = nullptr;
        const std::size_t size = WebPEncodeRGBA(rgba.data(), kSide, kSide, kSide * 4, kQuality, &encoded);
        std::string path = directory_.file(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(encoded), std::streamsize(size));
        WebPFree(encoded);
        return path;
    }

    TempDirectory directory_;
};

TEST_F(PicturesAhead, APictureDecodedAheadIsTheOneDecodedOnDemand) {
    const std::string lossy = writeLossyPicture("lossy.webp");
    for (const std::string& path : {kAssets + "/global/ingame_popup_bg_drill.webp", // opaque and full-screen
                                    kAssets + "/spine/bonus_box.webp",              // transparent around its parts
                                    kAssets + "/game/popup/game_img_mission_cursor.webp", lossy}) {
        const std::optional<Image> onDemand = readImage(path);
        const std::optional<DecodedPicture> ahead = decodedAhead(path);
        ASSERT_TRUE(onDemand && ahead) << path;
        EXPECT_EQ(ahead->image.width, onDemand->width) << path;
        EXPECT_EQ(ahead->image.height, onDemand->height) << path;
        EXPECT_TRUE(ahead->image.pixels == onDemand->pixels) << path;
        EXPECT_EQ(ahead->coverage, coverageOf(*onDemand)) << path;
        EXPECT_FALSE(takeDecodedAhead(path)) << path << " is handed over only once";
    }
}

TEST_F(PicturesAhead, LeavesOutWhatOnlyTheMainThreadMayDecode) {
    EXPECT_FALSE(decodedAhead(kAssets + "/intro/intro_img_ci.png"));
}

// A downloaded picture may be fetched again, whether written over in place or replaced.
TEST_F(PicturesAhead, NeverHandsOverAPictureThatHasChangedOnDisk) {
    const std::string older = kAssets + "/game/popup/game_img_mission_cursor.webp";
    const std::string newer = kAssets + "/game/popup/game_img_drillequip_cursor.webp";
    const std::string path = directory_.file("picture.webp");
    for (const bool replaced : {false, true}) {
        clearDecodedAhead();
        std::filesystem::copy_file(older, path, std::filesystem::copy_options::overwrite_existing);
        decodeAhead({fileOf(path)});
        awaitDecodingAhead();
        if (replaced) {
            std::filesystem::copy_file(newer, path + ".new");
            std::filesystem::rename(path + ".new", path);
        } else {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << std::ifstream(newer, std::ios::binary).rdbuf();
        }
        EXPECT_FALSE(takeDecodedAhead(path)) << (replaced ? "replaced" : "written over");
        EXPECT_TRUE(readImage(path)->pixels == readImage(newer)->pixels);
    }
}

TEST_F(PicturesAhead, HoldsNoMoreThanItsBudgetAndGoesOnAsPicturesAreTaken) {
    // Full-screen frames, of 3.7 MB each.
    std::vector<PictureFile> frames;
    for (const char* family : {"", "_mission", "_drill", "_unit", "_resource", "_manager", "_build"})
        frames.push_back(fileOf(kAssets + "/global/ingame_popup_bg" + family + ".webp"));
    const double frameBytes = 4.0 * frames[0].size.width * frames[0].size.height;
    const auto fitting = static_cast<std::size_t>(kPicturesAheadBytes / frameBytes);
    ASSERT_LT(fitting, frames.size());
    decodeAhead(frames);
    awaitDecodingAhead();
    EXPECT_FALSE(takeDecodedAhead(frames[fitting].path)) << "beyond the budget";
    for (std::size_t frame = 0; frame < fitting; ++frame) {
        EXPECT_TRUE(takeDecodedAhead(frames[frame].path)) << frame;
        awaitDecodingAhead();
    }
    // The one taken beyond the budget has left the queue, and the room went to the next.
    EXPECT_TRUE(takeDecodedAhead(frames[fitting + 1].path));
}

} // namespace
} // namespace engine
