// Draws a DrawList with an SDL renderer and keeps the uploaded textures. It spares the rasteriser what nobody would
// see: transparent borders, blending of opaque pictures, and whatever lies behind an opaque full-width picture; and it
// puts small pictures together on shared textures.
#pragma once

#include "engine/backends/SdlAtlas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PicturesAhead.h"
#include "engine/graphics/SideBySide.h"
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <unordered_map>

namespace engine {

// Which textures it keeps follows four rules, each kept in one place:
// - the budget: every texture counts, pages and all, and before one is made the least recently drawn go until it fits
//   (`makeRoom`);
// - kept pictures, which the game names through Texture::keepUploaded, never go (`mayLetGo`);
// - everything in a frame's list counts as drawn in it, seen or hidden, before anything is uploaded; nothing drawn in
//   the frame goes or is overwritten (`markDrawn`, `mayLetGo`);
// - a new picture takes over the least recently drawn texture of its size that may go rather than have one made, and
//   a page once the budget is reached (`ownTexture`, `roomOnPages`).
// Two more decide when pixels are made and uploaded, so that a screen's first frame waits for little:
// - a frame's new pictures that nobody decoded ahead, and its new texts, are made side by side on threads of their
//   own while its uploads go on (`newPixels`);
// - a frame that uploads nothing of its own uploads ahead one picture decoded ahead, into spare room (`uploadAhead`).
class SdlPainter {
public:
    static constexpr double kTextureBudgetBytes = 40e6;

    explicit SdlPainter(SDL_Renderer* renderer, double budgetBytes = kTextureBudgetBytes);

    // Stretches the list over the current render target, whose size in pixels is given.
    void paint(const DrawList& list, Size targetSize);
    Image paintToImage(const DrawList& list);
    // Frees the textures of objects that are gone, has a wished picture that it let go decoded ahead again, and in a
    // frame that uploaded nothing uploads one picture decoded ahead.
    void endFrame();
    void forgetTextures();
    // The bytes of every texture held, pages and all.
    double bytesHeld() const;
    // Textures made so far, pages among them, where none could be taken over.
    std::size_t texturesMade() const;
    // Pictures decoded so far side by side for the frames that showed them first.
    std::size_t decodedSideBySide() const { return decodedSideBySide_; }

private:
    using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    // A picture's hold on its page of the atlas.
    class OnPage {
    public:
        OnPage() = default;
        OnPage(SdlAtlas& atlas, SdlAtlas::Page& page) : atlas_(&atlas), page_(&page) {}
        OnPage(OnPage&& other) noexcept { *this = std::move(other); }
        OnPage& operator=(OnPage&& other) noexcept;
        OnPage(const OnPage&) = delete;
        OnPage& operator=(const OnPage&) = delete;
        ~OnPage();

        SdlAtlas::Page* page() const { return page_; }

    private:
        SdlAtlas* atlas_ = nullptr;
        SdlAtlas::Page* page_ = nullptr;
    };

    struct Upload {
        Upload() = default;
        Upload(const Upload&) = delete;
        Upload& operator=(const Upload&) = delete;
        // Tells the owner that its pixels are gone, however the upload ends.
        ~Upload();

        Weak<Texture> owner;
        SdlTexture texture{nullptr, SDL_DestroyTexture}; // of its own, or none when it is on a page
        OnPage onPage;
        Rect inked;          // the pixels that are not fully transparent; only these are uploaded
        SDL_Rect place{};    // where they lie in the texture that holds them
        Size heldSize{1, 1}; // that texture's size
        bool opaque = false;
        bool reusable = false; // a texture of its own that other pixels of its size may overwrite
        std::uint64_t lastFrame = 0;

        SDL_Texture* held() const;
        SDL_FPoint coordinates(Vec2 texel) const;
        double bytes() const;
    };
    using Uploads = std::unordered_map<const Texture*, Upload>;
    // A quad that will be drawn, trimmed.
    struct Piece {
        const Quad* quad = nullptr;
        const Upload* upload = nullptr;
        Rect source;
        Rect area;
        bool opaque = false;
        bool scissored = false;
    };

    void markDrawn(const DrawList& list);
    // What is being made side by side for a list, and where each texture's pixels stand in it.
    struct NewPixels {
        SideBySide making;
        std::unordered_map<const Texture*, std::size_t> at;
    };
    NewPixels newPixels(const DrawList& list) const;
    // The pixels made side by side for the texture in the list being painted, if they were; taken once.
    std::optional<DecodedPicture> madeNow(const Texture& texture);
    void uploadAhead();
    // The texture's upload if it has one; an entry of a dead texture at the same address is none.
    const Upload* uploadedOf(const Texture& texture) const;
    // Whether the quad hides what lies behind it; a quad without a texture has no upload.
    static bool isOpaque(const Quad& quad, const Upload* upload);
    std::optional<DecodedPicture> decoded(const Texture& texture);
    std::vector<Piece> visiblePieces(const DrawList& list);
    const Upload& uploadOf(Texture& texture);
    // Texts change often and would leave pages full of holes, so they keep textures of their own; so do kept pictures,
    // which would keep a whole page from the budget.
    enum class Sharing { MayShare, OwnTexture };
    void uploadImage(const Image& image, const Coverage& coverage, Upload& upload, Sharing sharing);
    SdlTexture ownTexture(int width, int height);
    void roomOnPages();
    void makeRoom(double bytes);
    SdlTexture paintToTexture(const DrawList& list, Uint8 backgroundAlpha);
    void paintOver(const DrawList& list, Size targetSize, Uint8 backgroundAlpha);
    void drawPiece(const Piece& piece, const Transform& toPixels);

    bool overBudgetWith(double bytes) const { return bytesHeld() + bytes > budgetBytes_; }
    bool mayLetGo(const Upload& upload) const;
    template <class Fits>
    Uploads::iterator oldestOwnTexture(Fits fits);
    bool evictOldest();
    void evictPictures(const SdlAtlas::Page& page);

    SDL_Renderer* renderer_;
    double budgetBytes_;
    // Before the uploads, which hold on to its pages.
    SdlAtlas atlas_;
    Uploads uploads_;
    std::uint64_t frame_ = 0;
    std::size_t texturesMade_ = 0;
    std::size_t decodedSideBySide_ = 0;
    bool uploadedInFrame_ = false;
    bool uploadingAhead_ = false;
    // For the list being painted, for its uploads to take.
    NewPixels* makingNow_ = nullptr;
};

} // namespace engine
