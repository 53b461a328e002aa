// Advances the timers and actions of every running node. Game code uses them through Node.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Id.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace engine {

// The timers and actions of one node. What is added during a frame first advances in the next.
class Timetable : public Object {
public:
    explicit Timetable(Node& node) : node_(&node) {}

    // An interval of 0 fires once a frame.
    void addTimer(std::string_view key, double interval, bool repeats, std::function<void(float)> callback);
    bool hasTimer(std::string_view key) const;
    void stopTimer(std::string_view key);
    void stopTimers();
    void addAction(Action action, Id tag);
    bool hasActions() const;
    // Those with the tag, or all.
    void stopActions(std::optional<Id> tag);
    // The node is being destroyed.
    void abandon();

    // Moves every timetable on by one frame.
    static void advanceAll(double seconds);

private:
    struct Entry {
        std::uint64_t addedInFrame = 0;
        double elapsed = 0;
        bool stopped = false;
    };
    struct Timer : Entry {
        std::string key;
        double interval = 0;
        bool repeats = false;
        std::function<void(float)> callback;
    };
    struct Run : Entry {
        std::unique_ptr<Motion> motion;
        Id tag;
        bool started = false;
    };

    void enlist();
    bool mayAdvance(const Entry& entry) const;
    void advance(double seconds);
    void advanceTimer(Timer& timer, double seconds);
    void advanceRun(Run& run, double seconds);
    void dropStopped();

    Node* node_;
    // Held by pointer, as a callback may add entries while its own is in use.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Run>> runs_;
    bool enlisted_ = false;
};

} // namespace engine
