// What each screen shows, declared once: its builder draws these pictures, and the pictures decoded ahead are read from
// the same lists, so that a picture renamed in one is renamed in the other.
#pragma once

#include "state/Kinds.h"

#include <string>
#include <vector>

// Everything that the popup of `kind` can draw while that tab shows: its frame, tabs and panels, the pictures of every
// row its list can scroll to, and the dialogs it opens.
std::vector<std::string> picturesOf(_popupKind kind);
// The notices that a return, a gift, a news or the guide shows over the mine.
std::vector<std::string> noticePictures();
// The opening of a bonus box.
std::vector<std::string> boxPictures();
std::vector<std::string> miniGamePictures();
