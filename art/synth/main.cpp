// gravensole-synth INSTRUMENTS SCORE OUT.wav: plays one score into a 16-bit mono WAV file.
#include "Mix.h"

#include <fstream>
#include <iostream>

namespace {

constexpr int kBytesPerSample = 2;
// A sample of 1 is the largest that fits in 16 bits. The peak limit in mix() keeps samples to
// about 0.63.
constexpr int kFullScale = 32767;

void writeWav(const std::filesystem::path& file, const synth::Signal& signal) {
    // Made absolute first, because a bare file name has no parent directory to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own order.
    const auto put = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>(value >> (8 * i)));
    };
    const long dataSize = std::ssize(signal) * kBytesPerSample;
    out << "RIFF";
    // The size counts what follows the first 8 bytes of the 44-byte header.
    put(36 + dataSize, 4);
    out << "WAVEfmt ";
    put(16, 4); // size of this chunk
    put(1, 2);  // PCM
    put(1, 2);  // channels
    put(synth::kSampleRate, 4);
    put(long{synth::kSampleRate} * kBytesPerSample, 4);
    put(kBytesPerSample, 2);
    put(8L * kBytesPerSample, 2);
    out << "data";
    put(dataSize, 4);
    for (const float sample : signal)
        put(std::lround(sample * kFullScale), kBytesPerSample);
    // A stream that failed stays failed, so this one check also covers the opening and the earlier
    // writes.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: gravensole-synth INSTRUMENTS SCORE OUT.wav\n";
        return 2;
    }
    try {
        // The score is mixed before the file is opened, so a mistake in it leaves an existing file
        // untouched.
        writeWav(argv[3], synth::mix(synth::readScore(argv[2], synth::readInstruments(argv[1]))));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
