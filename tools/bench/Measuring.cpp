/*
 * Reduces repeated samples to medians by name and reads this process's memory from the kernel's
 * status text.
 */
#include "tools/bench/Measuring.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// A line such as "VmRSS: 204800 kB" gives 200: stod skips the blanks and stops at the unit.
double statusMb(std::string_view field) {
    constexpr double kKilobytesPerMb = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / kKilobytesPerMb;
    throw std::runtime_error("the system does not tell the memory in use");
}

} // namespace

// Four values average indices 1 and 2, five take index 2 twice; an empty list makes at() throw.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

// A name absent from some samples gets the median of those that have it.
Figures medians(const std::vector<Figures>& samples) {
    std::map<std::string, std::vector<double>> series;
    for (const Figures& sample : samples)
        for (const auto& [name, value] : sample)
            series[name].push_back(value);
    Figures result;
    for (const auto& [name, values] : series)
        result[name] = median(values);
    return result;
}

double residentMb() {
    return statusMb("VmRSS:");
}

double peakResidentMb() {
    return statusMb("VmHWM:");
}

void expect(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error("expected " + what);
}
