// Instruments and scores, as read from the files of art/sounds (whose README describes the notation).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One oscillator with its envelope and filter. Times are seconds; a decay is the time to fall to 1/e, 0 for never.
struct Layer {
    Wave wave = Wave::Sine;
    double level = 1;
    double ratio = 1; // of the note's frequency
    double hz = 0;    // a fixed frequency in place of the note's
    double attack = 0.002;
    double decay = 0;
    double sustain = 0;
    double release = 0; // 0 lets a struck sound ring out, whatever the note's length
    double bend = 0;    // semitones away from the note at its start
    double bendTime = 0.05;
    double vibrato = 0; // semitones
    double tremolo = 0; // hertz
    double fm = 0;      // modulation index
    double fmRatio = 1;
    double fmDecay = 0;
    double low = 0; // the filter's frequency, under the name of its kind
    double band = 0;
    double high = 0;
    double sweep = 0; // octaves away from that frequency at the note's start
    double sweepTime = 0.1;
    double q = 0.7;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0; // seconds
    double length = 0;
    double hz = 0;
    double velocity = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double level = 0; // decibels against the other tracks
    double room = 0;  // share sent to the reverberation
};

struct Score {
    std::vector<Track> tracks;
    double loudness = -20; // decibels of the loudest stretch
    double loopLength = 0; // seconds; 0 for a sound that plays once
};

// Both throw std::runtime_error, naming the file and line of a mistake.
std::map<std::string, Instrument> readInstruments(const std::filesystem::path& file);
Score readScore(const std::filesystem::path& file, const std::map<std::string, Instrument>& instruments);

} // namespace synth
