/*
 * Builds the list of files to bake, with the SVG text of their drawings already complete.
 * readCatalogue loads the tables and the symbol library once, in a SourceReader, and passes
 * manifest entries and skeleton files through it. Both routes use expand, which turns one entry
 * into its numbered and translated variants, and draw, which settles name, size and SVG of one
 * variant. Pictures then become images of their own, while the drawings of a skeleton are packed
 * into one atlas. A failure inside an entry or a skeleton is recorded in errors and the next one
 * is tried.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Library.h"

namespace baker {
namespace {

// Pixels kept free between neighbours and along the edges of the atlas.
constexpr int kAtlasGap = 2;

// Shelves, tallest first, in a roughly square image.
void pack(Output& atlas) {
    // The first drawing of a shelf is its tallest, so little height is lost beside it. Equal
    // heights keep their order, which keeps the layout repeatable.
    std::ranges::stable_sort(atlas.drawings, std::greater{}, &Drawing::height);
    double area = 0;
    int limit = 0;
    for (const Drawing& drawing : atlas.drawings) {
        area += (drawing.width + kAtlasGap) * (drawing.height + kAtlasGap);
        // The widest drawing must fit with a gap on both sides, so a drawing at the start of a
        // shelf never exceeds the limit.
        limit = std::max(limit, drawing.width + 2 * kAtlasGap);
    }
    // Two drawings of 100 by 50 give an area of 2 * 102 * 52 = 10608 and a limit of 113. The
    // second does not fit beside the first, so they land at (2, 2) and (2, 54) in an image of 104
    // by 106.
    limit = std::max(limit, static_cast<int>(std::sqrt(area) * 1.1));
    int x = kAtlasGap;
    int y = kAtlasGap;
    for (Drawing& drawing : atlas.drawings) {
        if (x + drawing.width + kAtlasGap > limit) {
            x = kAtlasGap;
            // The height so far already includes the gap below the lowest drawing, so the new
            // shelf cannot overlap an earlier one.
            y = atlas.height;
        }
        drawing.x = x;
        drawing.y = y;
        x += drawing.width + kAtlasGap;
        atlas.width = std::max(atlas.width, x);
        atlas.height = std::max(atlas.height, y + drawing.height + kAtlasGap);
    }
}

class SourceReader {
public:
    explicit SourceReader(const fs::path& source) : tables_(source), library_(source) {}

    std::vector<Output> pictures(const Json::Value& entry) const {
        std::vector<Output> outputs;
        for (const Drawing& drawing : expand(entry["name"].asString(), entry)) {
            outputs.push_back({drawing.name, drawing.width, drawing.height, {drawing}, {}});
        }
        return outputs;
    }

    std::vector<Output> skeleton(const fs::path& file) const {
        Json::Value skeleton = readJson(file);
        Json::Value pictures;
        // Moves the member out, so the skeleton written below no longer has it. Without such a
        // member the value stays null, has no names and ends in the exception below.
        skeleton.removeMember("pictures", &pictures);
        const std::string stem = file.stem();

        Output image{"spine/" + stem + ".webp", 0, 0, {}, {}};
        for (const auto& name : pictures.getMemberNames()) {
            std::ranges::move(expand(name, pictures[name]), std::back_inserter(image.drawings));
        }
        if (image.drawings.empty())
            throw std::runtime_error("no pictures");
        // Must come before the atlas text is built, which reads the places set here.
        pack(image);

        Json::Value atlas;
        atlas["image"] = stem + ".webp";
        for (const Drawing& drawing : image.drawings) {
            // Indexing creates a null member for a new name; anything else means that an earlier
            // drawing has the same name. The place is stored as [x, y, width, height].
            Json::Value& place = atlas["pictures"][drawing.name];
            if (!place.isNull())
                throw std::runtime_error("duplicate picture " + drawing.name);
            for (int figure : {drawing.x, drawing.y, drawing.width, drawing.height})
                place.append(figure);
        }
        return {std::move(image),
                {"spine/" + stem + ".atlas", 0, 0, {}, toJson(atlas)},
                {"spine/" + stem + ".json", 0, 0, {}, toJson(skeleton)}};
    }

private:
    std::vector<Drawing> expand(const std::string& name, const Json::Value& entry) const {
        const Json::Value& range = entry["range"];
        const Json::Value& each = entry["each"];
        const int first = range[0].asInt();
        // A range of [3, 5] counts i through 3, 4 and 5. Without a range, four members in "each"
        // count 0 to 3, and an entry with neither is drawn once with i = 0.
        const int last = range.isNull() ? std::max(1, static_cast<int>(each.size())) - 1 : range[1].asInt();
        const bool lettered = name.find("{{lang") != std::string::npos;

        std::vector<Drawing> drawings;
        for (int i = first; i <= last; ++i) {
            // Starts afresh for each i, so that nothing set for one variant leaks into the next.
            Variables variables(tables_);
            variables.set("i", std::to_string(i));
            variables.setAll(entry["vars"]);
            // Later settings replace earlier ones: "each" wins over "vars", and "vars" over i. The
            // index is relative, so with a range from 3 the first member goes to i = 3; past the
            // end there is nothing to set.
            variables.setAll(each[i - first]);
            if (!lettered) {
                drawings.push_back(draw(name, entry, variables));
                continue;
            }
            for (const auto& [language, words] : tables_.words) {
                variables.set("lang", language);
                drawings.push_back(draw(name, entry, variables));
            }
        }
        return drawings;
    }

    // Takes the variables by value, so that w and h set here do not reach the size of the next
    // language.
    Drawing draw(const std::string& name, const Json::Value& entry, Variables variables) const {
        Drawing drawing;
        // The raw name stands in until it is substituted, so an error in the name itself can still
        // be reported with it.
        drawing.name = name;
        try {
            drawing.name = variables.substitute(name);
            const auto side = [&](int n) {
                // Text that does not start with a number becomes 0 and is refused below.
                return std::atoi(variables.substitute(entry["size"][n].asString()).c_str());
            };
            drawing.width = side(0);
            drawing.height = side(1);
            if (drawing.width <= 0 || drawing.height <= 0)
                throw std::runtime_error("needs a size");
            // Set after the size is known, for use in the symbol's name and in the drawing itself.
            variables.set("w", std::to_string(drawing.width));
            variables.set("h", std::to_string(drawing.height));
            drawing.svg = library_.document(variables.substitute(entry["symbol"].asString()), drawing.width,
                                            drawing.height, variables);
        } catch (const std::exception& error) {
            throw std::runtime_error(drawing.name + ": " + error.what());
        }
        return drawing;
    }

    // The variables of a drawing point to these tables, so they must live as long as any expansion
    // runs.
    Tables tables_;
    Library library_;
};

} // namespace

Catalogue readCatalogue(const fs::path& source) {
    const SourceReader reader(source);
    Catalogue catalogue;
    std::set<std::string> names;
    // Calls makeOutputs inside the try block, so that its exceptions are recorded too. Outputs
    // added before a duplicate name stay in the catalogue.
    const auto add = [&](const fs::path& file, const auto& makeOutputs) {
        try {
            for (Output& output : makeOutputs()) {
                if (!names.insert(output.name).second)
                    throw std::runtime_error("duplicate name " + output.name);
                catalogue.outputs.push_back(std::move(output));
            }
        } catch (const std::exception& error) {
            catalogue.errors.push_back(file.lexically_relative(source).string() + ": " + error.what());
        }
    };
    for (const auto& file : filesIn(source / "manifest", ".json")) {
        // The manifest is parsed outside add: a syntax error in it leaves readCatalogue as an
        // exception, while an unreadable skeleton is listed among the errors.
        for (const Json::Value& entry : readJson(file))
            add(file, [&] { return reader.pictures(entry); });
    }
    for (const auto& file : filesIn(source / "skeletons", ".json"))
        add(file, [&] { return reader.skeleton(file); });
    return catalogue;
}

} // namespace baker
