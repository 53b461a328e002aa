#include "engine/backends/SdlPainter.h"

#include "engine/backends/SdlPixels.h"
#include "engine/core/Log.h"
#include "engine/graphics/PicturesAhead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

constexpr float kSeamTolerance = 0.01f;

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

// The horizontal stripes of the canvas that opaque full-width pictures cover.
class Cover {
public:
    void add(float bottom, float top) {
        std::erase_if(stripes_, [&](const Stripe& stripe) {
            const bool touches = stripe.bottom <= top + kSeamTolerance && stripe.top >= bottom - kSeamTolerance;
            if (touches) {
                bottom = std::min(bottom, stripe.bottom);
                top = std::max(top, stripe.top);
            }
            return touches;
        });
        stripes_.push_back({bottom, top});
    }

    // An opaque upright quad as wide as the canvas hides what lies behind the part of it that shows.
    void addIfCovering(const Quad& quad, bool opaque, const Rect& visible, const Rect& canvas) {
        if (opaque && isUpright(quad.transform) && visible.width >= canvas.width - kSeamTolerance)
            add(visible.y, visible.top());
    }

    // The rectangle without the stripes that cover its upper or lower edge.
    Rect uncovered(Rect rect) const {
        float bottom = rect.y;
        float top = rect.top();
        for (const Stripe& stripe : stripes_) {
            if (stripe.bottom <= bottom + kSeamTolerance)
                bottom = std::max(bottom, stripe.top);
            if (stripe.top >= top - kSeamTolerance)
                top = std::min(top, stripe.bottom);
        }
        return {rect.x, bottom, rect.width, top - bottom};
    }

private:
    struct Stripe {
        float bottom;
        float top;
    };
    std::vector<Stripe> stripes_;
};

// The part of `to` that corresponds to `part` of `from`; pixels count from the top, points from the bottom.
Rect mapFlipped(const Rect& part, const Rect& from, const Rect& to) {
    const float scaleX = to.width / from.width;
    const float scaleY = to.height / from.height;
    return {to.x + (part.x - from.x) * scaleX, to.y + (from.top() - part.top()) * scaleY, part.width * scaleX,
            part.height * scaleY};
}

