// The actions that are made of other actions.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine::act {
namespace {

using Motions = std::vector<std::unique_ptr<Motion>>;

constexpr double kEndless = std::numeric_limits<double>::infinity();

Motions motionsOf(std::vector<Action>& actions) {
    Motions motions;
    for (Action& action : actions)
        motions.push_back(action.release());
    return motions;
}

// Runs its parts one after another, `rounds` times over.
class Sequence final : public Motion {
public:
    // An endless length is set apart because infinity times a length of 0 is not a number. The
    // base reads `parts` before the member takes them over, as bases are initialized first.
    Sequence(Motions parts, double rounds)
        : Motion(rounds == kEndless ? kEndless : lengthOf(parts) * rounds), parts_(std::move(parts)), rounds_(rounds) {}

    // Only rewinds. Each part starts when its turn comes, so a moveTo reads the position that the
    // part before it left behind.
    void start(const Target&) override {
        part_ = 0;
        round_ = 0;
        partStart_ = 0;
        partStarted_ = false;
    }

    // One call may end several parts: with parts of 0.3 and 0.2 s, a seek to 0.35 brings the first
    // to its end, then starts the second and seeks it to 0.05.
    void seek(const Target& target, double time) override {
        const Node* parent = target.node.parent();
        while (!parts_.empty() && round_ < rounds_ && !target.stopped) {
            // The remaining callbacks may rely on ancestors that went away with the node's place in the scene.
            if (target.node.parent() != parent || !target.node.isRunning() || !seekPart(target, time))
                return;
            if (++part_ < parts_.size())
                continue;
            part_ = 0;
            ++round_;
            // Endless rounds that take no time would never leave this loop; returning after one
            // lets forever(call(f)) call f once per seek.
            if (rounds_ == kEndless && lengthOf(parts_) == 0)
                return;
        }
    }

private:
    static double lengthOf(const Motions& parts) {
        double length = 0;
        for (const auto& part : parts)
            length += part->duration();
        return length;
    }

    // True when the current part has ended.
    bool seekPart(const Target& target, double time) {
        Motion& part = *parts_[part_];
        if (!std::exchange(partStarted_, true))
            part.start(target);
        // The tolerance may end a part slightly early, which can leave the next one a time just
        // below 0, hence the max.
        if (time - partStart_ + kTimeTolerance < part.duration()) {
            part.seek(target, std::max(time - partStart_, 0.0));
            return false;
        }
        part.seek(target, part.duration());
        // Advances by the length, not to `time`, so that overshooting frames add no drift over the
        // rounds.
        partStart_ += part.duration();
        partStarted_ = false;
        return true;
    }

    Motions parts_;
    double rounds_;
    double round_ = 0;
    std::size_t part_ = 0;
    double partStart_ = 0;
    bool partStarted_ = false;
};

// Starts all parts before it seeks any. `ended_` gives each part its last seek just once;
// otherwise a call would run again on every frame until the longest part ends.
class Together final : public Motion {
public:
    explicit Together(Motions parts) : Motion(longestOf(parts)), parts_(std::move(parts)) {}

    void start(const Target& target) override {
        ended_.assign(parts_.size(), false);
        for (auto& part : parts_)
            part->start(target);
    }

    void seek(const Target& target, double time) override {
        for (std::size_t i = 0; i < parts_.size() && !target.stopped; ++i) {
            if (ended_[i])
                continue;
            ended_[i] = time + kTimeTolerance >= parts_[i]->duration();
            parts_[i]->seek(target, ended_[i] ? parts_[i]->duration() : time);
        }
    }

private:
    static double longestOf(const Motions& parts) {
        double longest = 0;
        for (const auto& part : parts)
            longest = std::max(longest, part->duration());
        return longest;
    }

    Motions parts_;
    std::vector<bool> ended_;
};

// Bends the time handed to the inner motion. The end passes through as it is, so the motion lands
// there whatever the easing returns, and a length of 0 never reaches the division.
class Eased final : public Motion {
public:
    Eased(std::unique_ptr<Motion> inner, Easing easing)
        : Motion(inner->duration()), inner_(std::move(inner)), easing_(std::move(easing)) {}

    void start(const Target& target) override { inner_->start(target); }
    void seek(const Target& target, double time) override {
        inner_->seek(target, time < duration() ? easing_(static_cast<float>(time / duration())) * duration() : time);
    }

private:
    std::unique_ptr<Motion> inner_;
    Easing easing_;
};

Action inRounds(std::vector<Action> actions, double rounds) {
    return Action(std::make_unique<Sequence>(motionsOf(actions), rounds));
}

} // namespace

Action sequence(std::vector<Action> actions) {
    return inRounds(std::move(actions), 1);
}

Action together(std::vector<Action> actions) {
    return Action(std::make_unique<Together>(motionsOf(actions)));
}

Action repeat(Action action, int times) {
    // With a count of 0 or less, no part ever starts.
    return inRounds(listOf(std::move(action)), std::max(times, 0));
}

Action forever(Action action) {
    return inRounds(listOf(std::move(action)), kEndless);
}

Action eased(Action action, Easing easing) {
    return Action(std::make_unique<Eased>(action.release(), std::move(easing)));
}

} // namespace engine::act
