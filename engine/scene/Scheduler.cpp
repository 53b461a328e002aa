/*
 * Advances the timers and actions of the nodes once a frame. A timetable enlists itself when it
 * gets an entry and leaves the list once it has none; for each one, actions go before timers.
 * Stopping only marks an entry, and dropStopped() removes it at the end of advance(), so an entry
 * outlives its own callback even when that callback stops it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// Stamped on new entries to hold them back for the rest of their frame. One added by a callback in
// frame 7 first advances in frame 8, and so does one added between the two.
std::uint64_t frame = 0;

std::vector<Ref<Timetable>>& enlistedTimetables() {
    // Never destroyed: nodes may still schedule while the program's statics go away.
    static auto* const timetables = new std::vector<Ref<Timetable>>;
    return *timetables;
}

} // namespace

void Timetable::addTimer(std::string_view key, double interval, bool repeats, std::function<void(float)> callback) {
    // The old timer is only marked, so two entries may share a key for a while; hasTimer() skips
    // the stopped one.
    stopTimer(key);
    // Held by pointer so that a Timer stays put when its callback adds others and the vector
    // grows.
    timers_.push_back(
        std::make_unique<Timer>(Timer{{frame}, std::string(key), interval, repeats, std::move(callback)}));
    enlist();
}

bool Timetable::hasTimer(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return !timer->stopped && timer->key == key; });
}

void Timetable::stopTimer(std::string_view key) {
    for (auto& timer : timers_)
        timer->stopped |= timer->key == key;
}

void Timetable::stopTimers() {
    for (auto& timer : timers_)
        timer->stopped = true;
}

void Timetable::addAction(Action action, Id tag) {
    runs_.push_back(std::make_unique<Run>(Run{{frame}, action.release(), tag}));
    enlist();
}

bool Timetable::hasActions() const {
    return std::ranges::any_of(runs_, [](const auto& run) { return !run->stopped; });
}

void Timetable::stopActions(std::optional<Id> tag) {
    for (auto& run : runs_)
        run->stopped |= !tag || run->tag == *tag;
}

void Timetable::abandon() {
    // advance() returns at once without a node, and the empty lists make advanceAll() drop the
    // timetable.
    node_ = nullptr;
    timers_.clear();
    runs_.clear();
}

void Timetable::enlist() {
    if (!std::exchange(enlisted_, true))
        enlistedTimetables().emplace_back(this);
}

void Timetable::advanceAll(double seconds) {
    ++frame;
    auto& timetables = enlistedTimetables();
    // By index and count: a timetable enlisted by a callback waits for the next frame.
    for (std::size_t i = 0, count = timetables.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        timetables[i]->advance(seconds);
    std::erase_if(timetables, [](Timetable* timetable) {
        // The flag must match membership, or enlist() would add a timetable twice or not at all.
        // Entries of a paused or off-stage node keep it listed.
        timetable->enlisted_ = !timetable->timers_.empty() || !timetable->runs_.empty();
        return !timetable->enlisted_;
    });
}

bool Timetable::mayAdvance(const Entry& entry) const {
    return !entry.stopped && entry.addedInFrame != frame && node_->isRunning() && !node_->isPaused();
}

void Timetable::advance(double seconds) {
    if (!node_)
        return;
    // Were the node destroyed by a callback, abandon() would clear the lists being walked.
    const Ref<Node> held = node_;
    // By index: a callback may add to either list.
    for (std::size_t i = 0; i < runs_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (mayAdvance(*runs_[i]))
            advanceRun(*runs_[i], seconds);
    for (std::size_t i = 0; i < timers_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (mayAdvance(*timers_[i]))
            advanceTimer(*timers_[i], seconds);
    dropStopped();
}

void Timetable::advanceTimer(Timer& timer, double seconds) {
    // Must not reach the loop below, which would never use up `elapsed` with an interval of 0.
    if (timer.repeats && timer.interval <= 0) {
        const CallGuard guard(*node_);
        timer.callback(static_cast<float>(seconds));
        return;
    }
    timer.elapsed += seconds;
    // A long frame fires several times: interval 0.5 with 0.3 elapsed and 0.9 more makes 1.2, so
    // two calls and 0.2 carried over. mayAdvance() is asked each time, as the callback may stop
    // the timer or pause the node.
    while (timer.elapsed + kTimeTolerance >= timer.interval && mayAdvance(timer)) {
        timer.elapsed -= timer.interval;
        // Marked before the callback, so a one-shot timer already counts as unscheduled there and
        // can be set again under its key.
        timer.stopped = !timer.repeats;
        const CallGuard guard(*node_);
        timer.callback(static_cast<float>(timer.interval));
    }
}

void Timetable::advanceRun(Run& run, double seconds) {
    const Motion::Target target{*node_, run.stopped};
    // The motion starts on its first advance, not when the action is added.
    if (!std::exchange(run.started, true))
        run.motion->start(target);
    run.elapsed += seconds;
    const bool ends = run.elapsed + kTimeTolerance >= run.motion->duration();
    // Capped so that the last step lands exactly on the end: 0.98 plus 0.04 of a duration of 1
    // seeks 1, not 1.02.
    run.motion->seek(target, ends ? run.motion->duration() : run.elapsed);
    run.stopped |= ends;
}

void Timetable::dropStopped() {
    // Destroying a callback may release anything, so the lists are put in order first.
    const auto takeStopped = [](auto& entries) {
        std::remove_reference_t<decltype(entries)> stopped;
        for (auto& entry : entries)
            if (entry->stopped)
                stopped.push_back(std::move(entry));
        // Moving the stopped entries out left null pointers; the rest keep their order.
        std::erase(entries, nullptr);
        return stopped;
    };
    // The returned entries die at the end of this statement, when runs_ is already in order and
    // can take new ones.
    takeStopped(runs_);
    takeStopped(timers_);
}

} // namespace engine
