/*
 * Checks alpha premultiplication against a slow reference that divides by 255. One set of pixels
 * feeds both tests: the first premultiplies it in memory, the second writes it as WebP or PNG,
 * reads it back and compares. Pixels are 32-bit words with alpha in the top byte.
 */
#include "engine/graphics/Image.h"
#include "tests/support/TempDirectory.h"

#include <SDL_image.h>
#include <webp/encode.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::uint32_t roundedProduct(std::uint32_t channel, std::uint32_t alpha) {
    constexpr std::uint32_t kFull = 255;
    // Adding 127 before dividing rounds to nearest: channel 3 at alpha 128 gives (384 + 127) / 255
    // = 2, where plain division gives 1. As 255 is odd, no product falls exactly halfway.
    return (channel * alpha + kFull / 2) / kFull;
}

std::uint32_t premultipliedByDividing(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // The shift binds before the mask. Alpha itself is kept as it is, so 0x80ffffff becomes
    // 0x80808080.
    const auto channel = [&](int shift) { return roundedProduct(pixel >> shift & 0xff, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Every alpha with every value of every channel, each channel in another order, and a few more so that the count is
// no round number.
std::vector<std::uint32_t> everyChannelWithEveryAlpha() {
    constexpr std::uint32_t kValues = 256;
    // XOR with a constant maps the 256 values one to one, so this channel still takes each of them
    // at every alpha.
    constexpr std::uint32_t kScramble = 0x5a;
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t alpha = 0; alpha < kValues; ++alpha)
        for (std::uint32_t value = 0; value < kValues; ++value)
            pixels.push_back(alpha << 24 | value << 16 | (kValues - 1 - value) << 8 | (value ^ kScramble));
    pixels.insert(pixels.end(), {0x80ffffff, 0x01ff0000, 0x7f00ff00, 0xfe0000ff, 0x00ffffff, 0xff123456, 0x40404040});
    return pixels;
}

TEST(Premultiply, RoundsEachChannelAsDividingByFullAlphaWould) {
    std::vector<std::uint32_t> pixels = everyChannelWithEveryAlpha();
    // Copied first, since premultiply overwrites its argument.
    const std::vector<std::uint32_t> straight = pixels;
    premultiply(pixels);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(pixels[i], premultipliedByDividing(straight[i])) << std::hex << straight[i];
}

// 256 by 256 is exactly the number of alpha and value pairs, so resizing to it drops just the
// seven extra pixels.
constexpr int kSide = 256;

// Lossless, so that the pixels read are the ones written. A lossless bitstream's header has 14 bits of each side less
// one, then whether alpha is used, which may be cleared as another encoder might leave it.
void writeWebp(const std::vector<std::uint32_t>& pixels, const std::string& path, bool hideAlpha) {
    constexpr std::size_t kLosslessHeader = 21;
    constexpr int kAlphaUsedBit = 28;
    constexpr int kByteBits = 8;
    std::uint8_t* encoded = nullptr;
    // The encoder reads bytes in the order R, G, B, A, which on a little-endian machine is a word
    // with alpha on top. It may alter colours under zero alpha, but those premultiply to zero
    // anyway.
    const std::size_t size =
        WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.data()), kSide, kSide, kSide * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    // Makes sure that the byte changed below exists. A failed ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_GT(bytes.size(), kLosslessHeader + 4);
    if (hideAlpha)
        bytes[kLosslessHeader + kAlphaUsedBit / kByteBits] &= static_cast<char>(~(1 << kAlphaUsedBit % kByteBits));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void writePngWithAlpha(std::vector<std::uint32_t> pixels, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(surface);
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Pictures as the art is baked, and downloaded ones, whose header may say no pixel is translucent when some are.
TEST(ReadImage, PremultipliesTheColoursOfEveryTranslucentPicture) {
    constexpr std::uint32_t kFullAlpha = 0xff000000;
    enum class Kind { Webp, WebpHidingAlpha, Png };
    struct Case {
        const char* what;
        Kind kind;
        bool opaque;
    };
    const Case cases[] = {
        {"translucent WebP", Kind::Webp, false},
        {"translucent WebP whose header says opaque", Kind::WebpHidingAlpha, false},
        {"opaque WebP", Kind::Webp, true},
        {"translucent PNG", Kind::Png, false},
        {"opaque PNG", Kind::Png, true},
    };
    const TempDirectory directory;
    for (const Case& c : cases) {
        std::vector<std::uint32_t> straight = everyChannelWithEveryAlpha();
        straight.resize(static_cast<std::size_t>(kSide) * kSide);
        if (c.opaque)
            for (std::uint32_t& pixel : straight)
                pixel |= kFullAlpha;
        const std::string path = directory.file(c.kind == Kind::Png ? "picture.png" : "picture.webp");
        if (c.kind == Kind::Png)
            writePngWithAlpha(straight, path);
        else
            writeWebp(straight, path, c.kind == Kind::WebpHidingAlpha);

        // At full alpha the reference returns each channel unchanged, so the opaque cases expect
        // exactly what was written.
        std::vector<std::uint32_t> expected = straight;
        for (std::uint32_t& pixel : expected)
            pixel = premultipliedByDividing(pixel);
        const std::optional<Image> image = readImage(path);
        ASSERT_TRUE(image) << c.what;
        EXPECT_TRUE(image->pixels == expected) << c.what;
        if (c.kind != Kind::Png) {
            EXPECT_TRUE(readWebpImage(path)->pixels == expected) << c.what;
        }
        // File names repeat between cases; removing the file keeps a failed write from being
        // hidden by an earlier picture.
        std::filesystem::remove(path);
    }
}

} // namespace
} // namespace engine
