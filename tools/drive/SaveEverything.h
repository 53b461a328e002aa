// Saves a state that was arranged by hand, so that the next launch loads it and works out what follows from it.
#pragma once

class hGameControl;

void saveEverything(hGameControl& game);
