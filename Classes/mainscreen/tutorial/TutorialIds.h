// The tags and z-orders of what a lesson puts on its overlay.
#pragma once

enum class TutorialTag {
    SpeechBox = 35,
    Focus = 36, // while one is there, only the focus moves the lesson on
    Pointer = 37,
    SpeechArrow = 38, // on the speech box, once its text is complete
    Prop = 39,        // dimming, and whatever else stays until a step clears it
};

enum class TutorialZ {
    Floor = 0,
    Shade = 1,
    Front = 2,
    Focus = 16,
    RowPointer = 17,
};
