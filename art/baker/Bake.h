// The baker's two jobs: bringing the assets folder up to date, and contact sheets for the artist.
#pragma once

#include "Catalogue.h"

namespace baker {

// Writes what has changed and removes what is no longer listed. Failures are added to the catalogue's errors.
void bake(Catalogue& catalogue, const fs::path& folder);

// One captioned image of all drawings whose names match a shell pattern; an atlas's are "spine/<stem>.webp/<name>".
void writeSheet(const Catalogue& catalogue, const fs::path& file, const std::vector<std::string>& patterns,
                double scale);

} // namespace baker
