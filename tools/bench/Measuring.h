// Stopwatch, medians and the memory gauge, and the named figures that they lead to.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using Figures = std::map<std::string, double>;

// How long each measurement runs, and in what order the tour shows its screens.
struct Effort {
    int rounds = 0;    // interleaved repeats within a process
    int frames = 0;    // in each of them
    int processes = 0; // for what can be measured only once in a process
    double hourSeconds = 0;
    std::uint32_t tourOrder = 0; // the usual order, or the seed of a shuffled one
};
inline constexpr std::uint32_t kUsualTourOrder = 0;

// On a clock that all processes share.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double millisecondsOf(Work&& work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

double median(std::vector<double> values);
// Name by name.
Figures medians(const std::vector<Figures>& samples);

// Of this process, in units of 2^20 bytes.
double residentMb();
double peakResidentMb();

// Throws std::runtime_error: a scene that is not what it should be must not yield a figure.
void expect(bool holds, const std::string& what);
