// A transparent image that drawings are rendered onto, and its encodings.
#pragma once

#include <cairo.h>

#include <string>

#include "Catalogue.h"

namespace baker {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* pen() const { return pen_; }
    void draw(const Drawing& drawing, double x, double y, double scale = 1);
    // PNG or lossless WebP, by the extension.
    void save(const fs::path& path) const;

private:
    cairo_surface_t* surface_;
    cairo_t* pen_;
};

} // namespace baker
