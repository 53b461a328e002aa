#include "state/save/SaveFile.h"

#include "engine/platform/Files.h"

bool SaveFile::exists() const {
    return engine::files().exists(path_);
}

std::optional<engine::PropertyList> SaveFile::read() {
    auto entries = engine::PropertyList::load(path_);
    if (!entries && exists()) {
        damaged_ = true;
        clearDamage();
    }
    return entries;
}

bool SaveFile::write(const engine::PropertyList& entries) {
    return clearDamage() && entries.save(path_);
}

bool SaveFile::clearDamage() {
    if (damaged_)
        damaged_ = exists() && !engine::files().moveAside(path_);
    return !damaged_;
}
