// Tells the engine which pictures the player is likely to see next, from where they are, and again whenever that
// changes: a popup, a tab, a notice or the mini-game opening or closing.
#pragma once

#include "engine/scene/Node.h"
#include "state/Kinds.h"
#include "state/MainTags.h"

#include <optional>
#include <string>
#include <vector>

// Where the player is: the top popup, and what covers the screen above the popups.
struct Whereabouts {
    _popupKind popup = _popupKind::None;
    std::optional<MainTag> overlay;
    bool moreGamesReady = false; // the more-games scene, one tap away, has its list and pictures

    bool operator==(const Whereabouts&) const = default;
};

// What the player can reach from there, most likely first: what the screen in view shows beyond its first frame, then
// what one tap opens (the popup's other tabs, the other popups' frames and the tabs they open at, the royal boxes, the
// mini-game, the more-games scene once its list is ready) with the notices, which come by themselves, then the rest.
// Within each of the three, what a first frame waits for most comes first: the pictures slow to decode, then the large
// ones. No name twice, and nothing that the scene draws now, the mine under the popups included.
std::vector<std::string> likelyPictures(const Whereabouts& where);

// Lives on the main scene object, and so starts afresh with each game.
class ScreensAhead : public engine::Node {
public:
    bool init() override;
    // Where the player was when the engine was last told; empty until then.
    const std::optional<Whereabouts>& asked() const { return asked_; }

private:
    void look();

    std::optional<Whereabouts> seen_;
    std::optional<Whereabouts> asked_;
};
