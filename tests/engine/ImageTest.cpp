#include "engine/graphics/Image.h"
#include "tests/support/TempDirectory.h"

#include <webp/encode.h>

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

std::uint32_t roundedProduct(std::uint32_t channel, std::uint32_t alpha) {
    constexpr std::uint32_t kFull = 255;
    return (channel * alpha + kFull / 2) / kFull;
}

std::uint32_t premultipliedByDividing(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return roundedProduct(pixel >> shift & 0xff, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Every alpha with every value of every channel, each channel in another order, and a few more so that the count is
// no round number.
std::vector<std::uint32_t> everyChannelWithEveryAlpha() {
    constexpr std::uint32_t kValues = 256;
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
    const std::vector<std::uint32_t> straight = pixels;
    premultiply(pixels);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(pixels[i], premultipliedByDividing(straight[i])) << std::hex << straight[i];
}

// Pictures as the art is baked, and downloaded ones, whose header may say no pixel is translucent when some are.
TEST(ReadImage, PremultipliesTheColoursOfEveryTranslucentPicture) {
    constexpr int kSide = 256;
    // A lossless bitstream's header: 14 bits of each side less one, then whether alpha is used.
    constexpr std::size_t kLosslessHeaderBits = 21;
    constexpr int kAlphaUsedBit = 28;
    constexpr int kByteBits = 8;
    constexpr std::uint32_t kFullAlpha = 0xff000000;
    struct Case {
        const char* what;
        bool opaque;
        bool headerHidesAlpha;
    };
    const Case cases[] = {
        {"translucent", false, false},
        {"translucent, the header says opaque", false, true},
        {"opaque", true, false},
    };
    const TempDirectory directory;
    for (const Case& c : cases) {
        std::vector<std::uint32_t> straight = everyChannelWithEveryAlpha();
        straight.resize(static_cast<std::size_t>(kSide) * kSide);
        if (c.opaque)
            for (std::uint32_t& pixel : straight)
                pixel |= kFullAlpha;
        std::uint8_t* encoded = nullptr;
        const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(straight.data()), kSide,
                                                        kSide, kSide * 4, &encoded);
        ASSERT_GT(size, kLosslessHeaderBits + 4) << c.what;
        std::string bytes(reinterpret_cast<const char*>(encoded), size);
        WebPFree(encoded);
        if (c.headerHidesAlpha)
            bytes[kLosslessHeaderBits + kAlphaUsedBit / kByteBits] &=
                static_cast<char>(~(1 << kAlphaUsedBit % kByteBits));
        const std::string path = directory.file("picture.webp");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

        std::vector<std::uint32_t> expected = straight;
        for (std::uint32_t& pixel : expected)
            pixel = premultipliedByDividing(pixel);
        const std::optional<Image> image = readImage(path);
        ASSERT_TRUE(image) << c.what;
        EXPECT_TRUE(image->pixels == expected) << c.what;
        EXPECT_TRUE(readWebpImage(path)->pixels == expected) << c.what;
    }
}

} // namespace
} // namespace engine
