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
    if (entries)
        lastSeen_ = entries;
    return entries;
}

std::optional<engine::PropertyList> SaveFile::readIfChanged() {
    const auto seen = lastSeen_;
    auto entries = read();
    return entries == seen ? std::nullopt : entries;
}

bool SaveFile::write(const engine::PropertyList& entries) {
    if (!clearDamage() || !entries.save(path_))
        return false;
    lastSeen_ = entries;
    return true;
}

bool SaveFile::clearDamage() {
    if (damaged_)
        damaged_ = exists() && !engine::files().moveAside(path_);
    return !damaged_;
}
