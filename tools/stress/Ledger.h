// Keeps account of what the player owns as he plays, to tell whether a set of save files has lost any of it.
#pragma once

#include "state/hGameControl.h"
#include "state/hMissionManager.h"

#include <filesystem>

// What the player owns at one moment.
struct Holdings {
    PlayerState player; // with the money that he is owed
    decltype(hMissionManager::mission) missions{};
    decltype(hMissionManager::counter) counters{};
    PerPlanet<int64_t> rubiesInMine{}; // of the chests and the vein
    bool badNews = false;
    int64_t stamp = 0;
    std::optional<int64_t> latestStamp; // from which an unclaimed offline reward can still be worked out

    // The production since the last full save, which a kill may take.
    int fullSaveCountdown = 0;
    int64_t producedCoin = 0;
    PerResource<double> producedMinerals{};
    bool soldAutomatically = false;
};

class Ledger {
public:
    // Notes the running game's present moment. Call it after every step.
    void note();
    // From here on the files must be no older than the last moment noted.
    void forgetEarlierMoments();
    // Loads the files as a launch does, so no game may be running. Throws Failure unless they parse and hold one of the
    // noted moments whole: no price without its purchase, no purchase without its price, no reward lost.
    void audit(const std::filesystem::path& dataDirectory) const;

private:
    std::vector<Holdings> moments_;
};

// Throws Failure for a save that does not parse, or that the game has put aside as damaged.
void checkSavesParse(const std::filesystem::path& dataDirectory);
