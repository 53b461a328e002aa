// The full-screen grid of twelve of the maker's other games.
#pragma once

#include "engine/scene/KeyListener.h"
#include "engine/ui/Menu.h"
#include "services/MoreManager.h"

// The icons carry their place in the grid, 0 to 11.
enum class MoreButton { Close = 100, More = 101, Start = 102 };

class MoreScene : public engine::Layer {
public:
    // Null when a picture is missing. From the logo scene it leads on to the main scene; otherwise it is pushed, and
    // pops.
    static engine::Scene* scene(bool fromIntro);

    explicit MoreScene(bool fromIntro);
    bool init() override;
    void onKeyReleased(engine::Key key) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Layout;

    bool hasAllPictures() const;
    void addBackground();
    void addIcon(std::size_t index, engine::Vec2 corner);
    void addButtons(const Layout& layout);
    void menuItemsCallback(engine::Node* sender);
    void menuMoreCallback();
    void menuStartCallback();

    std::array<_IconInfo, kShownIconCount> shownIcons;
    _MoreEtcImgInfo pictures_;
    std::string title_; // these two are empty in English
    std::string overlay_;
    float fit_ = 1;
    bool startPressed = false;
    bool fromIntro;
    engine::Ref<engine::KeyListener> keyListener;
};
