// The fixture of the heads-up display's scenarios.
#pragma once

#include "MyUtil/NumberFormat.h"
#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "state/Sounds.h"
#include "tests/support/GameTest.h"

#include <algorithm>

class HudTest : public GameTest {
protected:
    static GameUI& hud() { return *GravensoleGame::getInstance(); }
    static hPopupManager& popups() { return *hPopupManager::getInstance(); }

    // With the quest panel shut again, which opens for three seconds after the title.
    void startQuietGame(const Arrange& arrange = {}) {
        startGame(arrange);
        driver.wait(3.5);
    }

    void offerVideo() {
        driver.sendBytes(JavaMessage::VideoReady);
        driver.wait(0.2);
    }

    void finishVideo() {
        driver.sendBytes(JavaMessage::VideoWatched);
        driver.wait(0.2);
    }

    // Of the sprites on screen, those whose picture's name contains `part`.
    static int countPictures(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(screenNodes(), [part](const ScreenNode& node) {
            return node.type == ScreenNode::Type::Sprite && node.picture.find(part) != std::string::npos;
        }));
    }

    static bool showsExactly(const std::string& text) {
        return std::ranges::count(screenNodes(), text, &ScreenNode::text) > 0;
    }
};
