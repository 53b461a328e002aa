// The measurements. Each runs in a fresh process, on saves of its own in an empty directory that it is given.
#pragma once

#include "tools/bench/Measuring.h"

// The busiest main screen against the yardstick: yardstick_ms, frame_ms, frame_ratio and logic_ms.
Figures measureBusyScreen(const std::string& directory, const Effort& effort);
// Scrolling deep down against scrolling near the surface: depth_ratio.
Figures measureDepth(const std::string& directory, const Effort& effort);

// These three expect the saves of a deep game in the directory, as writing them would warm the process up.

// first_frame_at: the moment, by nowMs(), at which the logo has been rasterised.
Figures measureLaunch(const std::string& directory, const Effort& effort);
// Opens every screen for the first time: peak_mb, and each step's slowest update, slowest drawing and first frame.
Figures measureTour(const std::string& directory, const Effort& effort);
inline constexpr std::string_view kUpdatePrefix = "update:";
inline constexpr std::string_view kDrawingPrefix = "drawing:";
inline constexpr std::string_view kFirstFramePrefix = "first:";
// Eight hours of play after a first one: growth_mb.
Figures measureGrowth(const std::string& directory, const Effort& effort);
