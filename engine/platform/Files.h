// Access to the read-only assets and to the application's writable directory.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// A name is either an absolute path or relative to the asset directory. Assets are never changed, so
// write, remove and moveAside take absolute paths only: writablePath() + "file".
class Files {
public:
    Files() = default;
    Files(const std::string& assetDirectory, const std::string& writableDirectory);

    // Absolute, and ends with '/'.
    const std::string& writablePath() const { return writableDirectory_; }
    std::string assetPath(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    // Atomic: whatever interrupts it, the file holds either its old or its new content.
    bool write(const std::string& path, std::string_view bytes) const;
    bool remove(const std::string& path) const;
    // Renames the file to "<path>.damaged", or "<path>.damaged.N" so as never to replace an earlier one.
    bool moveAside(const std::string& path) const;

    void noteMissingAsset(std::string_view name);
    const std::set<std::string>& missingAssets() const { return missingAssets_; }

private:
    std::string assetDirectory_;
    std::string writableDirectory_;
    std::set<std::string> missingAssets_;
};

Files& files();

// Where the build puts the assets: the folder "assets" beside the running program.
std::string assetsBesideProgram();

} // namespace engine
