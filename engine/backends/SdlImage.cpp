// Picture files: WebP through libwebp, the others through SDL_image. Sizes come from the headers, so that laying out a
// screen decodes nothing.
#include "engine/graphics/Image.h"

#include "engine/backends/SdlPixels.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <climits>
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

// A field of a picture file's first bytes: where it begins and how many bytes it has.
struct Field {
    std::size_t offset;
    std::size_t size;
};

constexpr std::size_t kHeaderSize = 30;
constexpr Field kRiffForm{8, 4};
constexpr Field kPngWidth{16, 4}, kPngHeight{20, 4};
constexpr Field kWebpChunk{12, 4};
// Each side less one.
constexpr Field kExtendedWebpWidth{24, 3}, kExtendedWebpHeight{27, 3};
// Both sides less one, in 14 bits each.
constexpr Field kLosslessWebpSides{21, 4};
// 14 bits of each side, and 2 of scaling above them.
constexpr Field kLossyWebpWidth{26, 2}, kLossyWebpHeight{28, 2};
constexpr std::uint32_t k14Bits = 0x3fff;
constexpr int kBitsPerSide = 14;
// A JPEG segment: its marker, its length without the marker, and in a frame header the precision, then the sides.
constexpr std::size_t kJpegFirstSegment = 2;
constexpr std::size_t kJpegSegmentHeader = 9;
constexpr Field kJpegMarker{0, 2}, kJpegLength{2, 2}, kJpegHeight{5, 2}, kJpegWidth{7, 2};
constexpr std::uint32_t kJpegMarkerByte = 0xff;
constexpr std::uint32_t kJpegFirstFrameHeader = 0xffc0, kJpegLastFrameHeader = 0xffc2;

std::string_view at(std::string_view bytes, Field field) {
    return bytes.substr(field.offset, field.size);
}

Sides webpSides(std::string_view header) {
    const std::string_view chunk = at(header, kWebpChunk);
    if (chunk == "VP8X")
        return {littleEndian(at(header, kExtendedWebpWidth)) + 1, littleEndian(at(header, kExtendedWebpHeight)) + 1};
    if (chunk == "VP8L") {
        const std::uint32_t bits = littleEndian(at(header, kLosslessWebpSides));
        return {(bits & k14Bits) + 1, (bits >> kBitsPerSide & k14Bits) + 1};
    }
    return {littleEndian(at(header, kLossyWebpWidth)) & k14Bits, littleEndian(at(header, kLossyWebpHeight)) & k14Bits};
}

Sides jpegSides(std::ifstream& file) {
    for (std::size_t offset = kJpegFirstSegment;;) {
        const std::string segment = readAt(file, offset, kJpegSegmentHeader);
        const std::uint32_t marker = bigEndian(at(segment, kJpegMarker));
        if (marker >> CHAR_BIT != kJpegMarkerByte)
            return {};
        if (marker >= kJpegFirstFrameHeader && marker <= kJpegLastFrameHeader)
            return {bigEndian(at(segment, kJpegWidth)), bigEndian(at(segment, kJpegHeight))};
        offset += kJpegMarker.size + bigEndian(at(segment, kJpegLength));
    }
}

} // namespace

std::optional<Size> readImageSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string header = readAt(file, 0, kHeaderSize);
    Sides sides;
    if (header.starts_with("RIFF") && at(header, kRiffForm) == "WEBP")
        sides = webpSides(header);
    else if (header.starts_with("\x89PNG"))
        sides = {bigEndian(at(header, kPngWidth)), bigEndian(at(header, kPngHeight))};
    else if (header.starts_with("\xff\xd8"))
        sides = jpegSides(file);
    if (sides.width == 0 || sides.height == 0 || sides.width > kLargestSide || sides.height > kLargestSide)
        return std::nullopt;
    return Size{static_cast<float>(sides.width), static_cast<float>(sides.height)};
}

namespace {

// libwebp keeps no state between calls, so this may run on any thread.
std::optional<Image> readWebp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK)
        return std::nullopt;
    Image image{features.width, features.height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(features.width) * features.height)};
    const int stride = features.width * 4;
    if (!WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                            image.pixels.size() * 4, stride))
        return std::nullopt;
    // Premultiplying leaves an opaque pixel as it was, and looking costs far less. The header's word on alpha is only a
    // hint, which the pixels need not keep: it may spare the looking, never the premultiplying.
    if (features.has_alpha || !isOpaque(image.pixels))
        premultiply(image.pixels);
    return image;
}

bool isWebp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string header = readAt(file, 0, kWebpChunk.offset);
    return header.starts_with("RIFF") && at(header, kRiffForm) == "WEBP";
}

} // namespace

std::optional<Image> readWebpImage(const std::string& path) {
    // From the header, so that another kind of file is left out without being read whole.
    return isWebp(path) && readImageSize(path) ? readWebp(path) : std::nullopt;
}

std::optional<Image> readImage(const std::string& path) {
    if (!readImageSize(path))
        return std::nullopt;
    if (isWebp(path))
        return readWebp(path);
    const Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), kImageFormat, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    Image image{surface->w, surface->h, {pixels, pixels + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
    // Premultiplying leaves an opaque pixel as it was.
    if (!isOpaque(image.pixels))
        premultiply(image.pixels);
    return image;
}

bool writePng(const Image& image, const std::string& path) {
    auto* pixels = const_cast<std::uint32_t*>(image.pixels.data()); // only read
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4, kOpaqueImageFormat),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
