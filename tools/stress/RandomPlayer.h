// A player who touches anything at any time, on a phone that interrupts him in every way it can.
#pragma once

#include "tools/drive/GameDriver.h"
#include "tools/stress/Dice.h"

class RandomPlayer {
public:
    RandomPlayer(GameDriver& driver, std::uint32_t seed) : driver_(driver), dice_(seed) {}

    // Launches the game whenever it is not running. Throws Failure at a negative balance.
    void act();
    void act(int actions);
    // Works his way out of whatever is open, without a restart. Throws Failure unless he reaches the mine with play on.
    void returnToMine();

private:
    void drawAction();
    engine::Vec2 drawPoint();
    // Any point when no button can be reached.
    engine::Vec2 drawButton();

    void tapButton();
    void tapButtonAgainAndAgain();
    void tapAnywhere();
    void holdButton();
    void holdThroughInterruption();
    void drag();
    void pressBack();
    void waitBriefly();
    void waitLong();
    void receiveMessage();
    void leave();
    void restart();
    void changeClock();
    void restoreFromCloud();
    void stepTowardsMine();

    GameDriver& driver_;
    Dice dice_;
};
