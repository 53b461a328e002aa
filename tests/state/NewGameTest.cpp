/*
 * Plays a new game from its first build through news, mine events and an hour away, then compares
 * the state across a restart. The stages build on each other: the depth set after the first build
 * lets events appear, and the saves before each restart supply what is read back. The checks are
 * mostly lower bounds, so retuned tables need not break them.
 */
#include "tests/state/GameFixture.h"

#include <set>

namespace {

// On the balance tables that ship, and with no screen but the fact that the main scene exists.
class NewGame : public GameFixture {
protected:
    // A plain HudPort takes the place of the noting screens, so the game runs on the port's own
    // default answers.
    NewGame() : GameFixture(GRAVENSOLE_ASSETS) {
        detachPort<MinePort>(&screens);
        detachPort<SurfacePort>(&screens);
        detachPort<PopupPort>(&screens);
        detachPort<BridgePort>(&screens);
        detachPort<SoundPort>(&screens);
        attachPort<HudPort>(&mainScene);
    }

    HudPort mainScene;
};

TEST_F(NewGame, PlaysHeadlessAndIsTheSameAfterARestart) {
    ASSERT_FALSE(game->nextRewardList());
    startBuild(game->elevatorInfo[kStartPlanet], 90);
    play(120);
    EXPECT_GE(game->getFloor(), 2);
    EXPECT_GT(game->resourceNum[kFirstResource], 0);
    EXPECT_EQ(game->elevatorInfo[kStartPlanet].item, 1);

    // Deep enough for every kind of event.
    game->setFloorInfo(kStartPlanet, 45);
    std::set<_eventKind> eventsSeen;
    bool newsEnded = false;
    bool eventWent = false;
    // Steps of one second let the loop compare before and after, and so catch news ending or an
    // event going between two steps.
    for (int second = 0; second < 45 * 60; ++second) {
        const bool hadNews = game->newsKind != NewsKind::None;
        const auto eventCount = events->eventList[kStartPlanet].size();
        play(1);
        newsEnded |= hadNews && game->newsKind == NewsKind::None;
        eventWent |= events->eventList[kStartPlanet].size() < eventCount;
        for (const auto& event : events->eventList[kStartPlanet])
            eventsSeen.insert(event->eventKind);
    }
    EXPECT_TRUE(newsEnded && eventWent);
    EXPECT_THAT(eventsSeen, testing::ElementsAre(_eventKind::Debris, _eventKind::Chest, _eventKind::Meteor));

    // With the stock at zero, any load found later comes from the time away. The hour also
    // outlasts the car's 1800 seconds of building.
    game->resourceNum.fill(0);
    startBuild(game->carInfo, 1800);
    game->gameData_Save(Save::Full);
    restart(3600);
    const RestReward reward = game->getRestReward();
    EXPECT_EQ(reward.minutes, 60);
    game->grantMoney(_moneyOrderKind::Coin, reward.coin);
    game->restResourceAdd(1);
    game->nextRewardList();
    EXPECT_GT(game->coin, 2000);
    EXPECT_GT(game->getLoadage_Now(), 0);
    EXPECT_EQ(game->carInfo.item, 1);

    play(10);
    game->gameData_Save(Save::Full);
    PlayerState before = *game;
    const auto eventCount = events->eventList[kStartPlanet].size();
    restart();
    // The file keeps six decimals.
    EXPECT_THAT(game->resourceNum, testing::Pointwise(testing::DoubleNear(1e-6), before.resourceNum));
    // Resources were just compared with a tolerance; copying them lets the exact comparison cover
    // all other fields.
    before.resourceNum = game->resourceNum;
    EXPECT_TRUE(before == *game);
    EXPECT_EQ(events->eventList[kStartPlanet].size(), eventCount);
}

} // namespace
