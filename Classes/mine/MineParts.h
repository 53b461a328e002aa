// Small pieces that the surface, the floors and the resource list share.
#pragma once

#include "MyUtil/ScreenKit.h"
#include "state/Kinds.h"

// Everything in the mine idles while it has none.
bool storageHasRoom();
bool isLessonDone(_tutorialKind lesson);
// Opens the popup, unless the lesson that introduces it is still to come.
void openPopupAfterLesson(_popupKind kind, _tutorialKind lesson);

// A button that looks the same while it is pressed.
engine::MenuItem* makePlainButton(const std::string& picture, engine::Id code);

// One stretch of the elevator shaft with its rising bucket, centred on the node's position.
class Elevator : public engine::Node {
public:
    explicit Elevator(engine::Id code);
    // The bucket stops where it is while the storage is full.
    void followStorage();

private:
    engine::Weak<engine::Sprite> elevatorBar;
};
