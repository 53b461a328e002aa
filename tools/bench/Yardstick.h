// The bare drawing loop that the game's frames are compared with, in an offscreen window of its own.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class Yardstick {
public:
    // Throws std::runtime_error when nothing can be drawn.
    Yardstick();
    Yardstick(const Yardstick&) = delete;
    Yardstick& operator=(const Yardstick&) = delete;
    ~Yardstick();

    // Four blended full-screen layers and 400 small sprites, rasterised to the end.
    void frame();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* sprite_ = nullptr;
    int frames_ = 0;
};

// Waits until the frame that was shown last, by the game or the yardstick, has been rasterised: showing only queues it.
void awaitRasteriser();
