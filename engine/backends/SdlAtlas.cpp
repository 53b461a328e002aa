#include "engine/backends/SdlAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSide = 640;
// The repeated edge around each picture.
constexpr int kFrame = 1;

// Whether a shelf of that height wastes little of its room on a picture of this one.
bool suits(int shelfHeight, int height) {
    constexpr int kSlackDivisor = 4;
    constexpr int kLeastSlack = 4;
    return shelfHeight >= height && shelfHeight <= height + std::max(kLeastSlack, height / kSlackDivisor);
}

std::vector<std::uint32_t> framed(const Image& image, const SDL_Rect& part) {
    const int width = part.w + 2 * kFrame;
    const int height = part.h + 2 * kFrame;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int fromY = part.y + std::clamp(y - kFrame, 0, part.h - 1);
        for (int x = 0; x < width; ++x) {
            const int fromX = part.x + std::clamp(x - kFrame, 0, part.w - 1);
            pixels[static_cast<std::size_t>(y) * width + x] = image.at(fromX, fromY);
        }
    }
    return pixels;
}

} // namespace

bool SdlAtlas::takes(const SDL_Rect& part) {
    return part.w <= kLargestSide && part.h <= kLargestSide;
}

std::optional<SdlAtlas::Place> SdlAtlas::add(const Image& image, const SDL_Rect& part) {
    const int width = part.w + 2 * kFrame;
    const int height = part.h + 2 * kFrame;
    Page* page = nullptr;
    std::optional<SDL_Point> corner;
    // The spare page stays spare while the others have room.
    for (auto candidate = pages_.begin(); candidate != pages_.end() && !corner; ++candidate) {
        page = &*candidate;
        if (page != spare_)
            corner = room(*page, width, height);
    }
    if (!corner) {
        page = newPage();
        if (!page)
            return std::nullopt;
        corner = room(*page, width, height);
    }
    const SDL_Rect framedRect{corner->x, corner->y, width, height};
    SDL_UpdateTexture(page->texture.get(), &framedRect, framed(image, part).data(), width * 4);
    ++page->pictures;
    return Place{page, {corner->x + kFrame, corner->y + kFrame, part.w, part.h}};
}

void SdlAtlas::release(Page& page) {
    if (--page.pictures > 0)
        return;
    if (spare_) {
        erase(page);
    } else {
        page.shelves.clear();
        spare_ = &page;
    }
}

void SdlAtlas::erase(const Page& page) {
    if (&page == spare_)
        spare_ = nullptr;
    pages_.remove_if([&](const Page& held) { return &held == &page; });
}

double SdlAtlas::bytes() const {
    return kPageBytes * static_cast<double>(pages_.size() - (spare_ ? 1 : 0));
}

SdlAtlas::Page* SdlAtlas::oldest() {
    Page* found = nullptr;
    for (Page& page : pages_)
        if (&page != spare_ && (!found || page.lastFrame < found->lastFrame))
            found = &page;
    return found;
}

void SdlAtlas::clear() {
    spare_ = nullptr;
    pages_.clear();
}

// The first shelf that suits the picture and has room left on it, or a new shelf below the others.
std::optional<SDL_Point> SdlAtlas::room(Page& page, int width, int height) {
    for (Page::Shelf& shelf : page.shelves) {
        if (suits(shelf.height, height) && shelf.usedWidth + width <= kPageWidth) {
            const SDL_Point corner{shelf.usedWidth, shelf.y};
            shelf.usedWidth += width;
            return corner;
        }
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + height > kPageHeight)
        return std::nullopt;
    page.shelves.push_back({top, height, width});
    return SDL_Point{0, top};
}

SdlAtlas::Page* SdlAtlas::newPage() {
    if (spare_)
        return std::exchange(spare_, nullptr);
    Page page;
    page.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight));
    if (!page.texture)
        return nullptr;
    return &pages_.emplace_back(std::move(page));
}

} // namespace engine
