/*
 * Drives a live scene with simulated frames and touches, and checks timers, actions, scene
 * changes, node lifetime and touch routing. The three suite names are aliases of one fixture, so
 * they differ in test reports but share setup and teardown. A test moves time on itself, through
 * wait() or director().update(), so the expected numbers follow from the frames it asks for.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Scheduling = Stage;
using Touching = Stage;
using Scenes = Stage;
using testing::ElementsAre;

TEST_F(Scheduling, RepeatingTimersCarryTheirRemainder) {
    int seconds = 0;
    int tenths = 0;
    scene->schedule("second", 1, [&] { ++seconds; });
    scene->schedule("tenth", 0.1, [&] { ++tenths; });
    // An hour is 216000 frames of 1/60 s, and 0.1 s is six of them. 1/60 has no exact binary form,
    // so a timer that dropped its small error at each firing would drift away from these counts.
    wait(3600);
    EXPECT_EQ(seconds, 3600);
    EXPECT_EQ(tenths, 36000);
}

TEST_F(Scheduling, TimeStandsStillWhilePausedOrOffStage) {
    const Ref<Node> node = scene->addChild(make<Node>());
    node->runAction(act::moveTo(1, {60, 0}));
    wait(0.5);
    node->pause();
    wait(1);
    node->resume();
    // The Ref keeps the node alive while it has no parent. The paused and the detached second add
    // nothing: 0.5 s before them gives x = 30, and 0.5 s after them completes the move to 60.
    node->removeFromParent();
    wait(1);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    scene->addChild(node.get());
    wait(0.5);
    EXPECT_EQ(node->position().x, 60);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Scheduling, AOneShotMayScheduleItselfAgain) {
    int calls = 0;
    // Captured by reference, so the lambda reads the finished function when it runs. Calls fall at
    // 0.5, 1 and 1.5 s, and the third schedules nothing.
    std::function<void()> again = [&] {
        if (++calls < 3)
            scene->scheduleOnce("again", 0.5, again);
    };
    scene->scheduleOnce("again", 0.5, again);
    wait(1.25);
    EXPECT_EQ(calls, 2);
    wait(5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scene->isScheduled("again"));
}

TEST_F(Scheduling, CombinedActionsKeepTheirOrderEvenInOneLongFrame) {
    std::vector<float> seen;
    Node* node = scene->addChild(make<Node>());
    // One round lasts 0.2 s, the longer of the two moves, and adds 10 + 1 to x. The single 5 s
    // frame spans all three rounds, yet each callback must see x as its own round left it.
    node->runAction(act::repeat(act::sequence(act::together(act::moveBy(0.2, {10, 0}), act::jumpBy(0.1, {1, 0}, 50, 1)),
                                              act::call([&] { seen.push_back(node->position().x); })),
                                3));
    director().update(5);
    EXPECT_THAT(seen, ElementsAre(11, 22, 33));
    EXPECT_EQ(node->position().y, 0);
}

TEST_F(Scheduling, ACallbackMayStopItsOwnAction) {
    int calls = 0;
    scene->runAction(act::forever(
        act::sequence(act::delay(0.1), act::call([&] { scene->stopAllActions(); }), act::call([&] { ++calls; }))));
    wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Scenes, EveryKindOfCallbackMayRemoveItsOwnNodeAndItsAncestors) {
    using Trigger = std::function<void(Node * panel, std::function<void()> callback)>;
    const std::vector<Trigger> triggers{
        [](Node* panel, auto callback) {
            addButton(panel, {50, 50}, [callback](MenuItem*) { callback(); });
        },
        [](Node* panel, auto callback) { panel->addChild(make<Node>())->runAfter(0.1, callback); },
        [](Node* panel, auto callback) { panel->addChild(make<Node>())->schedule("tick", 0.1, callback); },
        [](Node* panel, auto callback) {
            Skeleton* skeleton = panel->addChild(makeSlider());
            skeleton->setAnimation("slide", true);
            skeleton->setCompleteListener(callback);
        }};
    for (const Trigger& trigger : triggers) {
        int calls = 0;
        Node* panel = scene->addChild(make<Node>());
        // Weak, so that watching the panel does not itself keep it alive.
        const Weak<Node> watched = panel;
        trigger(panel, [&calls, panel] {
            panel->removeAllChildren();
            panel->removeFromParent();
            panel->setTag(++calls); // still alive
        });
        // The wait sets off the timed triggers, the tap the button. A repeating tick that outlived
        // its node would push calls past 1.
        wait(3);
        tap({50, 50});
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(watched);
    }
}

TEST_F(Scenes, ChangeAtTheNextFrameAndAPushedOverSceneWaits) {
    int ticks = 0;
    scene->schedule("tick", 1, [&] { ++ticks; });
    director().pushScene(make<Scene>());
    EXPECT_EQ(director().runningScene(), scene);
    wait(5);
    director().popScene();
    wait(1);
    EXPECT_EQ(ticks, 1);

    const Weak<Scene> first = scene;
    director().replaceScene(make<Scene>());
    wait(0.1);
    EXPECT_FALSE(first);
}

TEST_F(Touching, GoesToWhatIsDrawnOnTop) {
    std::string pressed;
    MenuItem* top = addButton(
        scene, {100, 100}, [&](MenuItem*) { pressed += "top "; }, 1);
    MenuItem* later = addButton(scene, {100, 100}, [&](MenuItem*) { pressed += "later "; });
    // A child with a negative zOrder lies behind its parent, so this button is reached once
    // `later` is disabled.
    addButton(
        later, {50, 50}, [&](MenuItem*) { pressed += "behind "; }, -1);
    EXPECT_TRUE(top->isReachable());
    EXPECT_FALSE(later->isReachable());

    tap({100, 100});
    top->parent()->setVisible(false);
    tap({100, 100});
    later->setEnabled(false);
    tap({100, 100});
    // The buttons are 100 wide and centred on 100, so they end at 150 and this tap adds nothing.
    tap({151, 100});
    EXPECT_EQ(pressed, "top later behind ");
}

TEST_F(Touching, AButtonThatIsLeftOrHiddenUnderTheFingerIsNotPressed) {
    MenuItem* button = addButton(scene, {100, 100}, [](MenuItem*) { FAIL(); });
    director().touchBegan({100, 100});
    director().touchEnded({300, 100});
    director().touchBegan({100, 100});
    button->parent()->setVisible(false);
    director().touchEnded({100, 100});
}

} // namespace
} // namespace engine
