/*
 * Init asks GdprManager for the privacy options and schedules the removal 0.1 seconds on, without
 * waiting for the player's answer; onGone, if set, runs last.
 */
#include "services/PopupGDPRLayer.h"

#include "services/GdprManager.h"
#include "shell/hNetworkMessage.h"

PopupGDPRLayer::PopupGDPRLayer() {
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogClosed);
}

bool PopupGDPRLayer::init() {
    viewPopupGDPR();
    return true;
}

void PopupGDPRLayer::viewPopupGDPR() {
    GdprManager::getInstance()->showPrivacyOptions();
    scheduleOnce("removeMySelf", 0.1, [this] { removeMySelf(); });
}

void PopupGDPRLayer::removeMySelf() {
    removeFromParent();
    if (onGone)
        onGone();
}
