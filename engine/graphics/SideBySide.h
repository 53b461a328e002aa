// Makes the pixels of what a frame needs now and nobody made ahead, on threads kept for it: new pictures decoded, new
// texts rasterised. The frame's own thread goes on meanwhile with what only it can do, its uploads, and makes itself
// whatever nobody has started by the time it needs it, so that the frame waits for its largest picture rather than
// for everything in turn.
#pragma once

#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

// WebP pictures only, as ahead: the library that reads the others shares state between threads.
using PixelsWanted = std::variant<PictureFile, TextBlock>;

class SideBySide {
public:
    // Started at once, the largest pictures first and the texts last. The hook, for tests, is called on the thread
    // that made each one's pixels, before they are handed over.
    explicit SideBySide(std::vector<PixelsWanted> wanted, std::function<void(std::size_t index)> hook = {});
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;
    // Starts nothing more, and waits for what is under way.
    ~SideBySide();

    // Hands over, once, the pixels of the one wanted at that index: waits for them if they are being made, and makes
    // them here if nobody has started yet. Nothing for a picture that cannot be decoded, or a second time.
    std::optional<DecodedPicture> take(std::size_t index);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// Starts the threads, each of which draws a text once, so that no frame's texts wait for the fonts to load. Only the
// first call does anything.
void startSideBySide();

} // namespace engine
