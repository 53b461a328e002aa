/*
 * Reads and writes one property list file and remembers both its entries and its exact text. Any
 * successful read or write renews that memory, which later serves to spot changes and loss
 * cheaply. A file that exists but cannot be parsed is marked as damaged and must be moved aside
 * before a write can go ahead.
 */
#include "state/save/SaveFile.h"

#include "engine/platform/Files.h"

bool SaveFile::exists() const {
    return engine::files().exists(path_);
}

std::optional<engine::PropertyList> SaveFile::read() {
    auto bytes = engine::files().read(path_);
    auto entries = bytes ? engine::PropertyList::parse(*bytes) : std::nullopt;
    if (!entries && exists()) {
        damaged_ = true;
        clearDamage();
    }
    if (entries) {
        lastSeen_ = entries;
        lastBytes_ = std::move(*bytes);
    }
    return entries;
}

std::optional<engine::PropertyList> SaveFile::readIfChanged() {
    // Copied before the read, which replaces lastSeen_ with the new entries.
    const auto seen = lastSeen_;
    auto entries = read();
    return entries == seen ? std::nullopt : entries;
}

bool SaveFile::write(const engine::PropertyList& entries) {
    std::string bytes = entries.toXml();
    // The order matters: if the damaged file cannot be moved, nothing is written over it. The
    // memory is renewed only after the write succeeds.
    if (!clearDamage() || !engine::files().write(path_, bytes))
        return false;
    lastSeen_ = entries;
    lastBytes_ = std::move(bytes);
    return true;
}

bool SaveFile::lost() {
    // The text last written is compared first, so that a file in order is not parsed at every save.
    const auto bytes = engine::files().read(path_);
    if (bytes && ((!lastBytes_.empty() && *bytes == lastBytes_) || engine::PropertyList::parse(*bytes)))
        return false;
    damaged_ = exists();
    return true;
}

bool SaveFile::clearDamage() {
    if (damaged_)
        damaged_ = exists() && !engine::files().moveAside(path_);
    return !damaged_;
}
