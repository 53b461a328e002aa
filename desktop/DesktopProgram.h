// The game with the desktop's window, sound and Java side around it, ready for host.launch().
#pragma once

#include "desktop/DataDirectory.h"
#include "desktop/DesktopJava.h"
#include "desktop/Options.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Host.h"
#include "shell/GameApplication.h"

// What a measurement sets differently from a player's run.
struct Surroundings {
    std::shared_ptr<engine::Clock> clock = std::make_shared<engine::SystemClock>();
    std::optional<std::uint32_t> seed;
    bool offscreen = false;
};

// One heap for every thread of the process. Pictures are decoded on other threads than the one that uploads and frees
// them; with a heap for each thread, what one freed stayed held by its heap while another grew, some 15 MB in all.
// Before any thread starts, the renderer's among them.
// The pixels of pictures and textures come from it too, and what they free stays with the process for the next: memory
// fresh from the system costs a fault every 4 KB, which made reading a picture of 720 x 1280 take 5 to 6 ms, not 1.
// When it has to grow all the same, it grows by a pad beyond the need, which a thread of its own faults in at once, so
// that the frames after find that memory ready.
struct SharedHeap {
    // What the heap grows by beyond what it is asked for, and has faulted in ahead: half a screen-sized picture.
    // Whatever lands in the pad is resident, touched by its owner or not: 4 MB added 5 to 15 MB to the peak and took
    // it to 250 MB in one order of play; 2 MB added 7 there.
    static constexpr std::size_t kWarmPadBytes = 2 << 20;

    SharedHeap();
};

class DesktopProgram {
    SharedHeap heap_;
    // First after it, so that a start that cannot work writes nothing and the saves stay claimed until the last is
    // written.
    std::string assets_;
    DataDirectory claimed_;

public:
    // Throws StartError.
    explicit DesktopProgram(const Options& options, const Surroundings& surroundings = {});

    GameApplication application;
    engine::Host host;
    const std::shared_ptr<DesktopJava> java;
};
