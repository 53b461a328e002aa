// Mono sample buffers, and the filter that voices and the mix share.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 32000;
inline constexpr double kHighestFrequency = 0.45 * kSampleRate;

using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    Filter(double hz, double q) : damping_(1 / q) { tune(hz); }

    void tune(double hz) { gain_ = std::tan(std::numbers::pi * std::min(hz, kHighestFrequency) / kSampleRate); }

    Outputs run(double in) {
        const double high = (in - (damping_ + gain_) * bandState_ - lowState_) / (1 + gain_ * (damping_ + gain_));
        const double band = gain_ * high + bandState_;
        const double low = gain_ * band + lowState_;
        bandState_ = band + gain_ * high;
        lowState_ = low + gain_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double gain_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace synth
