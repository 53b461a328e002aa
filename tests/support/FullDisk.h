// A disk that is full for as long as one of these lives: no file may grow past a few bytes, so every save fails
// halfway through and leaves the old file as it was.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{.rlim_cur = kFewBytes, .rlim_max = usual_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    static constexpr rlim_t kFewBytes = 100;
    rlimit usual_{};
    void (*handler_)(int);
};
