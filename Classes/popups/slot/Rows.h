// The kinds of list row, still empty. popupSlotImg::createSlotImg picks one and builds it.
#pragma once

class popupSlotImg;

popupSlotImg* makePartRow(); // drill parts, tools and elevators
popupSlotImg* makeVehicleRow();
popupSlotImg* makeBuildingRow();
popupSlotImg* makeSpaceRow();
popupSlotImg* makeMinerRow();
popupSlotImg* makeManagerRow();
popupSlotImg* makeSellRow();
popupSlotImg* makeBuyRow();
popupSlotImg* makeExchangeRow();
popupSlotImg* makeGoldPackRow();
popupSlotImg* makeRubyPackRow();
popupSlotImg* makeLabRow();
popupSlotImg* makeRefineryRow();
popupSlotImg* makeMissionRow();
popupSlotImg* makeTextRow();