Rect toLocal(const Transform& upright, const Rect& rect) {
    const Vec2 a = upright.applyInverse({rect.x, rect.y});
    const Vec2 b = upright.applyInverse({rect.right(), rect.top()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

SDL_BlendMode blendModeOf(Blend blend) {
    constexpr std::array kFactors{SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                  SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR};
    const SDL_BlendFactor source = kFactors[static_cast<std::size_t>(blend.source)];
    const SDL_BlendFactor destination = kFactors[static_cast<std::size_t>(blend.destination)];
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Paint paint) {
    const auto times = [&](int channel) { return static_cast<Uint8>(channel * paint.opacity / 255); };
    return {times(paint.color.r), times(paint.color.g), times(paint.color.b), paint.opacity};
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    return {rounded(rect.x), rounded(rect.y), rounded(rect.right()) - rounded(rect.x),
            rounded(rect.top()) - rounded(rect.y)};
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, double budgetBytes)
    : renderer_(renderer), budgetBytes_(budgetBytes), atlas_(renderer) {
    startSideBySide();
}

void SdlPainter::paint(const DrawList& list, Size targetSize) {
    paintOver(list, targetSize, SDL_ALPHA_OPAQUE);
}

Image SdlPainter::paintToImage(const DrawList& list) {
    Image image{static_cast<int>(list.canvas().width), static_cast<int>(list.canvas().height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const SdlTexture texture = paintToTexture(list, SDL_ALPHA_OPAQUE);
    SDL_SetRenderTarget(renderer_, texture.get());
    SDL_RenderReadPixels(renderer_, nullptr, kImageFormat, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

SdlPainter::SdlTexture SdlPainter::paintToTexture(const DrawList& list, Uint8 backgroundAlpha) {
    SdlTexture texture(SDL_CreateTexture(renderer_, kImageFormat, SDL_TEXTUREACCESS_TARGET,
                                         static_cast<int>(list.canvas().width), static_cast<int>(list.canvas().height)),
                       SDL_DestroyTexture);
    if (!texture)
        return texture;
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture.get());
    paintOver(list, list.canvas(), backgroundAlpha);
    SDL_SetRenderTarget(renderer_, outerTarget);
    return texture;
}

void SdlPainter::paintOver(const DrawList& list, Size targetSize, Uint8 backgroundAlpha) {
    markDrawn(list);
    std::vector<Piece> pieces;
    {
        // A picture drawn onto a texture of this list paints a list of its own, with its own new pixels.
        NewPixels making = newPixels(list);
        NewPixels* const outer = std::exchange(makingNow_, &making);
        pieces = visiblePieces(list);
        makingNow_ = outer;
    }
    const Transform toPixels{.a = targetSize.width / list.canvas().width,
                             .d = -targetSize.height / list.canvas().height,
                             .ty = targetSize.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, backgroundAlpha);
    SDL_RenderClear(renderer_);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        drawPiece(*piece, toPixels);
}

// From the front to the back, so that nothing hidden is even uploaded.
std::vector<SdlPainter::Piece> SdlPainter::visiblePieces(const DrawList& list) {
    std::vector<Piece> pieces;
    Cover cover;
    const Rect canvas{0, 0, list.canvas().width, list.canvas().height};
    for (auto quad = list.quads().rbegin(); quad != list.quads().rend(); ++quad) {
        const Rect bounds = quad->transform.apply(quad->area);
        const Rect visible = cover.uncovered(bounds.intersection(quad->clip));
        if (visible.empty())
            continue;
        Piece piece{&*quad, quad->texture ? &uploadOf(*quad->texture) : nullptr, quad->source, quad->area};
        if (piece.upload)
            piece.area = mapFlipped(quad->source.intersection(piece.upload->inked), quad->source, quad->area);
        if (!isUpright(quad->transform))
            piece.scissored = quad->clip != canvas && bounds.intersection(quad->clip).size() != bounds.size();
        else if (visible != bounds)
            piece.area = piece.area.intersection(toLocal(quad->transform, visible));
        if (piece.area.empty())
            continue;
        piece.source = mapFlipped(piece.area, quad->area, quad->source);
        piece.opaque = isOpaque(*quad, piece.upload);
        cover.addIfCovering(*quad, piece.opaque, visible, canvas);
        pieces.push_back(piece);
    }
    return pieces;
}

// Texture coordinates of a texel of the picture, kept within the picture's own pixels of the texture that holds it.
SDL_FPoint SdlPainter::Upload::coordinates(Vec2 texel) const {
    const float x = std::clamp(texel.x - inked.x + static_cast<float>(place.x), static_cast<float>(place.x),
                               static_cast<float>(place.x + place.w));
    const float y = std::clamp(texel.y - inked.y + static_cast<float>(place.y), static_cast<float>(place.y),
                               static_cast<float>(place.y + place.h));
    return {x / heldSize.width, y / heldSize.height};
}

void SdlPainter::drawPiece(const Piece& piece, const Transform& toPixels) {
    const Quad& quad = *piece.quad;
    const Transform transform = toPixels * quad.transform;
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        const float across = corner % 2 == 0 ? 0 : 1;
        const float up = corner < 2 ? 0 : 1;
        const Vec2 point = transform.apply(Vec2{piece.area.x, piece.area.y} + piece.area.size().at(across, up));
        const Vec2 texel = Vec2{piece.source.x, piece.source.y} + piece.source.size().at(across, 1 - up);
        vertices[corner] = {{point.x, point.y},
                            premultiplied(quad.paint),
                            piece.upload ? piece.upload->coordinates(texel) : SDL_FPoint{}};
    }

    SDL_Texture* texture = piece.upload ? piece.upload->held() : nullptr;
    // On a shared texture an opaque picture blends like the others, which changes none of its pixels and keeps the
    // quads around it in one draw call.
    const bool unblended = piece.opaque && !(piece.upload && piece.upload->onPage.page());
    const SDL_BlendMode mode = unblended ? SDL_BLENDMODE_NONE : blendModeOf(quad.blend);
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (piece.scissored) {
        const SDL_Rect scissor = wholePixels(toPixels.apply(quad.clip));
        SDL_RenderSetClipRect(renderer_, &scissor);
    }
    // SDL joins consecutive quads of one texture and blend mode into one draw call.
    constexpr std::array kIndices{0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), kIndices.data(), kIndices.size());
    if (piece.scissored)
        SDL_RenderSetClipRect(renderer_, nullptr);
}

// Before anything is uploaded, so that no upload of this frame takes over a texture that a later quad of it draws.
// What lies hidden counts too: it shows again as soon as what covers it goes.
void SdlPainter::markDrawn(const DrawList& list) {
    for (const Quad& quad : list.quads()) {
        const auto found = uploads_.find(quad.texture.get());
        if (found == uploads_.end() || found->second.owner != quad.texture.get())
            continue;
        found->second.lastFrame = frame_;
        if (SdlAtlas::Page* page = found->second.onPage.page())
            page->lastFrame = frame_;
    }
}

// The pictures and texts of the list that may show and have no texture yet, nor pixels decoded ahead, set to be made
// side by side while the frame's uploads go on. Whether a new picture hides what lies behind it is known only once its
// pixels are, so it is taken to hide nothing: only what is hidden behind what is uploaded already is left out.
SdlPainter::NewPixels SdlPainter::newPixels(const DrawList& list) const {
    std::vector<PixelsWanted> wanted;
    std::unordered_map<const Texture*, std::size_t> at;
    std::unordered_set<std::string> listed;
    Cover cover;
    const Rect canvas{0, 0, list.canvas().width, list.canvas().height};
    for (auto quad = list.quads().rbegin(); quad != list.quads().rend(); ++quad) {
        const Rect visible = cover.uncovered(quad->transform.apply(quad->area).intersection(quad->clip));
        if (visible.empty())
            continue;
        const Upload* upload = quad->texture ? uploadedOf(*quad->texture) : nullptr;
        if (quad->texture && !upload) {
            const Texture& texture = *quad->texture;
            if (const auto* file = std::get_if<Texture::File>(&texture.source())) {
                if (!isDecodedAhead(file->path) && listed.insert(file->path).second &&
                    at.try_emplace(&texture, wanted.size()).second)
                    wanted.emplace_back(PictureFile{file->path, texture.size()});
            } else if (const auto* text = std::get_if<TextBlock>(&texture.source())) {
                if (at.try_emplace(&texture, wanted.size()).second)
                    wanted.emplace_back(*text);
            }
            continue;
        }
        cover.addIfCovering(*quad, isOpaque(*quad, upload), visible, canvas);
    }
    return {SideBySide(std::move(wanted)), std::move(at)};
}

std::optional<DecodedPicture> SdlPainter::madeNow(const Texture& texture) {
    if (!makingNow_)
        return std::nullopt;
    const auto found = makingNow_->at.find(&texture);
    return found != makingNow_->at.end() ? makingNow_->making.take(found->second) : std::nullopt;
}

// A frame that uploaded nothing of its own uploads the picture wished most of those decoded ahead, into room that the
// budget has to spare: that picture's first frame then needs no upload, and no fresh texture memory, which is what
// costs most. It takes over no texture, which would only have another picture decoded and uploaded again.
void SdlPainter::uploadAhead() {
    Texture* next = Texture::nextToUploadAhead();
    if (!next || overBudgetWith(std::max(4.0 * next->size().width * next->size().height, SdlAtlas::kPageBytes)))
        return;
    uploadingAhead_ = true;
    uploadOf(*next);
    uploadingAhead_ = false;
    uploadedInFrame_ = false;
}

const SdlPainter::Upload* SdlPainter::uploadedOf(const Texture& texture) const {
    const auto found = uploads_.find(&texture);
    return found != uploads_.end() && found->second.owner == &texture ? &found->second : nullptr;
}

bool SdlPainter::isOpaque(const Quad& quad, const Upload* upload) {
    return (!upload || upload->opaque) && quad.paint.opacity == kOpaque && quad.blend == kBlendNormal;
}

// A picture that the worker has decoded ahead, or that this frame decoded with others, spares the upload its decoding
// and the look at its pixels.
std::optional<DecodedPicture> SdlPainter::decoded(const Texture& texture) {
    const std::string& path = std::get<Texture::File>(texture.source()).path;
    // Taken either way, so that the worker leaves it out from now on.
    if (std::optional<DecodedPicture> ahead = takeDecodedAhead(path))
        return ahead;
    if (std::optional<DecodedPicture> now = madeNow(texture)) {
        ++decodedSideBySide_;
        return now;
    }
    std::optional<Image> image = readImage(path);
    if (!image)
        return std::nullopt;
    const Coverage coverage = coverageOf(*image);
    return DecodedPicture{std::move(*image), coverage};
}

const SdlPainter::Upload& SdlPainter::uploadOf(Texture& texture) {
    // An entry may be that of a dead texture at the same address.
    if (const auto found = uploads_.find(&texture); found != uploads_.end() && found->second.owner != &texture)
        uploads_.erase(found);
    const auto [entry, fresh] = uploads_.try_emplace(&texture);
    Upload& upload = entry->second;
    if (fresh) {
        uploadedInFrame_ = true;
        upload.owner = &texture;
        // Already, so that a wish told again before it is drawn leaves it out.
        texture.markUploaded(true);
        if (const auto* drawing = std::get_if<DrawList>(&texture.source())) {
            makeRoom(4.0 * texture.size().width * texture.size().height);
            upload.texture = paintToTexture(*drawing, SDL_ALPHA_TRANSPARENT);
            if (upload.texture) {
                upload.inked = {0, 0, texture.size().width, texture.size().height};
                upload.place = {0, 0, static_cast<int>(upload.inked.width), static_cast<int>(upload.inked.height)};
                upload.heldSize = texture.size();
            }
        } else if (const auto* text = std::get_if<TextBlock>(&texture.source())) {
            if (const std::optional<DecodedPicture> made = madeNow(texture)) {
                uploadImage(made->image, made->coverage, upload, Sharing::OwnTexture);
            } else {
                const Image image = rasteriseText(*text);
                uploadImage(image, coverageOf(image), upload, Sharing::OwnTexture);
            }
        } else if (const auto picture = decoded(texture)) {
            const Sharing sharing = texture.isKeptUploaded() ? Sharing::OwnTexture : Sharing::MayShare;
            uploadImage(picture->image, picture->coverage, upload, sharing);
        } else {
            logOnce("cannot decode " + texture.name());
        }
        texture.markUploaded(upload.held() != nullptr);
    }
    upload.lastFrame = frame_;
    if (SdlAtlas::Page* page = upload.onPage.page())
        page->lastFrame = frame_;
    return upload;
}

void SdlPainter::uploadImage(const Image& image, const Coverage& coverage, Upload& upload, Sharing sharing) {
    const SDL_Rect part{coverage.x, coverage.y, coverage.width, coverage.height};
    if (SDL_RectEmpty(&part))
        return;
    const bool shares = sharing == Sharing::MayShare && SdlAtlas::takes(part);
    if (shares && !atlas_.hasRoom(part))
        roomOnPages();
    const std::optional<SdlAtlas::Place> onPage = shares ? atlas_.add(image, part) : std::nullopt;
    if (onPage) {
        upload.onPage = OnPage(atlas_, *onPage->page);
        upload.place = onPage->rect;
        upload.heldSize = {SdlAtlas::kPageWidth, SdlAtlas::kPageHeight};
    } else {
        upload.texture = ownTexture(part.w, part.h);
        if (!upload.texture)
            return;
        upload.reusable = true;
        const std::uint32_t* first = image.pixels.data() + static_cast<std::ptrdiff_t>(part.y) * image.width + part.x;
        SDL_UpdateTexture(upload.texture.get(), nullptr, first, image.width * 4);
        upload.place = {0, 0, part.w, part.h};
        upload.heldSize = {static_cast<float>(part.w), static_cast<float>(part.h)};
    }
    upload.inked = {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                    static_cast<float>(part.h)};
    upload.opaque = coverage.opaque;
}

// Fresh texture memory costs a fault for every few kilobytes on a software rasteriser, where overwriting a texture
// costs only the copy. So a new picture takes over the least recently
// drawn texture of its size that may go, whether or not the budget is reached, and only when there is none is a
// texture made, room first made for it if need be.
SdlPainter::SdlTexture SdlPainter::ownTexture(int width, int height) {
    const auto sized = [&](const Upload& upload) {
        return upload.reusable && upload.heldSize.width == static_cast<float>(width) &&
               upload.heldSize.height == static_cast<float>(height);
    };
    if (const auto unused = uploadingAhead_ ? uploads_.end() : oldestOwnTexture(sized); unused != uploads_.end()) {
        SdlTexture texture = std::move(unused->second.texture);
        uploads_.erase(unused);
        return texture;
    }
    makeRoom(4.0 * width * height);
    ++texturesMade_;
    return {SDL_CreateTexture(renderer_, kImageFormat, SDL_TEXTUREACCESS_STATIC, width, height), SDL_DestroyTexture};
}

// The same for a page, which the atlas then fills anew once its pictures are gone.
void SdlPainter::roomOnPages() {
    if (!overBudgetWith(SdlAtlas::kPageBytes))
        return;
    if (SdlAtlas::Page* page = atlas_.oldest(); page && page->lastFrame < frame_)
        evictPictures(*page);
    else
        makeRoom(SdlAtlas::kPageBytes);
}

// Lets the least recently drawn textures go until one of that many bytes fits in the budget, or none may go. Room is
// made only when it is needed, so that a texture let go is one that no texture of its size could take over.
void SdlPainter::makeRoom(double bytes) {
    while (overBudgetWith(bytes) && evictOldest()) {
    }
}

void SdlPainter::forgetTextures() {
    uploads_.clear();
    atlas_.clear();
}

void SdlPainter::evictPictures(const SdlAtlas::Page& page) {
    std::erase_if(uploads_, [&](const auto& entry) { return entry.second.onPage.page() == &page; });
}

void SdlPainter::endFrame() {
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.owner; });
    Texture::rewishLetGo();
    if (!std::exchange(uploadedInFrame_, false))
        uploadAhead();
    ++frame_;
}

std::size_t SdlPainter::texturesMade() const {
    return texturesMade_ + atlas_.pagesMade();
}

double SdlPainter::bytesHeld() const {
    double bytes = atlas_.bytes();
    for (const auto& [texture, upload] : uploads_)
        bytes += upload.bytes();
    return bytes;
}

bool SdlPainter::mayLetGo(const Upload& upload) const {
    return upload.lastFrame < frame_ && upload.owner && !upload.owner->isKeptUploaded();
}

// The least recently drawn picture with a texture of its own that fits and may go; the end when there is none.
template <class Fits>
SdlPainter::Uploads::iterator SdlPainter::oldestOwnTexture(Fits fits) {
    auto oldest = uploads_.end();
    for (auto entry = uploads_.begin(); entry != uploads_.end(); ++entry) {
        const Upload& upload = entry->second;
        if (upload.texture && mayLetGo(upload) && fits(upload) &&
            (oldest == uploads_.end() || upload.lastFrame < oldest->second.lastFrame))
            oldest = entry;
    }
    return oldest;
}

// Frees the least recently drawn texture that may go, a page or one of a picture's own; false when none may.
bool SdlPainter::evictOldest() {
    const auto upload = oldestOwnTexture([](const Upload&) { return true; });
    SdlAtlas::Page* page = atlas_.oldest();
    const bool pageMayGo = page && page->lastFrame < frame_;
    if (pageMayGo && (upload == uploads_.end() || page->lastFrame < upload->second.lastFrame)) {
        evictPictures(*page);
        atlas_.remove(*page);
        return true;
    }
    if (upload == uploads_.end())
        return false;
    uploads_.erase(upload);
    return true;
}

SdlPainter::Upload::~Upload() {
    if (Texture* texture = owner)
        texture->markUploaded(false);
}

SDL_Texture* SdlPainter::Upload::held() const {
    return onPage.page() ? onPage.page()->texture.get() : texture.get();
}

// What the upload holds on its own; pages are counted apart.
double SdlPainter::Upload::bytes() const {
    return texture ? 4.0 * heldSize.width * heldSize.height : 0;
}

SdlPainter::OnPage& SdlPainter::OnPage::operator=(OnPage&& other) noexcept {
    if (this != &other) {
        if (page_)
            atlas_->release(*page_);
        atlas_ = std::exchange(other.atlas_, nullptr);
        page_ = std::exchange(other.page_, nullptr);
    }
    return *this;
}

SdlPainter::OnPage::~OnPage() {
    if (page_)
        atlas_->release(*page_);
}

} // namespace engine
