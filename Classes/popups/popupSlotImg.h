// One row of a popup's list.
#pragma once

#include "engine/scene/Node.h"
#include "state/Kinds.h"

class popupSlotImg : public engine::Node {
public:
    // Null when that row shows nothing.
    static popupSlotImg* createSlotImg(_popupKind kind, int index, int slotValue);
};
