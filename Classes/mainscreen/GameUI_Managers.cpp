// The row of small icons over the manager button, one for each manager at work.
#include "mainscreen/GameUI.h"

#include "state/hGameControl.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum class ManagerZ { Panel = 0, Icon = 1 };

// An icon with 60 seconds left is still steady; at 59 it starts to blink.
constexpr int kBlinkBelowSeconds = 60;
constexpr float kIconGap = 1;

using AtWork = std::array<bool, kManagerCount>;

// The icons take a run of kManagerCount tags: manager 2 has FirstManagerIcon + 2. No other child
// of the button may use a tag in that run.
int iconTag(int manager) {
    return toInt(HudTag::FirstManagerIcon) + manager;
}

void blinkEndingIcons(Node* button) {
    for (int manager = 0; manager < kManagerCount; ++manager) {
        Node* icon = button->getChildByTag(iconTag(manager));
        if (!icon)
            continue;
        // The time may have been topped up since the last refresh. Stopping the blink can leave
        // the icon half faded, so its opacity is restored as well.
        if (hGameControl::getInstance()->managerInfo[manager].timeLeft >= kBlinkBelowSeconds) {
            icon->stopAllActions();
            icon->setOpacity(kOpaque);
        } else if (!icon->hasActions()) {
            // Started only when idle; restarting at each refresh would keep throwing the blink
            // back to its beginning.
            icon->runAction(blinking(0.5));
        }
    }
}

void rebuildIconRow(Node* button, const AtWork& atWork) {
    button->removeChildByTag(HudTag::ManagerPanel);
    button->removeChildByTag(HudTag::ManagerPanelTip);
    std::vector<Sprite*> icons;
    // Starts one gap short because each icon adds its width and a gap. Three icons of 30 give -1 +
    // 3 * 31 = 92, which is three widths and the two gaps between them.
    float rowWidth = -kIconGap;
    for (int manager = 0; manager < kManagerCount; ++manager) {
        // Icons that stay are removed too, since the whole row is centred anew.
        button->removeChildByTag(iconTag(manager));
        if (!atWork[manager])
            continue;
        Sprite* icon = makePicture(fmt::format("game/manager/ingame_small_manager{}.webp", manager));
        icons.push_back(button->addChild(icon, ManagerZ::Icon, iconTag(manager)));
        rowWidth += icon->width() + kIconGap;
    }
    if (icons.empty())
        return;

    const Vec2 centre = button->size().at(0.5f, 1.13f);
    // The panel's width follows the share of managers at work and is full when all of them are.
    addPicture(button, "game/manager/ingame_small_manager_panel0.webp", centre, ManagerZ::Panel, HudTag::ManagerPanel)
        ->setScaleX(static_cast<float>(icons.size()) / kManagerCount);
    addPicture(button, "game/manager/ingame_small_manager_panel1.webp", centre - Vec2{0, 0.15f * button->height()},
               ManagerZ::Panel, HudTag::ManagerPanelTip);
    float left = centre.x - rowWidth / 2;
    for (Sprite* icon : icons) {
        icon->setPosition({left + icon->width() / 2, centre.y});
        left += icon->width() + kIconGap;
    }
}

} // namespace

void GameUI::resetManagerPannel() {
    hGameControl& game = *hGameControl::getInstance();
    AtWork atWork{};
    for (int manager = 0; manager < kManagerCount; ++manager)
        atWork[manager] = game.managerInfo[manager].timeLeft > 0;

    // The row is rebuilt only when somebody starts or stops. A refresh without such a change just
    // looks after the blinking, so a new icon can begin to blink at the refresh after its rebuild.
    if (atWork == managerIconShown) {
        blinkEndingIcons(managerButton);
        return;
    }
    managerIconShown = atWork;
    rebuildIconRow(managerButton, atWork);
    // Asked after any change of the row while the inventory manager is at work, not just when that
    // manager starts.
    if (atWork[toInt(ManagerKind::Inventory)])
        game.checkAutoSell();
}
