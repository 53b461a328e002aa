// Draws a DrawList with an SDL renderer and keeps the uploaded textures. It spares the rasteriser what nobody would
// see: transparent borders, blending of opaque pictures, and whatever lies behind an opaque full-width picture.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <unordered_map>

namespace engine {

class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Stretches the list over the current render target, whose size in pixels is given.
    void paint(const DrawList& list, Size targetSize);
    Image paintToImage(const DrawList& list);
    // Frees the textures of objects that are gone, and the least recently drawn ones beyond the memory budget.
    void endFrame();
    void forgetTextures() { uploads_.clear(); }

private:
    using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    struct Upload {
        Weak<Texture> owner;
        SdlTexture texture{nullptr, SDL_DestroyTexture};
        Rect inked; // the pixels that are not fully transparent; only these are uploaded
        bool opaque = false;
        std::uint64_t lastFrame = 0;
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
    void uploadImage(const Image& image, Upload& upload);
    SdlTexture paintToTexture(const DrawList& list, Uint8 backgroundAlpha);
    void paintOver(const DrawList& list, Size targetSize, Uint8 backgroundAlpha);
    void drawPiece(const Piece& piece, const Transform& toPixels);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
