// Decodes picture files on a worker thread before they are first drawn, so that a new screen's first frame needs only
// the upload. The worker does nothing but decode into memory of its own; textures and nodes stay on the main thread,
// which never waits for it.
#pragma once

#include "engine/graphics/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// At most this much decoded and not yet taken, the picture at hand included: room for about six screen-sized pictures,
// or the pictures slow to decode that one tap from the mine opens. Each megabyte of it shows in the process's peak
// memory: with 32 MB, once the desktop's heap faulted its growth in ahead, the peak reached 249 MB.
inline constexpr double kPicturesAheadBytes = 24e6;

struct PictureFile {
    std::string path;
    std::optional<Size> size; // when unknown, the worker reads it from the file
};

struct DecodedPicture {
    Image image;
    Coverage coverage;
};

// Replaces the wish: the pictures expected to be drawn soon, most likely first. The worker decodes them in that order,
// and leaves out what is decoded already, what cannot be decoded off the main thread, and what does not fit in the
// budget even once the pictures no longer wished have made room, and for the foremost of the wish, up to half the
// budget, those wished less too; the rest of the wish goes on. Beyond the foremost, what is still wished stays however
// the wish is ordered now. Cheap: nothing is read here.
void decodeAhead(const std::vector<PictureFile>& pictures);

// Hands over the pixels of the file at that path if they were decoded ahead and the file is still what was decoded;
// nothing otherwise. Either way the path leaves the wish, so that the caller's own decoding is not done twice.
std::optional<DecodedPicture> takeDecodedAhead(const std::string& path);

// Waits until the worker has done all it can with the wish and the budget.
void awaitDecodingAhead();

// Forgets the wish and the pixels decoded ahead; the worker drops the picture at hand.
void clearDecodedAhead();

// The path of the picture decoded and held that is wished most; nothing when none is held.
std::optional<std::string> mostWishedDecodedAhead();

// Whether the picture at that path is decoded and held; unlike taking it, changes nothing.
bool isDecodedAhead(const std::string& path);

// For tests that act while a decode is under way: called on the worker, with nothing locked, after each picture is
// decoded and before it is kept. An empty hook removes it.
void setDecodingHook(std::function<void(const std::string& path)> hook);

} // namespace engine
