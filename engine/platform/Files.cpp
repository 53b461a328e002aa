/*
 * Reads, replaces and renames files through POSIX calls. Reading goes through assetPath(), which
 * leaves absolute names alone and puts the asset directory before others, while the calls that
 * change files refuse relative paths. A write fills a temporary neighbour and renames it over the
 * target. Missing names gather in a set, so that a repeated one is not logged again.
 */
#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 32768;

// Owns one descriptor and closes it on every way out of a scope. Copies are ruled out because two
// owners would close the same number twice, and by then it might belong to another file.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool isAbsolute(std::string_view name) {
    return name.starts_with('/');
}

// In /work, "data" becomes "/work/data/", so a later change of working directory does no harm. An
// empty path stays empty: paths built from an empty writable directory are then relative, and
// write() refuses them.
std::string asDirectory(const std::string& path) {
    if (path.empty())
        return {};
    std::error_code error;
    std::string directory = std::filesystem::absolute(path, error).string();
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (!file.isOpen())
        return false;
    // One write() may take only part of the bytes, so the view shrinks by what was taken. After an
    // interrupting signal the same rest is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    // The content must be on the disk before the caller renames the file, or a power cut could
    // leave the final name on incomplete data.
    return ::fdatasync(file.number()) == 0;
}

} // namespace

Files::Files(const std::string& assetDirectory, const std::string& writableDirectory)
    : assetDirectory_(asDirectory(assetDirectory)), writableDirectory_(asDirectory(writableDirectory)) {}

std::string Files::assetPath(std::string_view name) const {
    return isAbsolute(name) ? std::string(name) : assetDirectory_ + std::string(name);
}

bool Files::exists(std::string_view name) const {
    // An empty name would resolve to the asset directory itself and seem to exist.
    return !name.empty() && ::access(assetPath(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const Descriptor file(::open(assetPath(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return std::nullopt;
    std::string bytes;
    std::array<char, kReadChunk> chunk;
    for (;;) {
        const ssize_t count = ::read(file.number(), chunk.data(), chunk.size());
        // Zero marks the end of the file, so an empty file gives an empty string and not nullopt.
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

bool Files::write(const std::string& path, std::string_view bytes) const {
    if (!isAbsolute(path)) {
        logOnce("cannot write " + path + ": not an absolute path");
        return false;
    }
    // It lies in the same directory because rename() cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (writeAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // Copied before unlink(), which may set errno itself.
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    logOnce("cannot write " + path + ": " + reason);
    return false;
}

bool Files::remove(const std::string& path) const {
    return isAbsolute(path) && ::unlink(path.c_str()) == 0;
}

bool Files::moveAside(const std::string& path) const {
    if (!isAbsolute(path))
        return false;
    std::string target = path + ".damaged";
    // rename() would silently replace an existing target, so a free name is sought first: with
    // "x.damaged" and "x.damaged.1" taken, "x.damaged.2" is used.
    for (int number = 1; exists(target); ++number)
        target = path + ".damaged." + std::to_string(number);
    return std::rename(path.c_str(), target.c_str()) == 0;
}

void Files::noteMissingAsset(std::string_view name) {
    if (missingAssets_.emplace(name).second)
        logOnce("missing asset: " + std::string(name));
}

std::string assetsBesideProgram() {
    std::error_code error;
    // A program at /opt/app/game gives "/opt/app/assets". If the link cannot be read, the path is
    // empty and the result is the relative "assets".
    return std::filesystem::read_symlink("/proc/self/exe", error).replace_filename("assets").string();
}

} // namespace engine
