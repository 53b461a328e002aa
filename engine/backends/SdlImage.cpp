// Picture files through SDL_image. Sizes come from the headers, so that laying out a screen decodes nothing.
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Sides {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::string readAt(std::ifstream& file, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

Sides webpSides(std::string_view header) {
    constexpr std::uint32_t k14Bits = 0x3fff;
    const std::string_view form = header.substr(12, 4);
    if (form == "VP8X")
        return {littleEndian(header.substr(24, 3)) + 1, littleEndian(header.substr(27, 3)) + 1};
    if (form == "VP8L") {
        const std::uint32_t bits = littleEndian(header.substr(21, 4));
        return {(bits & k14Bits) + 1, (bits >> 14 & k14Bits) + 1};
    }
    return {littleEndian(header.substr(26, 2)) & k14Bits, littleEndian(header.substr(28, 2)) & k14Bits};
}

Sides jpegSides(std::ifstream& file) {
    for (std::size_t offset = 2;;) {
        const std::string segment = readAt(file, offset, 9);
        const std::uint32_t marker = bigEndian(segment.substr(0, 2));
        if (marker >> 8 != 0xff)
            return {};
        if (marker >= 0xffc0 && marker <= 0xffc2) // the frame header
            return {bigEndian(segment.substr(7, 2)), bigEndian(segment.substr(5, 2))};
        offset += 2 + bigEndian(segment.substr(2, 2));
    }
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255)
        return pixel;
    const auto channel = [&](int shift) { return (((pixel >> shift & 0xff) * alpha + 127) / 255) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

std::optional<Size> readImageSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string header = readAt(file, 0, 30);
    Sides sides;
    if (header.starts_with("RIFF") && header.substr(8, 4) == "WEBP")
        sides = webpSides(header);
    else if (header.starts_with("\x89PNG"))
        sides = {bigEndian(header.substr(16, 4)), bigEndian(header.substr(20, 4))};
    else if (header.starts_with("\xff\xd8"))
        sides = jpegSides(file);
    if (sides.width == 0 || sides.height == 0 || sides.width > kLargestSide || sides.height > kLargestSide)
        return std::nullopt;
    return Size{static_cast<float>(sides.width), static_cast<float>(sides.height)};
}

std::optional<Image> readImage(const std::string& path) {
    if (!readImageSize(path))
        return std::nullopt;
    const Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    Image image{surface->w, surface->h, {pixels, pixels + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
    for (std::uint32_t& pixel : image.pixels)
        pixel = premultiplied(pixel);
    return image;
}

bool writePng(const Image& image, const std::string& path) {
    auto* pixels = const_cast<std::uint32_t*>(image.pixels.data()); // only read
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
