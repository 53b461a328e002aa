// Draws a DrawList with an SDL renderer and keeps the uploaded textures. It spares the rasteriser what nobody would
// see: transparent borders, blending of opaque pictures, and whatever lies behind an opaque full-width picture; and it
// puts small pictures together on shared textures.
#pragma once

#include "engine/backends/SdlAtlas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <unordered_map>

namespace engine {

class SdlPainter {
public:
    // The screen's size in pictures' pixels.
    SdlPainter(SDL_Renderer* renderer, Size screen);

    // Stretches the list over the current render target, whose size in pixels is given.
    void paint(const DrawList& list, Size targetSize);
    Image paintToImage(const DrawList& list);
    // Frees the textures of objects that are gone, and the least recently drawn ones beyond the memory budget.
    void endFrame();
    void forgetTextures();

private:
    using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    // A picture's hold on its page of the atlas.
    class OnPage {
    public:
        OnPage() = default;
        OnPage(SdlAtlas& atlas, SdlAtlas::Page& page) : atlas_(&atlas), page_(&page) {}
        OnPage(OnPage&& other) noexcept { *this = std::move(other); }
        OnPage& operator=(OnPage&& other) noexcept;
        OnPage(const OnPage&) = delete;
        OnPage& operator=(const OnPage&) = delete;
        ~OnPage();

        SdlAtlas::Page* page() const { return page_; }

    private:
        SdlAtlas* atlas_ = nullptr;
        SdlAtlas::Page* page_ = nullptr;
    };

    struct Upload {
        Weak<Texture> owner;
        SdlTexture texture{nullptr, SDL_DestroyTexture}; // of its own, or none when it is on a page
        OnPage onPage;
        Rect inked;          // the pixels that are not fully transparent; only these are uploaded
        SDL_Rect place{};    // where they lie in the texture that holds them
        Size heldSize{1, 1}; // that texture's size
        bool opaque = false;
        bool reusable = false; // a texture of its own that other pixels of its size may overwrite
        std::uint64_t lastFrame = 0;

        SDL_Texture* held() const;
        SDL_FPoint coordinates(Vec2 texel) const;
        double bytes() const;
    };
    // A quad that will be drawn, trimmed.
    struct Piece {
        const Quad* quad = nullptr;
        const Upload* upload = nullptr;
        Rect source;
        Rect area;
        bool opaque = false;
        bool scissored = false;
    };

    std::vector<Piece> visiblePieces(const DrawList& list);
    const Upload& uploadOf(Texture& texture);
    // Texts change often and would leave pages full of holes, so they keep textures of their own.
    enum class Sharing { MayShare, OwnTexture };
    void uploadImage(const Image& image, const Coverage& coverage, Upload& upload, Sharing sharing);
    void keepWarm(const Texture& texture);
    SdlTexture staticTexture(int width, int height);
    SdlTexture newTexture(int width, int height);
    void makeAhead();
    void makeRoomForPage();
    SdlTexture paintToTexture(const DrawList& list, Uint8 backgroundAlpha);
    void paintOver(const DrawList& list, Size targetSize, Uint8 backgroundAlpha);
    void drawPiece(const Piece& piece, const Transform& toPixels);

    double bytesHeld() const;
    // Drawn neither in this frame nor in the last.
    bool unusedLately(std::uint64_t lastFrame) const { return lastFrame + 1 < frame_; }
    bool evictOldest();
    void evictPage(const SdlAtlas::Page& page);

    SDL_Renderer* renderer_;
    // Before the uploads, which hold on to its pages.
    SdlAtlas atlas_;
    std::unordered_map<const Texture*, Upload> uploads_;
    SDL_Point screen_;                                    // x across, y up
    SdlTexture spareScreen_{nullptr, SDL_DestroyTexture}; // made ahead for the next popup's frame
    bool uploadedThisFrame_ = false;
    std::uint64_t frame_ = 0;
};

} // namespace engine
