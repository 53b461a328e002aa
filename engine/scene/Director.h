// Owns the stack of scenes, runs one frame at a time and hands input to the running scene.
// The host program owns the loop and the Display: it calls update(), then draws what render() gives.
#pragma once

#include "engine/scene/Layer.h"

#include <optional>
#include <string>

namespace engine {

// The window as the game knows it.
struct View {
    std::string title;
    Size frameSize; // in pixels
};

class Director {
public:
    // The design area is stretched over the whole window.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    const std::optional<View>& view() const { return view_; }
    void setView(View view) { view_ = std::move(view); }

    // Each change takes effect at the next frame. replaceScene also starts the first scene; popping the last ends.
    void replaceScene(Scene* scene);
    // Also drops the scenes that the running one was pushed over.
    void replaceAllScenes(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const { return running_; }

    // Asks the host to end the program; no further frame or input runs.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // While the loop is stopped, update() and input do nothing.
    void stopLoop();
    void startLoop() { stopped_ = false; }
    bool isLoopStopped() const { return stopped_; }
    // Lets go of every scene and returns to the state before launch.
    void reset();

    // One frame: the pending scene change, HTTP results, then timers and actions.
    void update(double seconds);
    void render(DrawList& list) const;

    // One finger, in design points.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void keyReleased(Key key);

private:
    bool takesInput() const { return running_ && !stopped_ && !ended_; }
    void showTopScene();
    void moveTouchTo(Vec2 point);

    Size designSize_{720, 1280};
    double frameInterval_ = 1.0 / 60;
    std::optional<View> view_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    bool stopped_ = false;
    bool ended_ = false;
    Touch touch_;
    std::vector<Weak<Node>> touched_;
};

Director& director();

} // namespace engine
