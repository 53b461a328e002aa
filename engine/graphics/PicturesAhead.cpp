// One worker thread and a little shared state behind one mutex. The main thread holds the mutex only to move a path
// or a finished picture in or out, never while anything is decoded or read.
#include "engine/graphics/PicturesAhead.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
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
    void wish(const std::vector<PictureFile>& pictures) {
        {
            const std::scoped_lock lock(mutex_);
            wish_.clear();
            ranks_.clear();
            for (const PictureFile& picture : pictures)
                if (ranks_.try_emplace(picture.path, wish_.size()).second)
                    wish_.push_back({picture.path, picture.size});
            if (!thread_.joinable() && !wish_.empty())
                thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    std::optional<DecodedPicture> take(const std::string& path) {
        std::optional<Decoded> found;
        {
            const std::scoped_lock lock(mutex_);
            if (auto entry = decoded_.find(path); entry != decoded_.end())
                found = drop(entry);
            if (Wished* wished = wishedAt(path))
                wished->settled = true;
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
        done_.wait(lock, [&] { return !busy_ && !nextRank(); });
    }

    void clear() {
        DecodedMap forgotten;
        {
            const std::scoped_lock lock(mutex_);
            wish_.clear();
            ranks_.clear();
            forgotten.swap(decoded_);
            current_.clear();
            bytes_ = 0;
        }
        wake_.notify_all();
    }

    std::optional<std::string> mostWished() {
        const std::scoped_lock lock(mutex_);
        for (const Wished& wished : wish_)
            if (decoded_.contains(wished.path))
                return wished.path;
        return std::nullopt;
    }

    bool holds(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return decoded_.contains(path);
    }

    void setHook(std::function<void(const std::string&)> hook) {
        const std::scoped_lock lock(mutex_);
        hook_ = std::move(hook);
    }

private:
    struct Wished {
        std::string path;
        std::optional<Size> size;
        // Taken, or found not to decode here: left alone until wished anew.
        bool settled = false;
    };

    struct Decoded {
        Stamp stamp;
        Size size;
        DecodedPicture picture;
    };
    using DecodedMap = std::unordered_map<std::string, Decoded>;

    Wished* wishedAt(const std::string& path) {
        const auto rank = ranks_.find(path);
        return rank == ranks_.end() ? nullptr : &wish_[rank->second];
    }

    // Out of the map, so that its memory may be let go after the mutex.
    Decoded drop(DecodedMap::iterator entry) {
        bytes_ -= bytesOf(entry->second.size);
        Decoded dropped = std::move(entry->second);
        decoded_.erase(entry);
        return dropped;
    }

    // The bytes of the wish up to that rank, its own included: of what is held, and of what is left to do and of known
    // size.
    double wishedUpTo(std::size_t rank) const {
        double bytes = 0;
        for (std::size_t earlier = 0; earlier <= rank; ++earlier)
            bytes += wishedBytes(wish_[earlier]);
        return bytes;
    }

    double wishedBytes(const Wished& wished) const {
        if (const auto held = decoded_.find(wished.path); held != decoded_.end())
            return bytesOf(held->second.size);
        return !wished.settled && wished.size ? bytesOf(*wished.size) : 0;
    }

    // The foremost pictures of the wish, those wished first up to half the budget, may have room made from pictures
    // wished less. The rest wait for room, and what is still wished stays held however the wish is reordered, since
    // dropping it for a picture wished a little more would only have it decoded again as the player turns back.
    static bool isForemost(double wishedUpToIt) { return wishedUpToIt <= kPicturesAheadBytes * kForemostShare; }
    static constexpr double kForemostShare = 0.5;

    // The first wished picture that is left to do and fits once what may make room for it has: the pictures no longer
    // wished, and for one of the foremost those wished after it too. One of unknown size is next as soon as it is
    // reached, since its size is what decides.
    std::optional<std::size_t> nextRank() const {
        double unwished = 0;
        for (const auto& [path, decoded] : decoded_)
            if (!ranks_.contains(path))
                unwished += bytesOf(decoded.size);
        double heldAfter = bytes_ - unwished; // of what is wished, held and not passed yet
        double wishedSoFar = 0;
        for (std::size_t rank = 0; rank < wish_.size(); ++rank) {
            const Wished& wished = wish_[rank];
            wishedSoFar += wishedBytes(wished);
            if (const auto held = decoded_.find(wished.path); held != decoded_.end()) {
                heldAfter -= bytesOf(held->second.size);
                continue;
            }
            if (wished.settled)
                continue;
            if (!wished.size)
                return rank;
            const double room = kPicturesAheadBytes - bytes_ + unwished + (isForemost(wishedSoFar) ? heldAfter : 0);
            if (bytesOf(*wished.size) <= room)
                return rank;
        }
        return std::nullopt;
    }

    // Makes room for the picture of that rank: the pictures no longer wished go first, then those wished least. Answers
    // them, so that their memory is let go after the mutex.
    std::vector<Decoded> makeRoomFor(std::size_t rank) {
        const bool foremost = isForemost(wishedUpTo(rank));
        std::vector<std::pair<std::size_t, std::string>> victims;
        for (const auto& [path, decoded] : decoded_) {
            const auto held = ranks_.find(path);
            if (held == ranks_.end())
                victims.emplace_back(wish_.size(), path);
            else if (foremost && held->second > rank)
                victims.emplace_back(held->second, path);
        }
        std::ranges::sort(victims, std::greater{});
        const double needed = bytesOf(*wish_[rank].size);
        std::vector<Decoded> dropped;
        for (const auto& [victimRank, path] : victims) {
            if (bytes_ + needed <= kPicturesAheadBytes)
                break;
            dropped.push_back(drop(decoded_.find(path)));
        }
        return dropped;
    }

    void run() {
        // What is decoded ahead must never hold up the frames, which have the main thread.
        constexpr int kLowerPriority = 10;
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLowerPriority);
        std::unique_lock lock(mutex_);
        for (;;) {
            std::optional<std::size_t> rank;
            wake_.wait(lock, [&] { return (rank = nextRank()).has_value(); });
            if (wish_[*rank].size)
                decode(*rank, lock);
            else
                readSize(*rank, lock);
            done_.notify_all();
        }
    }

    // Outside the lock, so the wish may have been replaced meanwhile: the path, not the entry, says where it went.
    template <typename Work>
    auto unlocked(std::unique_lock<std::mutex>& lock, Work work) {
        busy_ = true;
        lock.unlock();
        auto result = work();
        lock.lock();
        busy_ = false;
        return result;
    }

    void readSize(std::size_t rank, std::unique_lock<std::mutex>& lock) {
        const std::string path = wish_[rank].path;
        const std::optional<Size> size = unlocked(lock, [&] { return readImageSize(path); });
        Wished* still = wishedAt(path);
        if (!still)
            return;
        still->size = size;
        // One taken meanwhile stays settled.
        if (!size)
            still->settled = true;
    }

    void decode(std::size_t rank, std::unique_lock<std::mutex>& lock) {
        std::vector<Decoded> dropped = makeRoomFor(rank);
        const std::string path = current_ = wish_[rank].path;
        const std::function<void(const std::string&)> hook = hook_;
        std::optional<Decoded> decoded = unlocked(lock, [&] {
            dropped.clear();
            std::optional<Decoded> result = decodeFile(path);
            if (hook)
                hook(path);
            return result;
        });
        // Taken or forgotten meanwhile, the picture is no longer wanted.
        if (current_ != path)
            return;
        current_.clear();
        if (decoded) {
            bytes_ += bytesOf(decoded->size);
            decoded_.insert_or_assign(path, std::move(*decoded));
        } else if (Wished* still = wishedAt(path)) {
            still->settled = true;
        }
    }

    static std::optional<Decoded> decodeFile(const std::string& path) {
        const std::optional<Stamp> before = stampOf(path);
        if (!before)
            return std::nullopt;
        std::optional<Image> image = readWebpImage(path);
        // A picture that changed while it was read may be half of each version.
        if (!image || stampOf(path) != before)
            return std::nullopt;
        const Size size{static_cast<float>(image->width), static_cast<float>(image->height)};
        const Coverage coverage = coverageOf(*image);
        return Decoded{*before, size, {std::move(*image), coverage}};
    }

    std::mutex mutex_;
    std::condition_variable wake_; // for the worker
    std::condition_variable done_; // for those who await it
    std::vector<Wished> wish_;
    std::unordered_map<std::string, std::size_t> ranks_; // where each path stands in the wish
    DecodedMap decoded_;
    std::string current_; // being decoded, and still wanted
    bool busy_ = false;   // reading or decoding, with the mutex let go
    double bytes_ = 0;    // of what decoded_ holds
    std::function<void(const std::string&)> hook_;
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
    worker().wish(pictures);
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

std::optional<std::string> mostWishedDecodedAhead() {
    return worker().mostWished();
}

bool isDecodedAhead(const std::string& path) {
    return worker().holds(path);
}

void setDecodingHook(std::function<void(const std::string& path)> hook) {
    worker().setHook(std::move(hook));
}

} // namespace engine
