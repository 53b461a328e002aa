// A few threads for the whole process, kept busy by whichever frame has work for them; each frame's work is shared
// with them behind one mutex, which no one holds while pixels are made.
#include "engine/graphics/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <numeric>
#include <thread>

namespace engine {
namespace {

// Beyond four, the largest picture alone decides.
constexpr unsigned kThreads = 4;

// Never destroyed, like the worker that decodes ahead: a thread may be busy while the process ends.
class Threads {
public:
    static Threads& get() {
        static auto& instance = *new Threads;
        return instance;
    }

    unsigned count() const { return count_; }

    void post(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    Threads() : count_(std::min(kThreads, std::max(std::thread::hardware_concurrency(), 1U))) {
        for (unsigned thread = 0; thread < count_; ++thread)
            std::thread([this] { run(); }).detach();
    }

    [[noreturn]] void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    const unsigned count_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
};

std::optional<DecodedPicture> pixelsOf(const PixelsWanted& wanted) {
    std::optional<Image> image;
    if (const auto* picture = std::get_if<PictureFile>(&wanted))
        image = readWebpImage(picture->path);
    else
        image = rasteriseText(std::get<TextBlock>(wanted));
    if (!image)
        return std::nullopt;
    const Coverage coverage = coverageOf(*image);
    return DecodedPicture{std::move(*image), coverage};
}

double areaOf(const PixelsWanted& wanted) {
    const auto* picture = std::get_if<PictureFile>(&wanted);
    return picture && picture->size ? picture->size->width * picture->size->height : 0;
}

} // namespace

struct SideBySide::Shared {
    struct Slot {
        PixelsWanted wanted;
        std::atomic<bool> claimed = false;
        bool done = false; // under the mutex, as is the result
        bool taken = false;
        std::optional<DecodedPicture> result;
    };

    Shared(std::vector<PixelsWanted> all, std::function<void(std::size_t)> madeHook)
        : slots(all.size()), order(all.size()), hook(std::move(madeHook)) {
        for (std::size_t index = 0; index < all.size(); ++index)
            slots[index].wanted = std::move(all[index]);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return areaOf(slots[index].wanted); });
    }

    void make(std::size_t index) {
        Slot& slot = slots[index];
        std::optional<DecodedPicture> result = pixelsOf(slot.wanted);
        if (hook)
            hook(index);
        {
            const std::scoped_lock lock(mutex);
            slot.result = std::move(result);
            slot.done = true;
        }
        ready.notify_all();
    }

    // On one of the threads: whatever nobody has claimed, until there is nothing left or the frame is done with it.
    void work() {
        {
            const std::scoped_lock lock(mutex);
            if (stopping)
                return;
            ++working;
        }
        for (const std::size_t index : order)
            if (!stopping && !slots[index].claimed.exchange(true))
                make(index);
        {
            const std::scoped_lock lock(mutex);
            --working;
        }
        ready.notify_all();
    }

    std::vector<Slot> slots;
    std::vector<std::size_t> order; // the largest first, so that no thread is left with one at the end
    const std::function<void(std::size_t)> hook;
    std::mutex mutex;
    std::condition_variable ready;
    // Set under the mutex, so that no thread starts once the frame is done; read without it by those under way.
    std::atomic<bool> stopping = false;
    int working = 0; // under the mutex
};

SideBySide::SideBySide(std::vector<PixelsWanted> wanted, std::function<void(std::size_t index)> hook)
    : shared_(std::make_shared<Shared>(std::move(wanted), std::move(hook))) {
    if (shared_->slots.empty())
        return;
    Threads& threads = Threads::get();
    const std::size_t helpers = std::min<std::size_t>(threads.count(), shared_->slots.size());
    for (std::size_t helper = 0; helper < helpers; ++helper)
        threads.post([shared = shared_] { shared->work(); });
}

SideBySide::~SideBySide() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->ready.wait(lock, [&] { return shared_->working == 0; });
}

std::optional<DecodedPicture> SideBySide::take(std::size_t index) {
    if (index >= shared_->slots.size())
        return std::nullopt;
    Shared::Slot& slot = shared_->slots[index];
    if (!slot.claimed.exchange(true))
        shared_->make(index);
    std::unique_lock lock(shared_->mutex);
    shared_->ready.wait(lock, [&] { return slot.done; });
    if (slot.taken)
        return std::nullopt;
    slot.taken = true;
    return std::move(slot.result);
}

void startSideBySide() {
    static std::once_flag started;
    std::call_once(started, [] {
        Threads& threads = Threads::get();
        // Each waits for the others, so that every thread takes one.
        auto allDrawn = std::make_shared<std::latch>(threads.count());
        for (unsigned thread = 0; thread < threads.count(); ++thread)
            threads.post([allDrawn] {
                rasteriseText({.text = "0"});
                allDrawn->arrive_and_wait();
            });
    });
}

} // namespace engine
