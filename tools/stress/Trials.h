// The trials of gravensole-stress. A round follows from its seed alone, and throws Failure at the first fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

struct Round {
    std::uint32_t seed = 0;
    int actions = 0;
    std::filesystem::path directory; // empty, and the round's own
};

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

void playAtRandom(const Round& round);
void killBusyPlayer(const Round& round);
// The process that killBusyPlayer starts and kills.
void playUntilKilled(const Round& round);
void refuseWrites(const Round& round);
void fuzzSaves(const Round& round);
void fuzzBalanceFiles(const Round& round);
void fuzzBridge(const Round& round);
void fuzzDocuments(const Round& round);
void paintScreens(const Round& round);
