// The vocabulary in which the lessons are written: all that a step can show, open or wait for.
#pragma once

#include "mainscreen/tutorial/OverlayParts.h"
#include "state/Kinds.h"

class GameUI;

// The heights at which the speech box stands.
enum class SpeechAt { Bottom = 256, Middle = 640 };

// A row of a popup's list, shown on its own. Its action, once it succeeds, moves the lesson on.
struct LessonRow {
    _popupKind list;
    int index;
    engine::Vec2 place;
    engine::Vec2 pointer;
    bool withoutVideo = false;
};

// A building's animations on a dark screen: each once, and the last one for ever.
struct BuildingShow {
    const char* skeleton;
    engine::Vec2 place;
    std::vector<std::string> animations;
};

void markLessonDone(_tutorialKind lesson);
// Opens the locks of the bottom buttons that the lesson introduces. False when one of them is open already.
bool openLocks(GameUI& hud, _tutorialKind lesson);
// Smaller in the wordier languages.
int languageFontSize();

class LessonStage {
public:
    explicit LessonStage(GameUI& hud) : hud_(hud) {}

    // The speech of the usual size keeps the size of the one before it.
    void say(_localizingKind text, SpeechAt height, int fontSize = kLessonFontSize) const;

    // Props stay until clear().
    void dim(TutorialZ z = TutorialZ::Shade, int opacity = kLightShade) const;
    void showRow(const LessonRow& row) const;
    void showBuilding(const BuildingShow& show) const;
    void showBuildingButton(const std::string& skeleton, engine::Vec2 place) const;
    void showDrillFloor() const;
    // Removes the props, and lets a tap anywhere move the lesson on again.
    void clear() const;

    // These go with the tap that moves the lesson on.
    void focus(engine::Vec2 point, float delay = 0) const;
    void focusTab(engine::Vec2 point, float delay) const;
    void showTab(_localizingKind caption, engine::Vec2 place) const;
    void showEnlarged(const std::string& picture, engine::Vec2 place) const;

    void open(_popupKind popup) const;

    // These move the lesson on by themselves.
    void unlockButtons() const;
    void scrollToSurface() const;
    void next() const;
    // For a player who is not where the remaining steps expect him.
    void skipRest() const;

    GameUI& hud() const { return hud_; }

private:
    engine::Node* overlay() const;
    void ignoreTaps() const;

    GameUI& hud_;
};
