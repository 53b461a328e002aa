// What the tests of the mine share: ways to set a scene up, and to read it.
#pragma once

#include "mine/GravensoleGame.h"
#include "popups/hPopupManager.h"
#include "state/hEventManager.h"
#include "tests/support/GameTest.h"

#include <algorithm>

// Adds nothing to the state of a test; the helpers work on the singletons and the live scene.
class MineFixture : public GameTest {
protected:
    // Looks the scene up at each call, as a restart or a long absence replaces it.
    static GravensoleGame& mine() { return *GravensoleGame::getInstance(); }
    static hEventManager& events() { return *hEventManager::getInstance(); }
    static _popupKind topPopup() { return hPopupManager::getInstance()->getNowPopup(); }

    // With every miner hired, and a floor under the drill that does not break until breakFloor().
    void startAtDepth(int64_t floor, const Arrange& arrange = {}) {
        startGame([&](hGameControl& game) {
            setDepth(kStartPlanet, floor);
            game.unitInfo[kStartPlanet].fill({.level = 0});
            game.reviewCount = 1;
            // Runs last, so that a test can override the miners and the count set above.
            if (arrange)
                arrange(game);
        });
        // Has to follow startGame(), since it works on the planet that is then current.
        hardenFloor();
    }

    static void hardenFloor() {
        _deepInfo& depth = game().deepInfo[game().nowPlanetKind];
        // Both values are raised together, so the floor also counts as untouched.
        depth.hp = depth.maxHp = 1'000'000'000'000;
    }

    void breakFloor() {
        const int64_t before = game().getFloor();
        // Only empties the floor; the running game makes the step down, for which it gets one
        // second.
        game().deepInfo[game().nowPlanetKind].hp = 0;
        ASSERT_TRUE(driver.waitUntil([before] { return game().getFloor() > before; }, 1));
        // The new floor has its own strength and would soon break by itself.
        hardenFloor();
    }

    static eventInfo* placeEvent(_eventKind kind, int floor) {
        eventInfo* event = eventInfo::createwithEventInfo(kind, floor);
        events().eventList[game().nowPlanetKind].emplace_back(event);
        // The cells in view show an event only after a rebuild. What a test changes through the
        // returned pointer comes after this one.
        mine().reloadFloorTable();
        return event;
    }

    // What the shown skeletons of that stem are playing, in drawing order.
    static std::vector<std::string> animationsOf(const std::string& stem, engine::Node* root = &mine()) {
        std::vector<std::string> animations;
        root->forEachVisible([&](engine::Node& node) {
            if (auto* skeleton = dynamic_cast<engine::Skeleton*>(&node); skeleton && skeleton->name() == stem + ".json")
                animations.push_back(skeleton->animation());
        });
        return animations;
    }

    // Matches part of the name: "mini_stone" finds stones and bombs alike, "mini_stone0" leaves
    // the bombs out.
    static std::vector<ScreenNode> picturesNamed(std::string_view part) {
        std::vector<ScreenNode> nodes = screenNodes();
        std::erase_if(nodes, [part](const ScreenNode& node) {
            return node.type != ScreenNode::Type::Sprite || node.picture.find(part) == std::string::npos;
        });
        return nodes;
    }

    static double storedUnits() {
        double sum = 0;
        for (const double amount : game().resourceNum)
            sum += amount;
        return sum;
    }
};
