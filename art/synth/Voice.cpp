/*
 * Each note is played once for every layer of the track's instrument, and the results are summed
 * into one buffer that grows as needed. For each sample playLayer works out the pitch, the
 * modulated waveform, the filter and the envelope from the time since the note began. The
 * exponential fall() shapes the envelope, the pitch bend, the modulation and the filter sweep
 * alike.
 */
#include "Voice.h"

#include <random>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After eight time constants e^-8 is left, about 69 decibels down, so the cut at the end goes
// unheard.
constexpr double kDecaysToSilence = 8;
constexpr double kVibratoRate = 5.5;
constexpr double kVibratoOnset = 0.25;

// From 1 towards 0.
double fall(double time, double decay) {
    // A decay of 0 means no fall at all, which also spares the division.
    return decay > 0 ? std::exp(-time / decay) : 1;
}

// Rounds off a waveform's jump at phase 0, which would otherwise alias.
double jumpCorrection(double phase, double step) {
    // The step is the part of a cycle that one sample covers, so only the samples right beside the
    // jump are changed. The frequency limit keeps it at 0.45 or less, so the two ranges cannot
    // overlap.
    if (phase < step)
        return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    return 2 * phase - 1 - jumpCorrection(phase, step);
}

double oscillate(Wave wave, double cycles, double step, std::minstd_rand& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTurn * cycles);
    case Wave::Triangle:
        // The arcsine folds the sine into straight lines between plus and minus a quarter turn;
        // the factor scales them to 1.
        return std::asin(std::sin(kTurn * cycles)) * 4 / kTurn;
    case Wave::Saw:
        return saw(cycles, step);
    case Wave::Square:
        // The ramps of two saws half a cycle apart cancel and leave two flat levels: -0.5 - 0.5 =
        // -1 at a quarter cycle, 1 at three quarters. Both edges get their correction from saw().
        return saw(cycles, step) - saw(cycles + 0.5, step);
    case Wave::Noise:
        return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

double amplitudeAt(const Layer& layer, const Note& note, double time) {
    double amplitude = std::min(1.0, time / layer.attack);
    amplitude *= layer.sustain + (1 - layer.sustain) * fall(std::max(0.0, time - layer.attack), layer.decay);
    // The release starts at the note's end. With a release of 0 the factor stays 1.
    amplitude *= fall(std::max(0.0, time - note.length), layer.release);
    if (layer.tremolo > 0)
        amplitude *= 0.6 + 0.4 * std::cos(kTurn * layer.tremolo * time);
    return amplitude * layer.level * note.velocity;
}

double frequencyAt(const Layer& layer, const Note& note, double time) {
    // The vibrato sets in gradually, so the attack keeps a steady pitch.
    const double vibrato = layer.vibrato * (1 - fall(time, kVibratoOnset)) * std::sin(kTurn * kVibratoRate * time);
    const double semitones = layer.bend * fall(time, layer.bendTime) + vibrato;
    return (layer.hz > 0 ? layer.hz : note.hz * layer.ratio) * std::exp2(semitones / 12);
}

void playLayer(const Layer& layer, const Note& note, std::minstd_rand& noise, Signal& out) {
    const std::size_t first = samplesIn(note.start);
    // A note of 0.5 seconds with a release of 0.1 lasts 1.3 seconds. Without a release, the note's
    // own length plays no part.
    const std::size_t count = samplesIn(layer.release > 0 ? note.length + kDecaysToSilence * layer.release
                                                          : layer.attack + kDecaysToSilence * layer.decay);
    out.resize(std::max(out.size(), first + count));

    const double cutoff = std::max({layer.low, layer.band, layer.high});
    Filter filter(cutoff, layer.q);
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double hz = frequencyAt(layer, note, time);
        if (hz > kHighestFrequency) // the upper partials of a high note
            continue;
        const double modulation = layer.fm * fall(time, layer.fmDecay) * std::sin(kTurn * cycles * layer.fmRatio);
        double sample = oscillate(layer.wave, cycles + modulation / kTurn, hz / kSampleRate, noise);
        // The phase is added up sample by sample: computing it from time and frequency would make
        // it jump whenever bend or vibrato changes the pitch.
        cycles += hz / kSampleRate;
        if (cutoff > 0) {
            // A sweep of 2 on a 500 hertz filter starts at 2000 hertz and settles towards 500.
            filter.tune(cutoff * std::exp2(layer.sweep * fall(time, layer.sweepTime)));
            const auto filtered = filter.run(sample);
            sample = layer.low > 0 ? filtered.low : layer.band > 0 ? filtered.band : filtered.high;
        }
        out[first + i] += static_cast<float>(sample * amplitudeAt(layer, note, time));
    }
}

} // namespace

Signal playTrack(const Track& track) {
    std::minstd_rand noise; // unseeded, so that every bake gives the same bytes
    Signal out;
    // One generator runs on through the notes, so repeated noise hits differ from one another.
    for (const auto& note : track.notes)
        for (const auto& layer : track.instrument)
            playLayer(layer, note, noise, out);
    return out;
}

} // namespace synth
