// A running, empty scene over a temporary asset directory, for tests of the scene graph.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Menu.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

class Stage : public testing::Test {
protected:
    // The platform comes first because the scene and its assets depend on it. A replaced scene
    // takes over at the next update, so an update of zero seconds makes it the running one without
    // any time passing.
    Stage() {
        PlatformSetup setup;
        setup.assetDirectory = setup.writableDirectory = directory.path();
        installPlatform(std::move(setup));
        scene = make<Scene>();
        director().replaceScene(scene);
        director().update(0);
    }

    ~Stage() override {
        // The scene and the caches are let go while the platform is still installed. After that no
        // node may be left, so a test that leaks one fails here.
        director().reset();
        Skeleton::clearCache();
        Texture::clearCache();
        resetPlatform();
        EXPECT_EQ(Node::liveCount(), 0);
    }

    static void wait(double seconds) {
        // Rounding keeps a product just below a whole number from losing a frame: 0.1 s is 6
        // frames, 1.25 s is 75. Waits shorter than half a frame run none.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            director().update(1.0 / 60);
    }

    static void tap(Vec2 point) {
        director().touchBegan(point);
        director().touchEnded(point);
    }

    // A button of 100 x 100 in a menu of its own.
    static MenuItem* addButton(Node* parent, Vec2 centre, MenuItem::Callback callback, int zOrder = 0) {
        auto* item = make<MenuItem>(make<ColorLayer>(kRed, kOpaque, Size{100, 100}), nullptr, std::move(callback));
        // The menu carries the position and the zOrder, so tests hide a button through its
        // parent(). The returned pointer owns nothing.
        parent->addChild(make<Menu>(std::vector{item}), zOrder)->setPosition(centre);
        return item;
    }

    static void writeSquare(const std::string& name, int side, std::uint32_t pixel) {
        const std::vector pixels(static_cast<std::size_t>(side * side), pixel);
        // ASSERT_TRUE returns from this function alone; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(writePng({side, side, pixels}, files().assetPath(name)));
    }

    // A green square of 20 on a bone that "slide" moves 100 to the right in one second.
    static Skeleton* makeSlider() {
        // The three files must exist before create() reads them by their shared name. The arm is
        // 50 above the root and the picture 40 above the arm, so it rides at a height of 90.
        writeSquare("slider.png", 20, pixelOf(0, 255, 0));
        files().write(files().assetPath("slider.atlas"),
                      R"({"image": "slider.png", "pictures": {"dot": [0, 0, 20, 20]}})");
        files().write(files().assetPath("slider.json"), R"({
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}],
            "slots": [{"name": "hand", "bone": "arm", "attachment": "dot"}],
            "skins": {"high": {"hand": {"dot": {"picture": "dot", "y": 40}}}},
            "animations": {"slide": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 100, 0]]}}}}})");
        return Skeleton::create("slider");
    }

    // Members are destroyed after the destructor's body, so the files outlast the platform that
    // uses them.
    TempDirectory directory;
    Scene* scene = nullptr;
};

} // namespace engine
