#include "engine/backends/SdlPainter.h"

#include "engine/core/Log.h"
#include "engine/graphics/PicturesAhead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kTextureBudgetBytes = 40e6;
constexpr float kSeamTolerance = 0.01f;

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

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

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

// A picture that the worker has decoded ahead spares the frame its decoding and the look at its pixels.
std::optional<DecodedPicture> decoded(const std::string& path) {
    if (std::optional<DecodedPicture> ahead = takeDecodedAhead(path))
        return ahead;
    std::optional<Image> image = readImage(path);
    if (!image)
        return std::nullopt;
    const Coverage coverage = coverageOf(*image);
    return DecodedPicture{std::move(*image), coverage};
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Size screen)
    : renderer_(renderer), atlas_(renderer), screen_{static_cast<int>(screen.width), static_cast<int>(screen.height)} {}

void SdlPainter::paint(const DrawList& list, Size targetSize) {
    paintOver(list, targetSize, SDL_ALPHA_OPAQUE);
}

Image SdlPainter::paintToImage(const DrawList& list) {
    Image image{static_cast<int>(list.canvas().width), static_cast<int>(list.canvas().height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const SdlTexture texture = paintToTexture(list, SDL_ALPHA_OPAQUE);
    SDL_SetRenderTarget(renderer_, texture.get());
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

SdlPainter::SdlTexture SdlPainter::paintToTexture(const DrawList& list, Uint8 backgroundAlpha) {
    SdlTexture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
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
    const std::vector<Piece> pieces = visiblePieces(list);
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
        const Rect inClip = bounds.intersection(quad->clip);
        const Rect visible = cover.uncovered(inClip);
        if (visible.empty()) {
            // What an opaque picture hides shows again when that one goes, as the mine does when a popup closes.
            if (!inClip.empty() && quad->texture)
                keepWarm(*quad->texture);
            continue;
        }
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
        piece.opaque =
            (!piece.upload || piece.upload->opaque) && quad->paint.opacity == kOpaque && quad->blend == kBlendNormal;
        if (piece.opaque && isUpright(quad->transform) && visible.width >= canvas.width - kSeamTolerance)
            cover.add(visible.y, visible.top());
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

// Counts as drawn, if it is uploaded, so that the budget evicts other textures first.
void SdlPainter::keepWarm(const Texture& texture) {
    const auto found = uploads_.find(&texture);
    if (found == uploads_.end() || found->second.owner != &texture)
        return;
    found->second.lastFrame = frame_;
    if (SdlAtlas::Page* page = found->second.onPage.page())
        page->lastFrame = frame_;
}

const SdlPainter::Upload& SdlPainter::uploadOf(Texture& texture) {
    Upload& upload = uploads_[&texture];
    // The entry may be that of a dead texture at the same address.
    if (upload.owner != &texture) {
        uploadedThisFrame_ = true;
        upload = {};
        upload.owner = &texture;
        if (const auto* drawing = std::get_if<DrawList>(&texture.source())) {
            upload.texture = paintToTexture(*drawing, SDL_ALPHA_TRANSPARENT);
            if (upload.texture) {
                upload.inked = {0, 0, texture.size().width, texture.size().height};
                upload.place = {0, 0, static_cast<int>(upload.inked.width), static_cast<int>(upload.inked.height)};
                upload.heldSize = texture.size();
            }
        } else if (const auto* text = std::get_if<TextBlock>(&texture.source())) {
            const Image image = rasteriseText(*text);
            uploadImage(image, coverageOf(image), upload, Sharing::OwnTexture);
        } else if (const auto picture = decoded(std::get<Texture::File>(texture.source()).path)) {
            uploadImage(picture->image, picture->coverage, upload, Sharing::MayShare);
        } else {
            logOnce("cannot decode " + texture.name());
        }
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
    if (shares && atlas_.needsPage(part))
        makeRoomForPage();
    const std::optional<SdlAtlas::Place> onPage = shares ? atlas_.add(image, part) : std::nullopt;
    if (onPage) {
        upload.onPage = OnPage(atlas_, *onPage->page);
        upload.place = onPage->rect;
        upload.heldSize = {SdlAtlas::kPageWidth, SdlAtlas::kPageHeight};
    } else {
        upload.texture = staticTexture(part.w, part.h);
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
// costs only the copy: 4 ms against 1.3 for a picture the size of the screen. So a picture that would go over the
// budget takes over the texture of the least recently drawn picture of its size, if that was drawn neither in this
// frame nor in the last.
SdlPainter::SdlTexture SdlPainter::staticTexture(int width, int height) {
    const auto sized = [&](SDL_Texture* texture) {
        int textureWidth = 0;
        int textureHeight = 0;
        return SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) == 0 &&
               textureWidth == width && textureHeight == height;
    };
    if (spareScreen_ && sized(spareScreen_.get()))
        return std::move(spareScreen_);
    if (bytesHeld() + 4.0 * width * height > kTextureBudgetBytes) {
        const auto takenOver = [&](const Upload& upload) {
            return upload.reusable && unusedLately(upload.lastFrame) && upload.owner &&
                   !upload.owner->isKeptUploaded() && sized(upload.texture.get());
        };
        constexpr auto kNever = std::numeric_limits<std::uint64_t>::max();
        const auto unused = std::ranges::min_element(
            uploads_, {}, [&](const auto& entry) { return takenOver(entry.second) ? entry.second.lastFrame : kNever; });
        if (unused != uploads_.end() && takenOver(unused->second)) {
            SdlTexture texture = std::move(unused->second.texture);
            uploads_.erase(unused);
            return texture;
        }
    }
    return newTexture(width, height);
}

SdlPainter::SdlTexture SdlPainter::newTexture(int width, int height) {
    return {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
            SDL_DestroyTexture};
}

// A steady frame, one that uploads nothing, has time for what the next new screen would otherwise make in its first
// frame: an empty page, then a texture the size of the screen, which a popup's frame is. One a frame, each 3 ms on a
// software rasteriser, and only while the budget has room for it.
void SdlPainter::makeAhead() {
    if (!atlas_.hasSpare()) {
        if (bytesHeld() + SdlAtlas::kPageBytes <= kTextureBudgetBytes)
            atlas_.makeSpare();
    } else if (!spareScreen_ && bytesHeld() + 4.0 * screen_.x * screen_.y <= kTextureBudgetBytes) {
        spareScreen_ = newTexture(screen_.x, screen_.y);
    }
}

// Making a page costs more than taking over one that was drawn neither in this frame nor in the last, so a page that
// would go over the budget is made only when all are in use.
void SdlPainter::makeRoomForPage() {
    if (bytesHeld() + SdlAtlas::kPageBytes <= kTextureBudgetBytes)
        return;
    if (SdlAtlas::Page* page = atlas_.oldest(); page && unusedLately(page->lastFrame))
        evictPage(*page);
}

void SdlPainter::forgetTextures() {
    spareScreen_.reset();
    uploads_.clear();
    atlas_.clear();
}

void SdlPainter::evictPage(const SdlAtlas::Page& page) {
    // The last picture to let go of the page frees it, or leaves it empty for later.
    std::erase_if(uploads_, [&](const auto& entry) { return entry.second.onPage.page() == &page; });
}

void SdlPainter::endFrame() {
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.owner; });
    while (bytesHeld() > kTextureBudgetBytes && evictOldest()) {
    }
    if (!std::exchange(uploadedThisFrame_, false))
        makeAhead();
    ++frame_;
}

// The spares count, so that what is held stays within the budget however often they are taken and made again.
double SdlPainter::bytesHeld() const {
    double bytes = atlas_.bytes() + (atlas_.hasSpare() ? SdlAtlas::kPageBytes : 0) +
                   (spareScreen_ ? 4.0 * screen_.x * screen_.y : 0);
    for (const auto& [texture, upload] : uploads_)
        bytes += upload.bytes();
    return bytes;
}

// Frees the least recently drawn texture, a page or one of a picture's own that is not kept; false when all were drawn
// in this frame.
bool SdlPainter::evictOldest() {
    constexpr auto kNever = std::numeric_limits<std::uint64_t>::max();
    const auto evictable = [](const Upload& upload) {
        return upload.texture && upload.owner && !upload.owner->isKeptUploaded();
    };
    const auto upload = std::ranges::min_element(
        uploads_, {}, [&](const auto& entry) { return evictable(entry.second) ? entry.second.lastFrame : kNever; });
    const bool ownTexture = upload != uploads_.end() && evictable(upload->second);
    const std::uint64_t uploadFrame = ownTexture ? upload->second.lastFrame : kNever;
    SdlAtlas::Page* page = atlas_.oldest();
    const std::uint64_t pageFrame = page ? page->lastFrame : kNever;
    if (std::min(uploadFrame, pageFrame) >= frame_)
        return false;
    if (pageFrame < uploadFrame) {
        evictPage(*page);
        return true;
    }
    // The next popup's frame will want it.
    if (!spareScreen_ && upload->second.reusable && upload->second.heldSize.width == static_cast<float>(screen_.x) &&
        upload->second.heldSize.height == static_cast<float>(screen_.y))
        spareScreen_ = std::move(upload->second.texture);
    uploads_.erase(upload);
    return true;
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
