/*
 * Passes the HUD operations that change the state straight to the game's singletons, so that they
 * take effect with no screen attached.
 */
#include "state/Ports.h"

#include "state/hEventManager.h"
#include "state/hGameControl.h"

void HudPort::createNewsPannel() {
    hGameControl::getInstance()->activateNews();
}

void HudPort::updateNewsTimePannel() {
    auto* game = hGameControl::getInstance();
    game->setNewsInfoReNew(game->getNewsFactor());
}

void HudPort::removeNewsPannel() {
    hGameControl::getInstance()->endNews();
}

void HudPort::resetRubyDelayTime() {
    hGameControl::getInstance()->countDownRubyDelay();
}

void HudPort::removeVein(_planetKind planet, bool reward) {
    auto* game = hGameControl::getInstance();
    // The planet may be kCurrentPlanet, -1, which cannot index the array; the count returns to 0
    // with or without a reward.
    hEventManager::getInstance()->veinInfo[game->resolvePlanet(planet)].missCount = 0;
    if (reward)
        game->payVeinReward(planet);
}

void HudPort::actionThrowMoney(_moneyOrderKind kind, engine::Vec2 /*from*/, int64_t amount, int /*pictures*/,
                               bool /*fly*/) {
    // Granted at once, as nothing flies here.
    hGameControl::getInstance()->grantMoney(kind, amount);
}
