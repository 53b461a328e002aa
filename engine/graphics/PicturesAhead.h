// Decodes picture files on a worker thread before they are first drawn, so that a new screen's first frame needs only
// the upload. The worker does nothing but decode into memory of its own; textures and nodes stay on the main thread,
// which never waits for it.
#pragma once

#include "engine/graphics/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// At most this much decoded and not yet taken; the worker waits for room beyond it.
inline constexpr double kPicturesAheadBytes = 16e6;

struct PictureFile {
    std::string path;
    Size size;
};

struct DecodedPicture {
    Image image;
    Coverage coverage;
};

// Queues the pictures behind those queued already, in that order. Whatever cannot be decoded off the main thread, or
// has been queued before, is left out.
void decodeAhead(const std::vector<PictureFile>& pictures);

// Hands over the pixels of the file at that path if they were decoded ahead and the file is still what was decoded;
// nothing otherwise. Either way the path leaves the queue, so that the caller's own decoding is not done twice.
std::optional<DecodedPicture> takeDecodedAhead(const std::string& path);

// Waits until the worker has decoded everything queued, or has no room for the next picture.
void awaitDecodingAhead();

// Forgets the queue and the pixels decoded ahead; the worker drops the picture at hand.
void clearDecodedAhead();

} // namespace engine
