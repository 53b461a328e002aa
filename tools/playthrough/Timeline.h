// What the play-through saw happen, at what time of play: lessons, quest steps, planets, and the waits between acts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class Timeline {
public:
    struct Milestone {
        double seconds;
        std::string what;
    };
    struct Wait {
        double from;
        double seconds;
    };

    void mark(double seconds, std::string what);
    // A fault of the balance that the player ran into; each is kept once.
    void note(double seconds, const std::string& fault);
    // An act of the player: a purchase, a claim, a lesson's step. The time since the last one was a wait.
    void act(double seconds);
    // Closes the wait that is running, as at the end of the play.
    void finish(double seconds) { act(seconds); }

    const std::vector<Milestone>& milestones() const { return milestones_; }
    bool hasFaults() const { return !faults_.empty(); }
    double lastAct() const { return lastAct_; }
    // The longest waits that began within [from, to), longest first.
    std::vector<Wait> longestWaits(double from, double to, std::size_t count) const;
    void print(std::ostream& out) const;

private:
    std::vector<Milestone> milestones_;
    std::vector<Milestone> faults_;
    std::vector<Wait> waits_;
    double lastAct_ = 0;
};

// "12h 03m 07s".
std::string playTime(double seconds);
