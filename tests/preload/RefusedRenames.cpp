// Preloaded into a program, fills its disk on demand: while the file that REFUSE_RENAMES_WHILE names exists, every
// rename fails as on a full disk. Each save ends in a rename, so none gets through and the old files stay.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" [[gnu::visibility("default")]] int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const char* flag = std::getenv("REFUSE_RENAMES_WHILE");
    if (flag && ::access(flag, F_OK) == 0) {
        errno = ENOSPC;
        return -1;
    }
    return next(from, to);
}
