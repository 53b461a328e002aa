/*
 * Brings a folder of baked files in line with a catalogue and redoes only what has changed. Each
 * output's source is hashed to a stamp, and the stamps of the last bake are kept in a file in the
 * same folder. Outputs whose stamp differs or whose file is missing are written by several
 * threads, and files that were stamped before but are no longer listed are removed. The stamp file
 * is written before and after the work, so that an interrupted or failed output is baked again.
 */
#include "Bake.h"

#include <fmt/core.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>

#include "Canvas.h"

namespace baker {
namespace {

// Raise this when the same source should give other pixels.
constexpr int kBakerVersion = 1;
constexpr const char* kStampFile = ".art-stamps";

using Stamps = std::map<std::string, size_t>;

// The version is part of the hashed text, so raising it changes the stamps and has the outputs
// baked again.
size_t stampOf(const Output& output) {
    std::string source = fmt::format("{} {}", kBakerVersion, output.text);
    for (const Drawing& drawing : output.drawings)
        source += drawing.svg;
    return std::hash<std::string>{}(source);
}

// A missing file gives no stamps, and then everything counts as changed.
Stamps readStamps(const fs::path& file) {
    Stamps stamps;
    std::istringstream in(fs::exists(file) ? readFile(file) : "");
    size_t stamp = 0;
    // The name is the rest of the line, so it may contain spaces. Reading stops at the first line
    // that does not begin with a number.
    for (std::string name; in >> stamp && std::getline(in >> std::ws, name);)
        stamps[name] = stamp;
    return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, stamp] : stamps)
        text += fmt::format("{} {}\n", stamp, name);
    writeFile(file, text);
}

// An output without drawings is plain text and is written as it stands; otherwise its drawings are
// put on one canvas at their own positions.
void write(const Output& output, const fs::path& folder) {
    if (output.drawings.empty())
        return writeFile(folder / output.name, output.text);
    Canvas canvas(output.width, output.height);
    for (const Drawing& drawing : output.drawings)
        canvas.draw(drawing, drawing.x, drawing.y);
    canvas.save(folder / output.name);
}

// Gives each output's error, empty where all went well.
std::vector<std::string> writeInParallel(const std::vector<const Output*>& outputs, const fs::path& folder) {
    // Sized in advance, so that each thread writes only to its own output's element and no lock is
    // needed.
    std::vector<std::string> errors(outputs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, and a thread that finishes early
        // takes the next.
        for (size_t i = next++; i < outputs.size(); i = next++) {
            // An exception that left a thread's function would end the program, so it is kept as
            // text for the caller.
            try {
                write(*outputs[i], folder);
            } catch (const std::exception& error) {
                errors[i] = outputs[i]->name + ": " + error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too: 8 cores give 7 extra threads. If the count
    // is unknown it is 0, and the calling thread does everything.
    for (unsigned n = 1; n < std::thread::hardware_concurrency(); ++n)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    return errors;
}

} // namespace

void bake(Catalogue& catalogue, const fs::path& folder) {
    Stamps before = readStamps(folder / kStampFile);
    Stamps now;
    std::vector<const Output*> changed;
    for (const Output& output : catalogue.outputs) {
        const size_t stamp = now[output.name] = stampOf(output);
        // A name without an earlier stamp reads as 0 and so counts as changed.
        if (before[output.name] != stamp || !fs::exists(folder / output.name))
            changed.push_back(&output);
        // What is left in this map after the loop are the files that the catalogue no longer
        // lists.
        before.erase(output.name);
    }
    // Only what was baked here is removed: sounds and tables share the folder.
    for (const auto& [name, stamp] : before)
        fs::remove(folder / name);

    // Unstamped while under way, so that an interrupted bake leaves no half-written file that passes for done.
    for (const Output* output : changed)
        now[output->name] = 0;
    // Must be on disk before the first output is touched.
    writeStamps(folder / kStampFile, now);
    const auto errors = writeInParallel(changed, folder);
    for (size_t i = 0; i < changed.size(); ++i) {
        if (errors[i].empty()) {
            // Computed again because the map now holds 0. A failed output keeps that 0 and is
            // tried again at the next bake.
            now[changed[i]->name] = stampOf(*changed[i]);
        } else {
            catalogue.errors.push_back(errors[i]);
        }
    }
    writeStamps(folder / kStampFile, now);
    if (!changed.empty())
        fmt::print("baked {} of {} files\n", changed.size(), catalogue.outputs.size());
}

} // namespace baker
