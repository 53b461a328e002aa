// The window, its events and its renderer through SDL.
#include "engine/backends/SdlPainter.h"
#include "engine/graphics/Display.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = DisplayEvent::Kind;

// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDesktop = 0.9f;

// Owns the window, the renderer and one reference to SDL's video subsystem. Drawing goes through
// the painter, and events come back translated into the program's own kinds.
class SdlDisplay final : public Display {
public:
    SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, Size designSize)
        : window_(window), renderer_(renderer), painter_(renderer), designSize_(designSize) {}
    // A copy would destroy the same window and renderer a second time.
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override {
        // Textures belong to the renderer and must go before it does. The painter itself is
        // destroyed only after this body, when its textures could no longer be freed.
        painter_.forgetTextures();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void show(const DrawList& list) override {
        painter_.paint(list, frameSize());
        SDL_RenderPresent(renderer_);
        // Comes after presenting, since the painter may use the end of a frame to upload a picture
        // ahead, which then does not delay this one.
        painter_.endFrame();
    }

    // Paints at the size of the list's canvas, whatever the window's size, and presents nothing.
    // It still counts as a frame, so that the painter's textures age as usual.
    Image capture(const DrawList& list) override {
        Image image = painter_.paintToImage(list);
        painter_.endFrame();
        return image;
    }

    std::optional<DisplayEvent> nextEvent(double waitSeconds) override {
        // Rounded up, so that 0.0004 s waits 1 ms instead of returning at once and keeping the
        // caller spinning. A negative wait becomes 0, because SDL takes -1 as waiting for ever.
        const int milliseconds = static_cast<int>(std::ceil(std::max(waitSeconds, 0.0) * 1000));
        SDL_Event event;
        // Only the first call waits. Events without a translation are skipped by polling, so an
        // empty result may come before the wait is over.
        for (int got = SDL_WaitEventTimeout(&event, milliseconds); got != 0; got = SDL_PollEvent(&event))
            if (const auto translated = translate(event))
                return translated;
        return std::nullopt;
    }

    // In pixels of the renderer's output, which on a high-density screen outnumber the window's
    // own units.
    Size frameSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

private:
    static DisplayEvent plain(Kind kind) { return {kind, {}, {}}; }

    DisplayEvent touch(Kind kind, int x, int y) const {
        int width = 1;
        int height = 1;
        // Mouse positions come in window units, so they are divided by the window's size and not
        // by frameSize(). In a 400 by 800 window, a click at (100, 200) lies 0.25 across and 0.75
        // up, as SDL counts y from the top and the design from the bottom.
        SDL_GetWindowSize(window_, &width, &height);
        const auto share = [](int part, int whole) {
            return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
        };
        return {kind, designSize_.at(share(x, width), 1 - share(y, height)), {}};
    }

    std::optional<DisplayEvent> translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return plain(Kind::Closed);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                return touch(event.button.state == SDL_PRESSED ? Kind::TouchBegan : Kind::TouchEnded, event.button.x,
                             event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                return touch(Kind::TouchMoved, event.motion.x, event.motion.y);
            break;
        // On release, since a held key repeats its press.
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                return plain(Kind::BackKey);
            break;
        case SDL_WINDOWEVENT:
            return translate(event.window);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The textures or their contents are lost, so the painter must upload them again when
            // they are next drawn.
            painter_.forgetTextures();
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    std::optional<DisplayEvent> translate(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return DisplayEvent{Kind::Resized, {}, frameSize()};
        // The flag changes only when the event matches, so repeated events report once, and
        // Restored follows only a reported Minimised. Maximising a visible window reports nothing.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true))
            return plain(Kind::Minimised);
        // A window that was maximised before comes back as maximised, not as restored.
        const bool shown = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (shown && std::exchange(minimised_, false))
            return plain(Kind::Restored);
        return std::nullopt;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlPainter painter_;
    Size designSize_;
    bool minimised_ = false;
};

// Must run after video is initialised and before the window is created, which is when SDL reads
// these attributes.
void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

SDL_Window* createWindow(const DisplaySettings& settings) {
    float scale = 1;
    SDL_Rect desktop;
    // Shrinks the window to fit but never enlarges it. A 900 by 1800 design on a usable 1920 by
    // 1000 desktop gets min(1, 0.5, 1.92) = 0.5, hence 450 by 900. Offscreen, the design size is
    // kept.
    if (!settings.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::min({1.f, kShareOfDesktop * static_cast<float>(desktop.h) / settings.designSize.height,
                          kShareOfDesktop * static_cast<float>(desktop.w) / settings.designSize.width});
    const Uint32 flags = settings.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(settings.designSize.width * scale),
                            static_cast<int>(settings.designSize.height * scale), flags | SDL_WINDOW_OPENGL);
}

// SDL falls back to drawing nowhere when it finds no desktop; a player is better told.
bool fellBackToOffscreen(const DisplaySettings& settings) {
    // A driver named in the environment was chosen on purpose and is accepted. The current driver
    // is known only once video is initialised.
    return !settings.offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
           std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

} // namespace

// Returns null with the reason in error when a step fails, after undoing the steps before it.
std::unique_ptr<Display> openDisplay(const DisplaySettings& settings, std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Override priority makes this win over a driver named in the environment.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    requestSurface(settings.surface);
    SDL_Window* window = fellBackToOffscreen(settings) ? nullptr : createWindow(settings);
    // The software renderer will not do: it has no blend mode for premultiplied colours or for masks.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (renderer)
        return std::make_unique<SdlDisplay>(window, renderer, settings.designSize);
    // Read before the clean-up, whose SDL calls could replace the message.
    error = fellBackToOffscreen(settings) ? "no desktop was found" : SDL_GetError();
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

} // namespace engine
