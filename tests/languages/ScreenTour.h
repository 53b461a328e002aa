// A walk through every screen that shows words, in one language.
// With GRAVENSOLE_SHOTS=FOLDER in the environment, each stop is also written to FOLDER/<language tag>/<stop>.png.
#pragma once

#include "tests/support/GameTest.h"

class ScreenTour : public GameTest {
protected:
    explicit ScreenTour(int language);

    // Called at each stop, while it is on screen.
    virtual void inspect(const std::string& stop) = 0;

    // Each of these starts a game of its own.
    void tourMainScreen();
    void tourPopups();
    void tourDialogs();
    void tourLessons();

private:
    void startMiddleGame();
    void stopAt(const std::string& name);
    // Inspected, but too like the stop before it to be worth a picture.
    void passBy(const std::string& name);

    void tourNews();
    void tourQuests();
    void tourList(_popupKind kind, const std::string& name);
    void tourBuildPhases();
    void tourBuildingPhases();
    void tourNewsBadges();
    void tourCardDialogs();
    void tourNotices();
    void tourGuide();

    int stopCount_ = 0;
    std::string leg_;
};
