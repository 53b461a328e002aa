// The games that the trials start from.
#pragma once

#include "tools/drive/GameDriver.h"
#include "tools/stress/Trials.h"

// The round's data directory, seed and language, with no network.
DriverOptions optionsFor(const Round& round);
// Writes the saves of a new, a middle or a late game, by turns as the seed counts up.
void prepareSaves(const Round& round);
