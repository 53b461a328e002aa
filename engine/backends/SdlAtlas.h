// Small pictures share a few large textures. The renderer joins consecutive quads of one texture into one draw call,
// and on a software rasteriser a change of texture costs more than drawing a small picture, so a screen of many little
// pictures draws much faster from shared textures than from one texture each.
#pragma once

#include "engine/graphics/Image.h"

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class SdlAtlas {
public:
    // Making a page takes 3 ms on a software rasteriser, fresh memory being what costs, so it fits in a frame.
    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 1024;
    static constexpr double kPageBytes = 4.0 * kPageWidth * kPageHeight;

    struct Page {
        // The top of what is taken, from left to right: each step reaches to where the next one starts.
        struct Step {
            int x = 0;
            int y = 0;
        };
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
        std::vector<Step> skyline{Step{}};
        int pictures = 0;
        std::uint64_t lastFrame = 0;
    };
    // Where a picture's pixels lie on a page.
    struct Place {
        Page* page = nullptr;
        SDL_Rect rect{};
    };

    explicit SdlAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Large pictures keep textures of their own: they would fill pages fast and gain little.
    static bool takes(const SDL_Rect& part);
    // Copies the part of the image to a page, with its edge pixels repeated around it, so that filtering at the edges
    // reads what it would read from a texture of its own. Nothing when no page could be made.
    std::optional<Place> add(const Image& image, const SDL_Rect& part);
    // One picture fewer on the page. A page that loses its last picture is kept, empty, for the next pictures, unless
    // one is kept already: screens that come and go would otherwise make and free a page each time.
    void release(Page& page);
    // Whether the picture would need a page to be made: none has room for it, and none stands empty.
    bool needsPage(const SDL_Rect& part) const;
    bool hasSpare() const { return spare_ != nullptr; }
    // Makes the empty page ahead of need.
    void makeSpare();
    void erase(const Page& page);
    // The least recently drawn page with pictures, if there is one.
    Page* oldest();
    // What the pages with pictures hold. The empty page is left out, or a budget would free it at once.
    double bytes() const;
    // The pages made and not freed, the empty one among them.
    std::size_t pageCount() const { return pages_.size(); }
    void clear();

private:
    // Where a framed picture of that size goes on the page, which then holds it.
    static std::optional<SDL_Point> room(Page& page, int width, int height);
    static std::optional<SDL_Point> lowestPlace(const std::vector<Page::Step>& skyline, int width, int height);
    static void settle(std::vector<Page::Step>& skyline, SDL_Point place, int width, int height);
    Page* newPage();

    SDL_Renderer* renderer_;
    std::list<Page> pages_;
    Page* spare_ = nullptr; // one of the pages, with no pictures
};

} // namespace engine
