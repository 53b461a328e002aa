// Expands the manifests and the skeletons into the list of files to bake.
#pragma once

#include <string>
#include <vector>

#include "Files.h"

namespace baker {

struct Drawing {
    std::string name;
    std::string svg; // standalone: its text alone decides the pixels
    int width = 0;
    int height = 0;
    int x = 0; // place in the image, from the top left
    int y = 0;
};

// An image of one or more drawings or, without drawings, a text file.
struct Output {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Drawing> drawings;
    std::string text;
};

struct Catalogue {
    std::vector<Output> outputs;
    std::vector<std::string> errors; // one faulty entry does not hide the next
};

Catalogue readCatalogue(const fs::path& source);

} // namespace baker
