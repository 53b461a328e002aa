// The SDL names of engine::Image's pixel order, for picture files, textures and what is read back from the screen.
#pragma once

#include <SDL.h>

namespace engine {

// Bytes red, green, blue, alpha: what OpenGL takes as it stands, where any other order is converted on every upload,
// which made a 720 x 1280 picture's upload three to four times as long on the software rasteriser.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_ABGR8888;
// The same with the alpha byte left unread, for the screen's pictures, which are opaque.
constexpr Uint32 kOpaqueImageFormat = SDL_PIXELFORMAT_XBGR8888;

} // namespace engine
