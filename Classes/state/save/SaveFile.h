// One save file, which is never written over while it holds something that could not be read.
#pragma once

#include "engine/platform/PropertyList.h"

class SaveFile {
public:
    SaveFile() = default;
    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    bool exists() const;
    // Nothing when the file is missing or damaged. A damaged file is moved aside, for support to rescue.
    std::optional<engine::PropertyList> read();
    bool write(const engine::PropertyList& entries);
    // As read, but also nothing when the file holds just what this object last read from it or wrote to it.
    std::optional<engine::PropertyList> readIfChanged();
    // The entries last read from the file or written to it.
    const std::optional<engine::PropertyList>& held() const { return lastSeen_; }
    // True when the file no longer reads back: deleted, emptied, cut short, overwritten or replaced by a directory.
    // What stands in its place is moved aside by the next write.
    bool lost();

private:
    bool clearDamage();

    std::string path_;
    bool damaged_ = false;                         // and still in its place
    std::optional<engine::PropertyList> lastSeen_; // the entries last read or written
    std::string lastBytes_;                        // and the text they were read from or written as
};
