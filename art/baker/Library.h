// All drawings of art/svg by id, and the standalone SVG document that shows one of them.
#pragma once

#include <map>
#include <string>

#include "Variables.h"

namespace baker {

class Library {
public:
    explicit Library(const fs::path& source);

    // The symbol fitted into the size, with all it refers to and every variable replaced.
    std::string document(const std::string& symbol, int width, int height, const Variables& variables) const;

private:
    struct Definition {
        std::string xml;
        fs::path file;
    };

    void load(const fs::path& file);
    std::string gather(const std::string& symbol, const Variables& variables) const;

    std::map<std::string, Definition> definitions_;
    std::string style_;
};

} // namespace baker
