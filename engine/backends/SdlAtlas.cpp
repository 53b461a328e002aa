/*
 * Packs small pictures into shared page textures. Each page carries a skyline, the outline of its
 * taken area; add() looks for the lowest spot along it, raises it there and uploads the picture
 * with its border. Space comes back only when release() has counted a page down to no pictures,
 * which resets the whole skyline. Pages live in a list, so the Page pointers handed out in a Place
 * hold until that page is removed or the atlas is cleared.
 */
#include "engine/backends/SdlAtlas.h"

#include "engine/backends/SdlPixels.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSide = 640;
// The repeated edge around each picture.
constexpr int kFrame = 1;

// A part 4 wide becomes 6 wide, reading columns 0, 0, 1, 2, 3, 3. The part must measure at least
// one pixel each way, as std::clamp needs a valid range.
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

// The part must be one that takes() accepts, which is not checked here. At most 640 + 2 = 642
// pixels a side, it is sure to fit an empty page, so the second call of room() finds a corner.
std::optional<SdlAtlas::Place> SdlAtlas::add(const Image& image, const SDL_Rect& part) {
    const int width = part.w + 2 * kFrame;
    const int height = part.h + 2 * kFrame;
    Page* page = nullptr;
    std::optional<SDL_Point> corner;
    for (auto candidate = pages_.begin(); candidate != pages_.end() && !corner; ++candidate) {
        page = &*candidate;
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
    if (--page.pictures == 0)
        page.skyline = {Page::Step{}};
}

void SdlAtlas::remove(const Page& page) {
    pages_.remove_if([&](const Page& held) { return &held == &page; });
}

// Among equals the page made first wins. A new page starts with lastFrame 0, so it counts as
// oldest until that is set.
SdlAtlas::Page* SdlAtlas::oldest() {
    Page* found = nullptr;
    for (Page& page : pages_)
        if (!found || page.lastFrame < found->lastFrame)
            found = &page;
    return found;
}

bool SdlAtlas::hasRoom(const SDL_Rect& part) const {
    return std::ranges::any_of(pages_, [&](const Page& page) {
        return lowestPlace(page.skyline, part.w + 2 * kFrame, part.h + 2 * kFrame).has_value();
    });
}

std::optional<SDL_Point> SdlAtlas::room(Page& page, int width, int height) {
    const std::optional<SDL_Point> place = lowestPlace(page.skyline, width, height);
    if (place)
        settle(page.skyline, *place, width, height);
    return place;
}

// The lowest place where the picture rests on what is taken, the leftmost of equals. Pictures come in no order, and
// letting each sink as low as it goes fills a page far better than rows of like heights would.
std::optional<SDL_Point> SdlAtlas::lowestPlace(const std::vector<Page::Step>& skyline, int width, int height) {
    std::optional<SDL_Point> best;
    // Only the starts of steps are tried as left edges. With steps {0,40}, {100,10}, {300,0} and a
    // width of 800, x = 0 rests at 40 and x = 100 at 10, while 300 + 800 passes the page's 1024,
    // so the place is {100,10}.
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + width <= kPageWidth; ++first) {
        int y = 0;
        for (std::size_t step = first; step < skyline.size() && skyline[step].x < skyline[first].x + width; ++step)
            y = std::max(y, skyline[step].y);
        if (y + height <= kPageHeight && (!best || y < best->y))
            best = SDL_Point{skyline[first].x, y};
    }
    return best;
}

// The steps under the picture give way to its top; the last of them keeps what reaches out beyond it.
void SdlAtlas::settle(std::vector<Page::Step>& skyline, SDL_Point place, int width, int height) {
    const int right = place.x + width;
    // The place must come from lowestPlace(), whose x is always the start of a step.
    auto under = std::ranges::find(skyline, place.x, &Page::Step::x);
    auto beyond = under;
    int lastY = 0;
    for (; beyond != skyline.end() && beyond->x < right; ++beyond)
        lastY = beyond->y;
    // Placing 250 by 30 at {100,10} on {0,40}, {100,10}, {300,0} gives {100,40} and, as 350 falls
    // inside the last step, {350,0}. The first two steps then merge, leaving {0,40}, {350,0}. The
    // gap beneath the picture is lost until the page empties.
    const bool reachesOut = right < kPageWidth && (beyond == skyline.end() || beyond->x > right);
    under = skyline.insert(skyline.erase(under, beyond), {place.x, place.y + height});
    if (reachesOut)
        skyline.insert(under + 1, {right, lastY});
    // Steps of one height are one step.
    const auto sameHeight = [](const Page::Step& left, const Page::Step& right) { return left.y == right.y; };
    skyline.erase(std::unique(skyline.begin(), skyline.end(), sameHeight), skyline.end());
}

SdlAtlas::Page* SdlAtlas::newPage() {
    Page page;
    page.texture.reset(SDL_CreateTexture(renderer_, kImageFormat, SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight));
    if (!page.texture)
        return nullptr;
    // Counts pages ever made; removing one does not lower it.
    ++pagesMade_;
    return &pages_.emplace_back(std::move(page));
}

} // namespace engine
