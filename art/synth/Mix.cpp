/*
 * Each track is played on its own, brought to a common loudness and shifted by its level, then
 * added to the dry sum and, by its room share, to a second sum that feeds the reverberation. The
 * two are joined and rid of rumble before the end is either folded back into the loop or trimmed.
 * Only then is the final gain measured, since both treatments change the loudness and the peak.
 */
#include "Mix.h"

#include "Voice.h"

#include <stdexcept>

namespace synth {
namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr double kPeakLimit = -4;  // decibels; leaves room for effects on top of the music
constexpr double kInaudible = -48; // decibels below the peak
constexpr double kFadeOut = 0.03;
constexpr double kRoomTail = 1.5;
constexpr double kRoomDecay = 1.1; // seconds to fall by 60 decibels

// Grows the target with silence where the source is longer and never shortens it, so tracks of
// different lengths can be summed in any order.
void add(Signal& to, const Signal& from, double gain) {
    to.resize(std::max(to.size(), from.size()));
    for (std::size_t i = 0; i < from.size(); ++i)
        to[i] += static_cast<float>(from[i] * gain);
}

Signal highPassed(Signal signal, double hz) {
    Filter filter(hz, 0.7);
    for (auto& sample : signal)
        sample = static_cast<float>(filter.run(sample).high);
    return signal;
}

// The projection compares magnitudes, but max returns the sample with its sign, hence the outer
// abs. The signal must not be empty.
double peakOf(const Signal& signal) {
    return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
}

// The level of the loudest stretch, leaving out the lowest bass, which the ear hardly counts.
double loudnessOf(const Signal& signal) {
    const Signal heard = highPassed(signal, 70);
    const std::size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    // A running sum of squares: each step adds one sample and drops the one that leaves the
    // 6400-sample window. A shorter sound is still divided by the whole window, so a steady tone
    // of 0.1 s measures 3 decibels below one that fills it.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window)
            energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // The callers divide by the result, so silence must not get through as 0.
    if (most == 0)
        throw std::runtime_error("a track is silent");
    return std::sqrt(most / static_cast<double>(window));
}

// Damped echoes of unrelated lengths, smeared by all-pass stages.
Signal reverberation(Signal dry) {
    dry.resize(dry.size() + samplesIn(kRoomTail));
    Signal wet;
    for (const double delay : {0.0293, 0.0331, 0.0379, 0.0419, 0.0461, 0.0523}) {
        const std::size_t lag = samplesIn(delay);
        // A longer delay loses more on each pass, so the six echoes die away at the same rate. For
        // 0.0293 s the loss is 1.6 decibels, a factor of 0.83.
        const double feedback = fromDecibels(-60 * delay / kRoomDecay);
        Signal echo(dry.size());
        double damped = 0;
        for (std::size_t i = lag; i < dry.size(); ++i) {
            // A one-pole low-pass inside the feedback path, which makes high frequencies fade
            // sooner than low ones.
            damped += 0.6 * (dry[i - lag] + feedback * echo[i - lag] - damped);
            echo[i] = static_cast<float>(damped);
        }
        add(wet, echo, 0.25);
    }
    for (const double delay : {0.0113, 0.0047, 0.0017}) {
        const std::size_t lag = samplesIn(delay);
        // The stage needs its unchanged input a lag back as well as its own output, so the input
        // is copied before wet is overwritten.
        const Signal in = wet;
        for (std::size_t i = 0; i < in.size(); ++i)
            wet[i] = -0.6f * in[i] + (i >= lag ? in[i - lag] + 0.6f * wet[i - lag] : 0);
    }
    return wet;
}

// What rings on past the end is heard at the beginning, so the loop has no seam.
void wrapIntoLoop(Signal& signal, std::size_t length) {
    // With a length of 8, sample 10 is added to sample 2. A tail longer than the loop goes round
    // several times; a signal shorter than the loop is padded with silence by the resize.
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

void trimTail(Signal& signal) {
    // The loop below stops at the peak sample at the latest, as that is never under this floor, so
    // a signal with samples is not emptied.
    const double floor = peakOf(signal) * fromDecibels(kInaudible);
    while (std::abs(signal.back()) < floor)
        signal.pop_back();
    const std::size_t fade = std::min(samplesIn(kFadeOut), signal.size() / 2);
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

Signal mix(const Score& score) {
    Signal whole;
    Signal sentToRoom;
    for (const auto& track : score.tracks) {
        const Signal played = playTrack(track);
        // Dividing by the measured loudness first makes the levels comparable between instruments,
        // however loud their layers are.
        const double gain = fromDecibels(track.level) / loudnessOf(played);
        add(whole, played, gain);
        add(sentToRoom, played, gain * track.room);
    }
    add(whole, reverberation(sentToRoom), 1);
    whole = highPassed(whole, 30);

    if (score.loopLength > 0)
        wrapIntoLoop(whole, samplesIn(score.loopLength));
    else
        trimTail(whole);

    Signal out;
    // The smaller gain wins: the loudness is reached only if the peak stays within its limit. For
    // a target of -20 decibels (0.1), a measured 0.05 asks for a gain of 2, but a peak of 0.5
    // allows only 0.63 / 0.5 = 1.26.
    add(out, whole,
        std::min(fromDecibels(score.loudness) / loudnessOf(whole), fromDecibels(kPeakLimit) / peakOf(whole)));
    return out;
}

} // namespace synth
