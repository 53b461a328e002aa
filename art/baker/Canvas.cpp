/*
 * Draws SVG pictures onto a Cairo surface and saves the result as PNG or WebP. Each drawing is
 * rendered by librsvg on a surface of its own and then painted at its place on the canvas. For
 * WebP the pixels are copied, converted from Cairo's premultiplied colours to plain ones, given
 * colour under their clear edges and encoded without loss. Failures in rendering or encoding are
 * thrown as exceptions.
 */
#include "Canvas.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Lettering.h"

namespace baker {
namespace {

// Of 0 to 9. Flat art is small already; higher levels only slow the bake.
constexpr int kWebpEffort = 1;

// Cairo stores colours multiplied by alpha, WebP wants them plain. With alpha 128 a channel of 64
// becomes (64 * 255 + 64) / 128 = 128, where the added half of alpha rounds to nearest. Alpha 0
// would divide by zero, and at 255 nothing changes.
uint32_t unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) { return ((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Clear pixels take a neighbour's colour, or a scaled sprite would blend black into its edges.
void bleedEdges(std::vector<uint32_t>& pixels, int width) {
    const int count = static_cast<int>(pixels.size());
    for (int at = 0; at < count; ++at) {
        if (pixels[at] >> 24)
            continue;
        for (int near : {at - 1, at + 1, at - width, at + width}) {
            // Only the colour bits are taken, so the pixel stays clear and cannot serve as a
            // source itself; the colour spreads by one pixel only. If several neighbours are
            // visible, the last in the list wins.
            if (near >= 0 && near < count && pixels[near] >> 24)
                pixels[at] = pixels[near] & 0xffffff;
        }
    }
}

std::string encodeWebp(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* rendered = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // ARGB32 rows have no padding in Cairo, so the pixels can be copied as one block. The copy
    // keeps the changes below off the canvas.
    std::vector<uint32_t> pixels(rendered, rendered + static_cast<size_t>(width) * height);
    for (uint32_t& pixel : pixels)
        pixel = unpremultiplied(pixel);
    bleedEdges(pixels, width);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("wrong libwebp version");
    WebPConfigLosslessPreset(&config, kWebpEffort);
    // Without this the encoder may change the colour of clear pixels and undo bleedEdges.
    config.exact = 1;

    std::string bytes;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width;
    picture.height = height;
    // The picture only borrows this memory: the vector must live until encoding is done, and
    // WebPPictureFree does not release it.
    picture.argb = pixels.data();
    picture.custom_ptr = &bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and reaches the
    // string through custom_ptr. It may be called several times; returning 1 lets encoding go on.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!encoded)
        throw std::runtime_error("cannot encode WebP");
    return bytes;
}

} // namespace

// The pen is created from the surface, so surface_ must be initialized first.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pen_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(pen_);
    cairo_surface_destroy(surface_);
}

// The scale changes the drawing's size, not its position: x and y are pixels on this canvas.
void Canvas::draw(const Drawing& drawing, double x, double y, double scale) {
    const std::string svg = fitLettering(drawing.svg);
    const RsvgRectangle viewport{0, 0, drawing.width * scale, drawing.height * scale};
    // A surface of its own keeps a drawing off its neighbours, and its opacity groups small.
    const Canvas own(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        rsvg_handle_render_document(handle, own.pen_, &viewport, &error);
        g_object_unref(handle);
    }
    // Loading and rendering report through the same pointer. The handle is already released here,
    // and the message is copied before the error that holds it is freed.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(drawing.name + ": " + message);
    }
    cairo_set_source_surface(pen_, own.surface_, x, y);
    cairo_paint(pen_);
}

void Canvas::save(const fs::path& path) const {
    // Pending drawing must reach the surface before encodeWebp reads its memory directly.
    cairo_surface_flush(surface_);
    // The extension chooses the format: anything but ".png" is written as WebP.
    if (path.extension() != ".png")
        return writeFile(path, encodeWebp(surface_));
    std::string bytes;
    // Cairo hands over the file in pieces, which are gathered so that nothing is written unless
    // encoding succeeds.
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_, append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode PNG");
    }
    writeFile(path, bytes);
}

} // namespace baker
