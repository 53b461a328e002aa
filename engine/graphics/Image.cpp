#include "engine/graphics/Image.h"

#include <algorithm>

namespace engine {

Coverage coverageOf(const Image& image) {
    constexpr std::uint32_t kOpaqueAlpha = 0xff;
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    bool opaque = true;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            opaque = opaque && pixel >> 24 == kOpaqueAlpha;
            if (pixel == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {.opaque = false};
    const int x = std::max(left - 1, 0);
    const int y = std::max(top - 1, 0);
    return {x, y, std::min(right + 2, image.width) - x, std::min(bottom + 2, image.height) - y, opaque};
}

} // namespace engine
