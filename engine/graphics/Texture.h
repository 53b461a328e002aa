// A picture of known size whose pixels are made only when a Display first draws it, and the cache of picture files.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Text.h"

#include <variant>

namespace engine {

class Texture final : public Object {
public:
    struct File {
        std::string name; // as asked for
        std::string path;
        // Of the file. Decoding takes time with them more than with the pixels, since a picture of few colours packs
        // small and decodes fast.
        std::uintmax_t bytes = 0;
    };
    // A picture file, a text, or a recorded drawing.
    using Source = std::variant<File, TextBlock, DrawList>;

    Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

    Size size() const { return size_; }
    const Source& source() const { return source_; }
    // The picture's name; empty for a text or a drawing.
    std::string name() const;
    // The bytes of the picture's file; none for a text or a drawing.
    std::uintmax_t fileBytes() const;

    // A kept picture stays uploaded once drawn, beyond the texture budget: for the large pictures that several screens
    // share, which would otherwise be evicted between them and decoded again on the spot.
    void keepUploaded() { keptUploaded_ = true; }
    bool isKeptUploaded() const { return keptUploaded_; }

    // Told by the Display as it uploads the pixels and lets them go, so that what it holds is not decoded ahead too.
    void markUploaded(bool uploaded);
    bool isUploaded() const { return uploaded_; }

    // An asset's name or an absolute path. Null, and noted as missing, when it cannot be read.
    static Texture* load(const std::string& name);
    // The same for a picture that need not exist, so nothing is noted.
    static Texture* loadIfPresent(const std::string& name);
    // The pictures expected to be drawn soon, most likely first, to be decoded ahead in that order; each call replaces
    // the last. What is uploaded is left out until the Display lets it go. Reads no file, so that it may be called
    // whenever the outlook changes.
    static void decodeAhead(const std::vector<std::string>& names);
    // The wished picture, of those decoded ahead and not uploaded, that is wished most: for the Display to upload
    // ahead.
    static Texture* nextToUploadAhead();
    // Tells the wish again if the Display has let a wished picture go since it was told: for the Display, once a frame,
    // since the screens wish anew only when the player moves.
    static void rewishLetGo();
    static void clearCache();

private:
    Size size_;
    Source source_;
    bool keptUploaded_ = false;
    bool uploaded_ = false;
};

} // namespace engine
