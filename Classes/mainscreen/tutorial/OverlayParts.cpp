/*
 * Builds shades, pointers and arrows under the tag and z-order the caller passes, so that whole
 * groups can later be removed by tag.
 */
#include "mainscreen/tutorial/OverlayParts.h"

#include "MyUtil/Pictures.h"

using namespace engine;

Node* addShade(Node* overlay, int opacity, TutorialZ z, TutorialTag tag) {
    return overlay->addChild(make<ColorLayer>(kBlack, opacity), z, tag);
}

void addLessonPointer(Node* overlay, Vec2 point, bool rect, TutorialZ z, TutorialTag tag) {
    Skeleton* pointer = addSkeleton(overlay, kPointerSkeleton, point, z, tag);
    pointer->setSkin(rect ? "box" : "circle");
    pointer->setAnimation("point", true);
}

Sprite* addBouncingArrow(Node* parent, Vec2 point, TutorialZ z, TutorialTag tag) {
    Sprite* arrow = addPicture(parent, "game/ingame_img_tutorial_arrow.webp", point, z, tag);
    arrow->runAction(bobbing({0, 10}, 0.4));
    return arrow;
}

// Focus and pointer have separate tags, so both are removed. Pointers added as props, such as a
// row's, stay.
void removeFocus(Node* overlay) {
    overlay->removeChildrenByTag(TutorialTag::Focus);
    overlay->removeChildrenByTag(TutorialTag::Pointer);
}
