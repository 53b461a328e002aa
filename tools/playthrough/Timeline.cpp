/*
 * Collects milestones, faults and the gaps between acts during a play, then prints them as text.
 * Each act closes the gap since the one before, so the last gap is printed only if it was closed
 * first.
 */
#include "tools/playthrough/Timeline.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace {

constexpr double kHour = 3600;
constexpr double kFirstHours = 5 * kHour;
constexpr std::size_t kWaitsShown = 5;

} // namespace

// Drops the fraction and pads the hours to three places, so that columns line up: 43387.9 gives
// 12h 03m 07s.
std::string playTime(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{:3}h {:02}m {:02}s", whole / 3600, whole / 60 % 60, whole % 60);
}

void Timeline::mark(double seconds, std::string what) {
    milestones_.push_back({seconds, std::move(what)});
}

void Timeline::note(double seconds, const std::string& fault) {
    // Only the text is compared, so a repeated fault keeps its first time.
    if (std::ranges::find(faults_, fault, &Milestone::what) == faults_.end())
        faults_.push_back({seconds, fault});
}

void Timeline::act(double seconds) {
    // Acts at 10, 10 and 25 s leave waits of 10 and 15 s; an equal or earlier time adds none.
    if (seconds > lastAct_)
        waits_.push_back({lastAct_, seconds - lastAct_});
    lastAct_ = std::max(lastAct_, seconds);
}

std::vector<Timeline::Wait> Timeline::longestWaits(double from, double to, std::size_t count) const {
    std::vector<Wait> chosen;
    // A wait belongs to the span it begins in, with its whole length, even if it ends beyond it.
    std::ranges::copy_if(waits_, std::back_inserter(chosen),
                         [&](const Wait& wait) { return wait.from >= from && wait.from < to; });
    std::ranges::sort(chosen, std::ranges::greater(), &Wait::seconds);
    // Without the min, resize would pad a short list with empty waits.
    chosen.resize(std::min(chosen.size(), count));
    return chosen;
}

void Timeline::print(std::ostream& out) const {
    for (const Milestone& milestone : milestones_)
        out << playTime(milestone.seconds) << "  " << milestone.what << '\n';
    const auto printWaits = [&](const char* title, double from, double to) {
        out << title << '\n';
        for (const Wait& wait : longestWaits(from, to, kWaitsShown))
            out << "  " << playTime(wait.seconds) << "  from " << playTime(wait.from) << '\n';
    };
    printWaits("longest waits with nothing to buy, claim or finish, in the first five hours:", 0, kFirstHours);
    printWaits("and later:", kFirstHours, 1e12);
    out << faults_.size() << " faults of the balance\n";
    for (const Milestone& fault : faults_)
        out << "  " << playTime(fault.seconds) << "  " << fault.what << '\n';
}
