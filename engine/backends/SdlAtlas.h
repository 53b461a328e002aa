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
    // Copies the part of the image to the first page with room, or to a new page, with its edge pixels repeated around
    // it, so that filtering at the edges reads what it would read from a texture of its own. Nothing when no page could
    // be made.
    std::optional<Place> add(const Image& image, const SDL_Rect& part);
    // One picture fewer on the page. A page that loses its last picture stays, empty, for the next ones: only `remove`
    // lets a page go, so that whoever keeps the budget decides.
    void release(Page& page);
    // Whether a page has room for the picture, so that it needs no new one.
    bool hasRoom(const SDL_Rect& part) const;
    // Lets the page go; it must hold no pictures.
    void remove(const Page& page);
    // The least recently drawn page, if there is one.
    Page* oldest();
    // Every page counts, an empty one as much as a full one.
    double bytes() const { return kPageBytes * static_cast<double>(pages_.size()); }
    std::size_t pageCount() const { return pages_.size(); }
    std::size_t pagesMade() const { return pagesMade_; }
    void clear() { pages_.clear(); }

private:
    // Where a framed picture of that size goes on the page, which then holds it.
    static std::optional<SDL_Point> room(Page& page, int width, int height);
    static std::optional<SDL_Point> lowestPlace(const std::vector<Page::Step>& skyline, int width, int height);
    static void settle(std::vector<Page::Step>& skyline, SDL_Point place, int width, int height);
    Page* newPage();

    SDL_Renderer* renderer_;
    std::list<Page> pages_;
    std::size_t pagesMade_ = 0;
};

} // namespace engine
