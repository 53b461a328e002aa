/*
 * Draws a fixed load of half-transparent textures into an offscreen OpenGL window and waits until
 * the drawing is finished, so that a caller can time a whole frame. The constructor makes the
 * window, the renderer and both textures once, and frame() only reuses them.
 */
#include "tools/bench/Yardstick.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kLayers = 4;
constexpr int kSprites = 400;
constexpr int kSpriteColumns = 16;
constexpr int kSpriteSide = 48;

// Turns a null result into an exception that carries SDL's own error text. T can also be a
// function type, as for the pointer in awaitRasteriser().
template <class T>
T* required(T* made) {
    if (!made)
        throw std::runtime_error(std::string("the yardstick cannot draw: ") + SDL_GetError());
    return made;
}

SDL_Texture* makeTranslucentTexture(SDL_Renderer* renderer, int width, int height) {
    constexpr Uint32 kHalfAlpha = 0x80000000;
    constexpr Uint32 kColourBits = 0xffffff;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Uint32 colour = 0;
    // Counting up gives neighbouring pixels different colours; the mask keeps the counter out of
    // the alpha byte.
    for (Uint32& pixel : pixels)
        pixel = kHalfAlpha | (++colour & kColourBits);
    SDL_Texture* texture =
        required(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL's default, and the cheapest. The game's display asks for filtering through a hint that would apply here too.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

} // namespace

Yardstick::Yardstick() {
    // Must come before the video subsystem starts, which is when SDL picks its driver. The
    // override priority beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_ = required(SDL_CreateWindow("yardstick", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL));
    renderer_ = required(SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED));
    layer_ = makeTranslucentTexture(renderer_, kWidth, kHeight);
    sprite_ = makeTranslucentTexture(renderer_, kSpriteSide, kSpriteSide);
}

Yardstick::~Yardstick() {
    // This frees the renderer's textures too, so layer_ and sprite_ need no calls of their own.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Yardstick::frame() {
    SDL_RenderClear(renderer_);
    for (int layer = 0; layer < kLayers; ++layer)
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    ++frames_;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        // Multiplies before dividing, or the column would round to 0. Sprite 17 is in column 1 and
        // row 1: x = 45 + frames_, y = 48. The remainder below keeps it inside the right edge.
        const int x = sprite % kSpriteColumns * kWidth / kSpriteColumns + frames_;
        const SDL_Rect place{x % (kWidth - kSpriteSide), sprite / kSpriteColumns * kSpriteSide, kSpriteSide,
                             kSpriteSide};
        SDL_RenderCopy(renderer_, sprite_, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
    awaitRasteriser();
}

void awaitRasteriser() {
    // SDL has no call of its own for this.
    required(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")))();
}
