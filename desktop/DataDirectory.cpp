#include "desktop/DataDirectory.h"

#include "desktop/StartError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
    throw StartError("cannot save in " + path + ": " + reason);
}

// Permissions don't tell: only trying finds a read-only or special file system.
void requireWritable(const std::string& path) {
    std::string probe = path + "/.probe-XXXXXX";
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0)
        refuse(path, std::strerror(errno));
    ::close(descriptor);
    ::unlink(probe.c_str());
}

int openDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        refuse(path, error.message());
    requireWritable(path);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        refuse(path, std::strerror(errno));
    return descriptor;
}

} // namespace

// The lock is the kernel's and goes with the process, so a crash leaves nothing stale behind. A file system that
// has no locks is no reason to keep the player out.
DataDirectory::DataDirectory(const std::string& path) : descriptor_(openDirectory(path)) {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw StartError("the game is already running on " + path);
    }
}

DataDirectory::~DataDirectory() {
    ::close(descriptor_);
}
