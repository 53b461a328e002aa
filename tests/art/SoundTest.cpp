/*
 * Measures the game's sound files and holds them to limits on length, peak, level and looping.
 * load() reads a file into a Recording, whose methods work out the figures from the raw samples.
 * Two tables steer the tests: kShortestMusic decides what counts as music, and kQuickRepeats which
 * effects must be short and soft. Adding a sound to either therefore changes the limits it has to
 * meet.
 */
#include "Classes/state/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kFullScale = 32767;
// The layout of a plain WAV header of 44 bytes, with the sample rate at byte 24; load() takes all
// that follows the header as 16-bit samples.
constexpr int kSampleRateOffset = 24;
constexpr int kHeaderSize = 44;

const std::map<Sound, double> kShortestMusic = {{Sound::MainThemeA, 30},
                                                {Sound::MainThemeB, 30},
                                                {Sound::MiniGameMusic, 15},
                                                {Sound::VeinMusic, 15},
                                                {Sound::GameOverMusic, 5}};

struct Recording {
    std::uint32_t rate = 1;
    std::vector<std::int16_t> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }

    double peak() const {
        int most = 0;
        for (const int sample : samples)
            most = std::max(most, std::abs(sample));
        return static_cast<double>(most) / kFullScale;
    }

    // In dB of full scale, the power of the loudest fifth of a second: what a listener hears as the level.
    double loudness() const {
        const std::size_t window = rate / 5;
        const std::size_t hop = window / 4;
        double loudest = 0;
        // Windows start a quarter of their length apart: at 44100 Hz, 8820 samples every 2205. A
        // recording shorter than a window still gets one, and its power is divided by the full
        // window, so a steady sound half that long measures 3 dB lower than one that fills it.
        for (std::size_t start = 0; start + window <= std::max(samples.size(), window); start += hop) {
            double power = 0;
            const std::size_t end = std::min(start + window, samples.size());
            for (std::size_t i = start; i < end; ++i)
                power += static_cast<double>(samples[i]) * samples[i];
            loudest = std::max(loudest, power / static_cast<double>(window));
        }
        // Steady samples at half of full scale give 10 * log10(0.25), about -6 dB.
        return 10 * std::log10(loudest / (static_cast<double>(kFullScale) * kFullScale));
    }
};

Recording load(Sound sound) {
    std::ifstream file(GRAVENSOLE_ASSETS "/" + soundFile(sound), std::ios::binary);
    Recording recording;
    file.seekg(kSampleRateOffset).read(reinterpret_cast<char*>(&recording.rate), sizeof recording.rate);
    file.seekg(kHeaderSize);
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        recording.samples.push_back(sample);
    return recording;
}

// How far the third sample lies from the line through the other two; a click is a sudden large kink.
int kink(int first, int second, int third) {
    // After 100 and 200 the line leads to 300: a third sample of 300 gives 0, and one of -500
    // gives 800.
    return std::abs(third - (2 * second - first));
}

TEST(Sounds, EachIsItsOwnAudibleAndFreeOfClipping) {
    std::set<std::vector<std::int16_t>> seen;
    for (int number = 1; number <= kSoundCount; ++number) {
        const auto sound = static_cast<Sound>(number);
        SCOPED_TRACE(soundFile(sound));
        const auto recording = load(sound);
        // Stops the test before front() and back() below, which must not be called on an empty
        // recording.
        ASSERT_GT(recording.seconds(), 0.05);
        EXPECT_GT(recording.peak(), 0.1);
        EXPECT_LT(recording.peak(), 0.7);
        EXPECT_TRUE(seen.insert(recording.samples).second);
        if (!kShortestMusic.contains(sound)) {
            EXPECT_LT(recording.seconds(), 3);
            EXPECT_EQ(recording.samples.front(), 0);
            EXPECT_EQ(recording.samples.back(), 0);
        }
    }
}

TEST(Sounds, MusicIsLongEnoughAndLoopsWithoutAClick) {
    constexpr std::size_t kLeadIn = 64;
    for (const auto& [sound, shortest] : kShortestMusic) {
        SCOPED_TRACE(soundFile(sound));
        const auto recording = load(sound);
        ASSERT_GE(recording.seconds(), shortest);
        const auto& samples = recording.samples;
        const std::size_t end = samples.size();
        // The sharpest kink in the last 64 samples sets the measure: if it is 300, the seam from
        // the last sample to the first may have one of 600. Starting at 1 leaves a silent ending a
        // little room.
        int usual = 1;
        for (std::size_t i = end - kLeadIn; i < end; ++i)
            usual = std::max(usual, kink(samples[i - 2], samples[i - 1], samples[i]));
        EXPECT_LE(kink(samples[end - 2], samples[end - 1], samples[0]), 2 * usual);
    }
}

constexpr Sound kQuickRepeats[] = {Sound::Click, Sound::Coin, Sound::LevelUp, Sound::TrainMiner, Sound::HammerMiss};

TEST(Sounds, WhatRepeatsQuicklyIsShortAndSoft) {
    for (const Sound sound : kQuickRepeats) {
        SCOPED_TRACE(soundFile(sound));
        const auto recording = load(sound);
        EXPECT_LT(recording.seconds(), 0.35);
        EXPECT_LT(recording.peak(), 0.35);
        EXPECT_LT(recording.loudness(), -26);
    }
}

// The music sits at one level, so that a change of scene changes no volume; no effect shouts over it or is lost.
TEST(Sounds, LevelsAreEven) {
    for (int number = 1; number <= kSoundCount; ++number) {
        const auto sound = static_cast<Sound>(number);
        SCOPED_TRACE(soundFile(sound));
        const double loudness = load(sound).loudness();
        if (kShortestMusic.contains(sound)) {
            EXPECT_NEAR(loudness, -22.5, 1.5);
        } else {
            EXPECT_LT(loudness, -15);
            // The drill starts again at every floor, under the floor's own sound.
            const bool soft = std::ranges::count(kQuickRepeats, sound) > 0 || sound == Sound::DrillStart;
            // With the limit above, effects lie between -26 and -15 dB, and the drill's start
            // between -36 and -15. The quick repeats, held under -26 by the test before, have -36
            // to -26.
            EXPECT_GT(loudness, soft ? -36 : -26);
        }
    }
}

} // namespace
