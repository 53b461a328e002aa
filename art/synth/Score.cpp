/*
 * Text files are split into lines of words, which become either instruments made of layers or a
 * score made of timed notes. Both readers go through forEachLine, which adds the file and line to
 * whatever error a handler throws. ScoreReader carries the tempo, the phrases and the position in
 * the current track from line to line, so the order of lines matters: a phrase has to be written
 * before its use, and the tempo and swing before the notes they time. Notes leave here with starts
 * and lengths in seconds and pitches in hertz.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

using Words = std::span<const std::string>;

constexpr double kBeatsPerBar = 4;
constexpr double kSoftVelocity = 0.55;
constexpr double kConcertPitch = 440;

// Returns a reference into the map, so the map must outlive its use.
template <typename T>
const T& lookUp(const std::map<std::string, T>& known, const std::string& name) {
    const auto found = known.find(name);
    if (found == known.end())
        throw std::runtime_error("unknown name \"" + name + '"');
    return found->second;
}

// Blank lines and comments are not handed on but still count, so the line numbers in errors match
// the file.
void forEachLine(const std::filesystem::path& file, const std::function<void(Words)>& take) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream stream(line);
        std::vector<std::string> words;
        // Only a word that begins with '#' starts a comment, so the sharp in "F#3" is kept.
        for (std::string word; stream >> word && word.front() != '#';)
            words.push_back(word);
        try {
            if (!words.empty())
                take(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ':' + std::to_string(number) + ": " + error.what());
        }
    }
}

// The words must not be empty. The result refers to the caller's words and lasts only as long as
// they do.
const std::string& argument(Words words) {
    if (words.size() < 2)
        throw std::runtime_error('"' + words[0] + "\" needs a value");
    return words[1];
}

// Words of the form name=number.
void readSettings(Words words, const std::map<std::string, double*>& settings) {
    for (const auto& word : words) {
        // Without an equals sign the whole word serves as both name and number, so it fails in one
        // of the two conversions. Settings that are not mentioned keep the value they had.
        const auto equals = word.find('=');
        *lookUp(settings, word.substr(0, equals)) = std::stod(word.substr(equals + 1));
    }
}

// The first word picks the wave; the others override the defaults of Layer.
Layer readLayer(Words words) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};
    Layer layer;
    layer.wave = lookUp(kWaves, words[0]);
    readSettings(words.subspan(1), {{"level", &layer.level},
                                    {"ratio", &layer.ratio},
                                    {"hz", &layer.hz},
                                    {"attack", &layer.attack},
                                    {"decay", &layer.decay},
                                    {"sustain", &layer.sustain},
                                    {"release", &layer.release},
                                    {"bend", &layer.bend},
                                    {"bend-time", &layer.bendTime},
                                    {"vibrato", &layer.vibrato},
                                    {"tremolo", &layer.tremolo},
                                    {"fm", &layer.fm},
                                    {"fm-ratio", &layer.fmRatio},
                                    {"fm-decay", &layer.fmDecay},
                                    {"low", &layer.low},
                                    {"band", &layer.band},
                                    {"high", &layer.high},
                                    {"sweep", &layer.sweep},
                                    {"sweep-time", &layer.sweepTime},
                                    {"q", &layer.q}});
    // Without a release the note's length is ignored and the decay alone ends the sound. So "sine
    // decay=0.3" passes, while adding sustain=0.5 is refused, because the layer would stop
    // abruptly at half its level.
    if (layer.release == 0 && (layer.decay == 0 || layer.sustain > 0))
        throw std::runtime_error("a layer that does not die away needs a release");
    return layer;
}

// The pitch "x" is for sounds struck without a note: a layer with its own hz ignores the frequency
// given here.
double frequencyOf(const std::string& pitch) {
    if (pitch == "x")
        return kConcertPitch;
    // A letter, an optional sharp or flat, and an octave: "C4", "F#3", "Bb2".
    const bool withAccidental = pitch.size() == 3;
    // A letter's position is its distance from C in semitones: D is at 2, E at 4, F at 5, B at 11.
    // The blanks hold the places of the notes between, which is why a blank as the first character
    // has to be refused on its own.
    const std::string_view letters = "C D EF G A B";
    const std::size_t letter = pitch.empty() || pitch[0] == ' ' ? letters.npos : letters.find(pitch[0]);
    const char accidentalSign = withAccidental ? pitch[1] : ' ';
    const char octave = pitch.empty() ? ' ' : pitch.back();
    if ((pitch.size() != 2 && !withAccidental) || letter == letters.npos || octave < '0' || octave > '8' ||
        (withAccidental && accidentalSign != '#' && accidentalSign != 'b'))
        throw std::runtime_error('"' + pitch + "\" is no note");
    const int accidental = (accidentalSign == '#') - (accidentalSign == 'b');
    // A stands at 9, so A4 comes to 0. "C4" gives -9, or 261.6 hertz; "Bb2" gives -24 + 11 - 1 - 9
    // = -23, or 116.5 hertz.
    const int aboveA4 = (octave - '0' - 4) * 12 + static_cast<int>(letter) + accidental - 9;
    return kConcertPitch * std::exp2(aboveA4 / 12.0);
}

// Takes the lines of one score in order through readLine(), then gives the result through
// finish(), which also checks the last track. The instruments are held by reference and must
// outlive the reader.
class ScoreReader {
public:
    explicit ScoreReader(const std::map<std::string, Instrument>& instruments) : instruments_(instruments) {}

    // A line that begins with no known keyword is taken as notes, so a misspelt keyword is
    // reported as a missing track or a bad note.
    void readLine(Words words) {
        if (words[0] == "sound")
            readSettings(
                words.subspan(1),
                {{"tempo", &tempo_}, {"swing", &swing_}, {"loop", &loopBars_}, {"loudness", &score_.loudness}});
        else if (words[0] == "phrase")
            extendPhrase(words);
        else if (words[0] == "track")
            beginTrack(words);
        else
            play(words);
    }

    // No further track follows to check the last one, so that happens here. Eight bars at tempo
    // 120 make a loop of 8 * 4 * 60 / 120 = 16 seconds; without a loop setting the length stays 0
    // and the sound plays once.
    Score finish() {
        if (score_.tracks.empty())
            throw std::runtime_error("the score has no track");
        endTrack();
        score_.loopLength = loopBars_ * kBeatsPerBar * 60 / tempo_;
        return score_;
    }

private:
    // Phrases are written out here, so none can contain itself.
    void extendPhrase(Words words) {
        const auto& name = argument(words);
        // Expanded before the name is entered, so the first line of a phrase cannot refer to
        // itself. A second line under the same name adds to the phrase, and may repeat what it
        // holds so far.
        const auto steps = expand(words.subspan(2));
        phrases_[name].insert(phrases_[name].end(), steps.begin(), steps.end());
    }

    std::vector<std::string> expand(Words words) const {
        std::vector<std::string> steps;
        for (const auto& word : words) {
            if (word.front() != '@') {
                steps.push_back(word);
                continue;
            }
            // "@riff*3" gives the steps of riff three times and "@riff" gives them once.
            const auto star = word.find('*');
            const auto& phrase = lookUp(phrases_, word.substr(0, star).substr(1));
            for (int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times)
                steps.insert(steps.end(), phrase.begin(), phrase.end());
        }
        return steps;
    }

    void beginTrack(Words words) {
        // The finished track must be checked before the reset below, while its steps per beat and
        // its step count are still in place.
        endTrack();
        auto& track = score_.tracks.emplace_back();
        track.instrument = lookUp(instruments_, argument(words));
        // Back to the defaults, so that one track's settings do not carry over to the next.
        stepsPerBeat_ = 2;
        octave_ = 0;
        step_ = 0;
        firstHeld_ = 0;
        readSettings(words.subspan(2),
                     {{"level", &track.level}, {"room", &track.room}, {"steps", &stepsPerBeat_}, {"octave", &octave_}});
    }

    // In a looped score each track has to fill the loop exactly: 8 bars at 2 steps per beat need
    // 64 steps. Without a loop the tracks may differ in length.
    void endTrack() const {
        if (!score_.tracks.empty() && loopBars_ > 0 && step_ != loopBars_ * stepsPerBar())
            throw std::runtime_error("track " + std::to_string(score_.tracks.size()) + " is not as long as the loop");
    }

    void play(Words words) {
        if (score_.tracks.empty())
            throw std::runtime_error("notes need a track");
        // Phrases are expanded first, so bar lines inside them are checked too. A bar line takes
        // no step; it only asserts that the count so far is a whole number of bars.
        for (const auto& word : expand(words)) {
            if (word != "|")
                playStep(word);
            else if (std::fmod(step_, stepsPerBar()) != 0)
                throw std::runtime_error("a bar line falls inside a bar");
        }
    }

    void playStep(std::string word) {
        auto& notes = score_.tracks.back().notes;
        // A new chord or a rest lets go of the notes before it; "-" leaves firstHeld_ alone, so
        // those notes go on growing below.
        if (word != "-")
            firstHeld_ = notes.size();
        if (word != "-" && word != ".") {
            // A question mark at the end softens the whole chord: "C4+E4?" gives two notes at
            // velocity 0.55.
            const bool soft = word.back() == '?';
            if (soft)
                word.pop_back();
            std::istringstream chord(word);
            for (std::string pitch; std::getline(chord, pitch, '+');)
                notes.push_back({timeOf(step_), 0, frequencyOf(pitch) * std::exp2(octave_), soft ? kSoftVelocity : 1});
        }
        // Counted first, so that a held note ends where the next step begins, swing included. At
        // tempo 120 with 2 steps per beat, "C4 - ." makes the note 0.25 and then 0.5 seconds long,
        // and the rest leaves it there.
        ++step_;
        for (auto& note : std::span(notes).subspan(firstHeld_))
            note.length = timeOf(step_) - note.start;
    }

    double stepsPerBar() const { return stepsPerBeat_ * kBeatsPerBar; }

    // Swing delays the middle of each beat and leaves the beats where they are.
    double timeOf(int step) const {
        // The steps per beat are a double, so this keeps the fraction of the beat.
        const double beat = step / stepsPerBeat_;
        // 0 on a beat and 1 halfway to the next. With a swing of 0.1, 2 steps per beat and tempo
        // 120, step 1 moves from beat 0.5 to 0.6, or from 0.25 to 0.3 seconds.
        const double nearness = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
        return (beat + swing_ * nearness) * 60 / tempo_;
    }

    const std::map<std::string, Instrument>& instruments_;
    std::map<std::string, std::vector<std::string>> phrases_;
    Score score_;
    // The settings are doubles, even those that count bars or steps, because readSettings() writes
    // through pointers to double.
    double tempo_ = 120;
    double swing_ = 0;
    double loopBars_ = 0;
    double stepsPerBeat_ = 2;
    double octave_ = 0;
    int step_ = 0;
    std::size_t firstHeld_ = 0; // the notes from here on are still sounding
};

} // namespace

std::map<std::string, Instrument> readInstruments(const std::filesystem::path& file) {
    std::map<std::string, Instrument> instruments;
    // Points into the map, whose elements stay in place as others are added. Naming an instrument
    // again adds layers to the one already there.
    Instrument* current = nullptr;
    forEachLine(file, [&](Words words) {
        if (words[0] == "instrument")
            current = &instruments[argument(words)];
        else if (current)
            current->push_back(readLayer(words));
        else
            throw std::runtime_error("a layer needs an instrument");
    });
    return instruments;
}

Score readScore(const std::filesystem::path& file, const std::map<std::string, Instrument>& instruments) {
    ScoreReader reader(instruments);
    forEachLine(file, [&](Words words) { reader.readLine(words); });
    // The checks in finish() concern the score as a whole and belong to no line, so only the file
    // is named.
    try {
        return reader.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace synth
