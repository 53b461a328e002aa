#include "engine/backends/SdlPainter.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// With one transparent pixel around it, so that filtering still softens the edges.
SDL_Rect inkedPart(const Image& image) {
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    const SDL_Rect padded{left - 1, top - 1, right - left + 3, bottom - top + 3};
    const SDL_Rect whole{0, 0, image.width, image.height};
    SDL_Rect part{};
    return right >= 0 && SDL_IntersectRect(&padded, &whole, &part) ? part : SDL_Rect{};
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
        piece.opaque =
            (!piece.upload || piece.upload->opaque) && quad->paint.opacity == kOpaque && quad->blend == kBlendNormal;
        if (piece.opaque && isUpright(quad->transform) && visible.width >= canvas.width - kSeamTolerance)
            cover.add(visible.y, visible.top());
        pieces.push_back(piece);
    }
    return pieces;
}

void SdlPainter::drawPiece(const Piece& piece, const Transform& toPixels) {
    const Quad& quad = *piece.quad;
    const Transform transform = toPixels * quad.transform;
    const Rect inked = piece.upload ? piece.upload->inked : Rect{0, 0, 1, 1};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        const float across = corner % 2 == 0 ? 0 : 1;
        const float up = corner < 2 ? 0 : 1;
        const Vec2 point = transform.apply(Vec2{piece.area.x, piece.area.y} + piece.area.size().at(across, up));
        const Vec2 pixel =
            Vec2{piece.source.x - inked.x, piece.source.y - inked.y} + piece.source.size().at(across, 1 - up);
        vertices[corner] = {
            {point.x, point.y},
            premultiplied(quad.paint),
            {std::clamp(pixel.x / inked.width, 0.f, 1.f), std::clamp(pixel.y / inked.height, 0.f, 1.f)}};
    }

    SDL_Texture* texture = piece.upload ? piece.upload->texture.get() : nullptr;
    const SDL_BlendMode mode = piece.opaque ? SDL_BLENDMODE_NONE : blendModeOf(quad.blend);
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

const SdlPainter::Upload& SdlPainter::uploadOf(Texture& texture) {
    Upload& upload = uploads_[&texture];
    // The entry may be that of a dead texture at the same address.
    if (upload.owner != &texture) {
        upload = {};
        upload.owner = &texture;
        if (const auto* drawing = std::get_if<DrawList>(&texture.source())) {
            upload.texture = paintToTexture(*drawing, SDL_ALPHA_TRANSPARENT);
            upload.inked = upload.texture ? Rect{0, 0, texture.size().width, texture.size().height} : Rect{};
        } else if (const auto* text = std::get_if<TextBlock>(&texture.source())) {
            uploadImage(rasteriseText(*text), upload);
        } else if (const auto image = readImage(std::get<Texture::File>(texture.source()).path)) {
            uploadImage(*image, upload);
        } else {
            logOnce("cannot decode " + texture.name());
        }
    }
    upload.lastFrame = frame_;
    return upload;
}

void SdlPainter::uploadImage(const Image& image, Upload& upload) {
    const SDL_Rect part = inkedPart(image);
    if (SDL_RectEmpty(&part))
        return;
    upload.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    if (!upload.texture)
        return;
    const std::uint32_t* first = image.pixels.data() + static_cast<std::ptrdiff_t>(part.y) * image.width + part.x;
    SDL_UpdateTexture(upload.texture.get(), nullptr, first, image.width * 4);
    upload.inked = {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                    static_cast<float>(part.h)};
    upload.opaque = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == kOpaque; });
}

void SdlPainter::endFrame() {
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.owner; });
    const auto bytesOf = [](const Upload& upload) { return 4.0 * upload.inked.width * upload.inked.height; };
    double bytes = 0;
    for (const auto& [texture, upload] : uploads_)
        bytes += bytesOf(upload);
    while (bytes > kTextureBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(uploads_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_)
            break;
        bytes -= bytesOf(oldest->second);
        uploads_.erase(oldest);
    }
    ++frame_;
}

} // namespace engine
