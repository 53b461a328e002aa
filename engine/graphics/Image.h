// Pixels in memory, and reading them from picture files; the back end is engine/backends/SdlImage.cpp.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Rows from the top; each pixel is four bytes, red, green, blue and alpha, with the colour premultiplied by alpha. As a
// word on a little-endian processor, as on every phone the game runs on, that is 0xAABBGGRR: see pixelOf.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t pixelOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 0xff) {
    return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(blue) << 16 |
           static_cast<std::uint32_t>(green) << 8 | red;
}

// What drawing needs to know of a picture's pixels before it uploads them.
struct Coverage {
    // Around the pixels that are not fully transparent, in pixels from the top left, with one pixel more on each side
    // where the picture has it, so that filtering still softens the edges. Empty when no pixel shows.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool opaque = false; // every pixel of the picture

    bool operator==(const Coverage&) const = default;
};
Coverage coverageOf(const Image& image);

// Straight colours to colours premultiplied by their alpha, each channel rounded to the nearest, in place.
void premultiply(std::span<std::uint32_t> pixels);
// Whether every pixel has full alpha.
bool isOpaque(std::span<const std::uint32_t> pixels);

// From the file's header alone. Nothing for a file that is no WebP, PNG or JPEG picture of a sane size.
std::optional<Size> readImageSize(const std::string& path);
std::optional<Image> readImage(const std::string& path);
// The same for WebP pictures alone, whose decoder keeps no state, so that it may run on any thread. Nothing for others.
std::optional<Image> readWebpImage(const std::string& path);
bool writePng(const Image& image, const std::string& path);

} // namespace engine
