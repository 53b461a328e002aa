#include "engine/graphics/Image.h"

#include <algorithm>

namespace engine {
namespace {

using Pixels = std::span<const std::uint32_t>;

// GCC at -O2 vectorises only loops of a fixed count, so the loops over whole pictures go in blocks of this many pixels
// and take what is left one pixel at a time.
constexpr std::size_t kBlock = 16;
constexpr std::uint32_t kFullAlpha = 0xff000000;

std::uint32_t inkOfBlock(const std::uint32_t* block) {
    std::uint32_t ink = 0;
    for (std::size_t i = 0; i < kBlock; ++i)
        ink |= block[i];
    return ink;
}

std::uint32_t commonBitsOfBlock(const std::uint32_t* block) {
    std::uint32_t common = ~0U;
    for (std::size_t i = 0; i < kBlock; ++i)
        common &= block[i];
    return common;
}

// Where the first pixel that shows is: the count of pixels when none does.
std::size_t firstInk(Pixels pixels) {
    std::size_t at = 0;
    while (at + kBlock <= pixels.size() && inkOfBlock(&pixels[at]) == 0)
        at += kBlock;
    while (at < pixels.size() && pixels[at] == 0)
        ++at;
    return at;
}

// Just past the last pixel that shows: 0 when none does.
std::size_t endOfInk(Pixels pixels) {
    std::size_t end = pixels.size();
    while (end >= kBlock && inkOfBlock(&pixels[end - kBlock]) == 0)
        end -= kBlock;
    while (end > 0 && pixels[end - 1] == 0)
        --end;
    return end;
}

// Two 16-bit lanes, each t = p + 128 for a product p of two 8-bit values, to p / 255 rounded to the nearest: for every
// such p, (t + (t >> 8)) >> 8 is (p + 127) / 255 exactly, and no lane carries into the next.
std::uint32_t dividedBy255(std::uint32_t lanes) {
    constexpr std::uint32_t kLowBytes = 0x00ff00ff;
    return (lanes + (lanes >> 8 & kLowBytes)) >> 8 & kLowBytes;
}

// Without a branch, so that the loop over a picture vectorises. Alpha rides in the lane beside green multiplied by
// full alpha, which divides back to itself.
std::uint32_t premultiplied(std::uint32_t pixel) {
    constexpr std::uint32_t kRedBlue = 0x00ff00ff;
    constexpr std::uint32_t kGreen = 0xff;
    constexpr std::uint32_t kFullAlphaLane = 0x00ff0000;
    constexpr std::uint32_t kHalves = 0x00800080;
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t redBlue = dividedBy255((pixel & kRedBlue) * alpha + kHalves);
    const std::uint32_t alphaGreen = dividedBy255(((pixel >> 8 & kGreen) | kFullAlphaLane) * alpha + kHalves);
    return alphaGreen << 8 | redBlue;
}

} // namespace

void premultiply(std::span<std::uint32_t> pixels) {
    std::size_t at = 0;
    for (; at + kBlock <= pixels.size(); at += kBlock)
        for (std::size_t i = at; i < at + kBlock; ++i)
            pixels[i] = premultiplied(pixels[i]);
    for (; at < pixels.size(); ++at)
        pixels[at] = premultiplied(pixels[at]);
}

bool isOpaque(Pixels pixels) {
    std::size_t at = 0;
    for (; at + kBlock <= pixels.size(); at += kBlock)
        if (commonBitsOfBlock(&pixels[at]) < kFullAlpha)
            return false;
    return std::all_of(pixels.begin() + static_cast<std::ptrdiff_t>(at), pixels.end(),
                       [](std::uint32_t pixel) { return pixel >= kFullAlpha; });
}

Coverage coverageOf(const Image& image) {
    const Pixels pixels = image.pixels;
    if (pixels.empty())
        return {};
    if (isOpaque(pixels))
        return {0, 0, image.width, image.height, true};
    const std::size_t first = firstInk(pixels);
    if (first == pixels.size())
        return {};
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t top = first / width;
    const std::size_t bottom = (endOfInk(pixels) - 1) / width;
    // Each row is looked at only outside the columns already known to show.
    std::size_t left = width;
    std::size_t right = 0; // just past the last column that shows
    for (std::size_t y = top; y <= bottom; ++y) {
        const Pixels row = pixels.subspan(y * width, width);
        left = firstInk(row.first(left));
        right += endOfInk(row.subspan(right));
    }
    const int x = std::max(static_cast<int>(left) - 1, 0);
    const int y = std::max(static_cast<int>(top) - 1, 0);
    return {x, y, std::min(static_cast<int>(right) + 1, image.width) - x,
            std::min(static_cast<int>(bottom) + 2, image.height) - y, false};
}

} // namespace engine
