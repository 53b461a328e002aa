/*
 * Draws the pictures whose names match the given patterns onto one captioned sheet. writeSheet
 * first places all cells in rows from left to right, since the height of the canvas must be known
 * before it is created, and then paints drawings and captions. The cells point into the catalogue,
 * which must stay unchanged meanwhile.
 */
#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

#include "Bake.h"
#include "Canvas.h"

namespace baker {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 14;
constexpr int kLetterWidth = 6;
// Leaves room for a caption of 72 / 6 = 12 letters under even the smallest drawing's share of the
// row.
constexpr int kNarrowestCell = 72;

struct Cell {
    const Drawing* drawing;
    int x;
    int y;
    int width;
};

std::vector<const Drawing*> matching(const Catalogue& catalogue, const std::vector<std::string>& patterns) {
    std::vector<const Drawing*> drawings;
    for (const Output& output : catalogue.outputs) {
        for (const Drawing& drawing : output.drawings) {
            // A picture of its own goes by its name, a drawing in an atlas by both names, as in
            // "spine/a.webp/b".
            const std::string name = drawing.name == output.name ? output.name : output.name + "/" + drawing.name;
            const auto matches = [&](const std::string& pattern) {
                return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
            };
            if (std::ranges::any_of(patterns, matches))
                drawings.push_back(&drawing);
        }
    }
    if (drawings.empty())
        throw std::runtime_error("no picture matches");
    return drawings;
}

// The end of a name tells it from its neighbours.
std::string captionOf(const Cell& cell) {
    const std::string stem = fs::path(cell.drawing->name).stem();
    // Keeps as many characters from the end as the cell has room for: 12 in a cell of 72. Shorter
    // names stay whole.
    return stem.substr(stem.size() - std::min<size_t>(stem.size(), cell.width / kLetterWidth));
}

} // namespace

void writeSheet(const Catalogue& catalogue, const fs::path& file, const std::vector<std::string>& patterns,
                double scale) {
    std::vector<Cell> cells;
    int x = kGap;
    int y = kGap;
    int height = 0;
    for (const Drawing* drawing : matching(catalogue, patterns)) {
        const int width = std::max(kNarrowestCell, static_cast<int>(drawing->width * scale));
        // The first cell of a row is placed even if it is wider than the sheet; otherwise it would
        // leave an empty row behind.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            // The height already includes the gap below the tallest cell so far.
            y = height;
        }
        cells.push_back({drawing, x, y, width});
        x += width + kGap;
        height = std::max(height, y + kCaptionHeight + static_cast<int>(drawing->height * scale) + kGap);
    }

    Canvas canvas(kSheetWidth, height);
    cairo_t* pen = canvas.pen();
    cairo_set_source_rgb(pen, 0.42, 0.45, 0.5);
    cairo_paint(pen);
    for (const Cell& cell : cells) {
        canvas.draw(*cell.drawing, cell.x, cell.y + kCaptionHeight, scale);
        cairo_set_source_rgb(pen, 1, 1, 1);
        // The baseline lies 4 pixels above the drawing: for a cell at y = 10 the caption is at 20
        // and the drawing starts at 24.
        cairo_move_to(pen, cell.x, cell.y + kCaptionHeight - 4);
        cairo_show_text(pen, captionOf(cell).c_str());
    }
    canvas.save(fs::absolute(file));
}

} // namespace baker
