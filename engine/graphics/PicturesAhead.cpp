// One worker thread and a little shared state behind one mutex. The main thread holds the mutex only to move a path
// or a finished picture in or out, never while anything is decoded or read.
#include "engine/graphics/PicturesAhead.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

// What tells one version of a file from another without reading it: a rewrite changes the time, and a replacement by
// rename changes the inode.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& path) {
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * kNsPerSecond + status.st_mtim.tv_nsec};
}

double bytesOf(Size size) {
    return 4.0 * size.width * size.height;
}

class Worker {
public:
    void queue(const std::vector<PictureFile>& pictures) {
        {
            const std::scoped_lock lock(mutex_);
            for (const PictureFile& picture : pictures)
                if (bytesOf(picture.size) <= kPicturesAheadBytes && known_.insert(picture.path).second)
                    queue_.push_back(picture);
            if (!thread_.joinable() && !queue_.empty())
                thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    std::optional<DecodedPicture> take(const std::string& path) {
        std::optional<Decoded> found;
        {
            const std::scoped_lock lock(mutex_);
            if (auto entry = decoded_.find(path); entry != decoded_.end()) {
                found = std::move(entry->second);
                decoded_.erase(entry);
                bytes_ -= bytesOf(found->size);
            }
            std::erase_if(queue_, [&](const PictureFile& queued) { return queued.path == path; });
            if (current_ == path)
                current_.clear();
        }
        wake_.notify_all();
        // A file that has changed since is decoded anew by the caller.
        if (found && stampOf(path) == found->stamp)
            return std::move(found->picture);
        return std::nullopt;
    }

    void await() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return current_.empty() && (queue_.empty() || !hasRoomFor(queue_.front())); });
    }

    void clear() {
        {
            const std::scoped_lock lock(mutex_);
            queue_.clear();
            decoded_.clear();
            known_.clear();
            current_.clear();
            bytes_ = 0;
        }
        wake_.notify_all();
    }

private:
    struct Decoded {
        Stamp stamp;
        Size size;
        DecodedPicture picture;
    };

    bool hasRoomFor(const PictureFile& picture) const { return bytes_ + bytesOf(picture.size) <= kPicturesAheadBytes; }

    void run() {
        // What is decoded ahead must never hold up the frames, which have the main thread.
        constexpr int kLowerPriority = 10;
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLowerPriority);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !queue_.empty() && hasRoomFor(queue_.front()); });
            const PictureFile picture = queue_.front();
            queue_.pop_front();
            current_ = picture.path;
            lock.unlock();
            std::optional<Decoded> decoded = decode(picture);
            lock.lock();
            // Taken or forgotten meanwhile, the picture is no longer wanted.
            if (decoded && current_ == picture.path) {
                bytes_ += bytesOf(decoded->size);
                decoded_.insert_or_assign(picture.path, std::move(*decoded));
            }
            current_.clear();
            done_.notify_all();
        }
    }

    static std::optional<Decoded> decode(const PictureFile& picture) {
        const std::optional<Stamp> before = stampOf(picture.path);
        if (!before)
            return std::nullopt;
        std::optional<Image> image = readWebpImage(picture.path);
        // A picture that changed while it was read may be half of each version.
        if (!image || stampOf(picture.path) != before)
            return std::nullopt;
        const Size size{static_cast<float>(image->width), static_cast<float>(image->height)};
        const Coverage coverage = coverageOf(*image);
        return Decoded{*before, size, {std::move(*image), coverage}};
    }

    std::mutex mutex_;
    std::condition_variable wake_; // for the worker
    std::condition_variable done_; // for those who await it
    std::deque<PictureFile> queue_;
    std::set<std::string> known_;
    std::unordered_map<std::string, Decoded> decoded_;
    std::string current_; // being decoded, and still wanted
    double bytes_ = 0;
    // Last, so that everything it uses is there before it starts.
    std::thread thread_;
};

// Never destroyed, like the director: the frames may go on on another thread while the process ends, and the worker
// itself, busy with a picture, simply ends with the process.
Worker& worker() {
    static auto& instance = *new Worker;
    return instance;
}

} // namespace

void decodeAhead(const std::vector<PictureFile>& pictures) {
    worker().queue(pictures);
}

std::optional<DecodedPicture> takeDecodedAhead(const std::string& path) {
    return worker().take(path);
}

void awaitDecodingAhead() {
    worker().await();
}

void clearDecodedAhead() {
    worker().clear();
}

} // namespace engine
