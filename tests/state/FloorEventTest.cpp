/*
 * Checks how debris, chests, meteors and veins are armed, placed, expired and paid on the planets.
 * The tests set depths and countdowns, call the event manager tick by tick or roll by roll, and
 * compare its per-planet lists and records with the expected state, often again after a restart to
 * prove that it was saved. Random outcomes are tested by seeding the generator, by repeating a
 * draw and comparing percentages, or by bounds that must hold for every draw.
 */
#include "tests/state/TablesFixture.h"

#include "engine/platform/Random.h"

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

namespace {

class FloorEvent : public TablesFixture {
protected:
    static void tick(int seconds) {
        for (int second = 0; second < seconds; ++second)
            events().checkDelayTime();
    }

    // Collects into a multiset, so two events on one floor would show up as a repeated number
    // instead of merging.
    static std::multiset<int> floorsOf(_planetKind planet) {
        std::multiset<int> floors;
        for (const eventInfo* event : events().eventList[planet])
            floors.insert(event->floor);
        return floors;
    }
};

TEST_F(FloorEvent, EachKindNeedsItsDepth) {
    const struct {
        int floor;
        bool debris, chests, meteors;
    } cases[] = {{kClosedFloor, false, false, false},
                 {0, false, false, false},
                 {1, true, false, false},
                 {19, true, false, false},
                 {20, true, true, false},
                 {39, true, true, false},
                 {40, true, true, true}};
    // Each row becomes a planet of its own, so one tick tests all depths side by side.
    for (_planetKind planet = 0; planet < std::ssize(cases); ++planet)
        game().deepInfo[planet].floor = cases[planet].floor;
    tick(1);
    for (_planetKind planet = 0; planet < std::ssize(cases); ++planet) {
        // An armed countdown starts at 300 seconds or more for debris and 60 or more for the
        // others. Comparing the two truth values also demands that a kind whose depth is not
        // reached stays unarmed.
        EXPECT_EQ(events().blockerTime[planet] >= 300, cases[planet].debris) << planet;
        EXPECT_EQ(events().boxTime[planet] >= 60, cases[planet].chests) << planet;
        EXPECT_EQ(events().meteorTime[planet] >= 60, cases[planet].meteors) << planet;
    }
}

TEST_F(FloorEvent, ComesOnTheTickAfterItsCountdownHasPassedZero) {
    game().setFloorInfo(kStartPlanet, 40);
    // From 1, two ticks take the countdowns past zero without placing anything, and the third
    // places the events.
    events().blockerTime[kStartPlanet] = events().boxTime[kStartPlanet] = events().meteorTime[kStartPlanet] = 1;
    tick(2);
    EXPECT_FALSE(events().isEventPlanet());
    tick(1);
    EXPECT_EQ(events().countEvents(_eventKind::Debris), 1);
    EXPECT_EQ(events().countEvents(_eventKind::Chest), 1);
    EXPECT_EQ(events().countEvents(_eventKind::Meteor), 1);
    EXPECT_EQ(events().meteorTime[kStartPlanet], hEventManager::kNotArmed);

    const auto floors = floorsOf(kStartPlanet);
    restart();
    EXPECT_EQ(floorsOf(kStartPlanet), floors);
}

TEST_F(FloorEvent, TheCardWardsOffDebrisAndTheMineManagerHoldsItsCountdown) {
    game().setFloorInfo(kStartPlanet, 10);
    giveCard(BonusCard::DebrisChance, 1);
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        events().eventList[kStartPlanet].clear();
        events().blockerTime[kStartPlanet] = hEventManager::kRollDue;
        engine::random().seed(seed);
        tick(1);
        // A second generator with the same seed foretells the roll: debris comes on a draw below
        // 90. This holds only while the roll is the first number the tick draws, so an extra draw
        // before it would break the match.
        EXPECT_EQ(events().isEventPlanet(), engine::Random(seed).uniform(0, 100) < 90);
    }

    game().managerBuff1 = true;
    // At 0 the debris would be close to coming, but with this manager buff five ticks leave the
    // countdown where it is.
    events().blockerTime[kStartPlanet] = 0;
    tick(5);
    EXPECT_EQ(events().blockerTime[kStartPlanet], 0);
}

TEST_F(FloorEvent, NewsBringChestsSoonerButNotAtOnce) {
    // A share of 1 would take away the whole wait, yet 10 seconds must remain.
    runNews(NewsKind::MoreChests, 1);
    events().initEvent(_eventKind::Chest);
    EXPECT_EQ(events().boxTime[kStartPlanet], 10);
}

TEST_F(FloorEvent, NeverSharesAFloorNorAppearsOnScreen) {
    game().setFloorInfo(kStartPlanet, 5);
    game().setFloorInfo(kPlanetVenus, 3);
    // Floors 2 and 3 are in view on the current planet, which leaves 1, 4 and 5 free there. Venus
    // is not shown, so all its three floors can be used.
    screens.floorsOnScreen = {2, 3};
    // Eight attempts for three free floors: once these are taken, the rest must add nothing.
    for (int attempt = 0; attempt < 8; ++attempt) {
        events().setEventInfo(_eventKind::Debris);
        events().setEventInfo(_eventKind::Debris, kPlanetVenus);
    }
    EXPECT_THAT(floorsOf(kStartPlanet), ElementsAre(1, 4, 5));
    EXPECT_THAT(floorsOf(kPlanetVenus), ElementsAre(1, 2, 3));

    events().removeEventQueue(kCurrentPlanet, 4);
    // Floor 2 holds no event, so this removal must leave the others alone.
    events().removeEventQueue(kCurrentPlanet, 2);
    restart();
    EXPECT_THAT(floorsOf(kStartPlanet), ElementsAre(1, 5));
}

TEST_F(FloorEvent, ExpiresOnlyOffScreen) {
    game().setFloorInfo(kStartPlanet, 20);
    addEvent(_eventKind::Debris, 1);
    addEvent(_eventKind::Chest, 2)->lifeTime = 2;
    addEvent(_eventKind::Meteor, 3)->lifeTime = 1;
    screens.floorsOnScreen = {3};
    // The meteor reaches 0 here but is in view and stays, while the chest still has a second left.
    tick(1);
    EXPECT_THAT(floorsOf(kStartPlanet), ElementsAre(1, 2, 3));
    tick(1);
    ASSERT_THAT(floorsOf(kStartPlanet), ElementsAre(1, 3));
    // The time stops at 0 while the floor is in view and does not go negative.
    EXPECT_EQ(events().getEventFloor(3)->lifeTime, 0);

    screens.floorsOnScreen.clear();
    // Out of view, the expired meteor goes at the next tick. The debris was given no life time and
    // remains.
    tick(1);
    EXPECT_THAT(floorsOf(kStartPlanet), ElementsAre(1));
}

TEST_F(FloorEvent, TheExplorationManagerPaysRubiesInsteadOfPlacing) {
    game().setFloorInfo(kStartPlanet, 40);
    game().managerBuff2 = true;
    events().setEventInfo(_eventKind::Meteor);
    EXPECT_FALSE(events().isEventPlanet());
    // The rubies must survive the restart, so the payment has to save them itself.
    restart();
    EXPECT_GE(game().ruby, 1);
}

TEST_F(FloorEvent, ClearingAllChestsPaysEachOfThemOnce) {
    game().setFloorInfo(kStartPlanet, 20);
    game().setFloorInfo(kPlanetVenus, 20);
    addEvent(_eventKind::Chest, 1)->rubyReward = 3;
    addEvent(_eventKind::Chest, 2)->rubyReward = 4;
    addEvent(_eventKind::Debris, 3);
    addEvent(_eventKind::Chest, 1, kPlanetVenus)->rubyReward = 10;
    events().removeEventQueue(_eventKind::Chest);
    // Three chests go, on two planets, but the floors are reloaded just once.
    EXPECT_EQ(screens.floorReloads, 1);

    restart();
    // 3 + 4 from the start planet and 10 from Venus.
    EXPECT_EQ(game().ruby, 17);
    EXPECT_THAT(floorsOf(kStartPlanet), ElementsAre(3));
    EXPECT_FALSE(events().isEventPlanet(kPlanetVenus));
}

TEST_F(FloorEvent, TheGradeSetsHitsAndRubies) {
    const auto meteor = engine::makeRef<eventInfo>();
    EXPECT_THAT(percentsOf([&] {
                    meteor->initwithEventInfo(_eventKind::Meteor, 1);
                    return std::pair(meteor->grade, meteor->hitCount);
                }),
                ElementsAre(Pair(Pair(0, 10), near(60)), Pair(Pair(1, 15), near(30)), Pair(Pair(2, 20), near(10))));
    EXPECT_EQ(meteor->lifeTime, 180);

    const auto rubiesOf = [](int grade) {
        return percentsOf([grade] { return hEventManager::getBoxOpenReward(grade).ruby; }, 200);
    };
    EXPECT_THAT(rubiesOf(0), ElementsAre(Key(1)));
    EXPECT_THAT(rubiesOf(1), ElementsAre(Key(3), Key(4), Key(5)));
    EXPECT_THAT(rubiesOf(3), ElementsAre(Key(0)));
    giveCard(BonusCard::ChestReward, 100);
    // The card doubles the reward, so the even numbers from 12 to 20 stand for a plain 6 to 10.
    EXPECT_THAT(rubiesOf(2), ElementsAre(Key(12), Key(14), Key(16), Key(18), Key(20)));
}

TEST_F(FloorEvent, AMeteorHoldsTwoMinutesOfOneMineral) {
    constexpr int kNoGrade = 3; // always pays the first resource
    game().setFloorInfo(kStartPlanet, 50);
    hEventManager::getMeteorReward(kNoGrade);
    // Where the planet does not yield the mineral, the meteor still pays one unit.
    EXPECT_EQ(game().resourceNum[0], 1) << "a mineral that the planet lacks";

    data().resourceInfo[0].rate[kStartPlanet] = 0.25;
    giveCard(BonusCard::MeteorReward, 100);
    hEventManager::getMeteorReward(kNoGrade);
    // 120 seconds x 50 floors x 0.25 make 1500, which the card doubles. The leading 1 is the unit
    // paid before.
    EXPECT_EQ(game().resourceNum[0], 1 + 2 * 1500);

    auto drawn = percentsOf([] { return hEventManager::getMeteorReward(1); });
    EXPECT_EQ(drawn.size(), 12u);
    // The three shares checked here match 5, 2 and 1 parts in 32.
    EXPECT_THAT(drawn[3], near(15.6));
    EXPECT_THAT(drawn[4], near(6.2));
    EXPECT_THAT(drawn[11], near(3.1));
}

using VeinRoll = TablesFixture;

TEST_F(VeinRoll, NeverComesInTheFirstFiveRollsAndAlwaysByTheThirtieth) {
    game().setFloorInfo(kStartPlanet, 100);
    const hGameControl::SaveBatch batch(game());
    // Refers to the live record, so each comparison below sees the vein that was just rolled.
    const _veinInfo& vein = events().veinInfo[kStartPlanet];
    auto kinds = percentsOf(
        [&] {
            events().initEvent(_eventKind::Vein);
            int rolls = 1;
            // If the vein failed to come, the count would stop at 31 and miss the upper bound, so
            // the loop cannot run forever.
            while (!events().checkVein(kStartPlanet) && rolls <= 30)
                ++rolls;
            EXPECT_THAT(rolls, testing::AllOf(testing::Gt(5), testing::Le(30)));
            // The record keeps the misses before the hit: a vein on the sixth roll shows 5.
            EXPECT_EQ(vein, vein.veinKind == VeinKind::Ruby
                                ? (_veinInfo{VeinKind::Ruby, rolls - 1, 0.1f, 30, 0})
                                : (_veinInfo{VeinKind::Coin, rolls - 1, 0.2f, 0, 15 * 7000}));
            return vein.veinKind;
        },
        1000);
    EXPECT_THAT(kinds[VeinKind::Ruby], near(30, 5));
}

TEST_F(VeinRoll, RunsOnePerPlanetAndShowsOnlyOnTheCurrentOne) {
    game().setFloorInfo(kStartPlanet, 60);
    game().setFloorInfo(kPlanetVenus, 60);
    for (const _planetKind planet : {kPlanetVenus, kStartPlanet}) {
        // With the misses at their maximum the next roll is certain. The one after it fails
        // because a vein is already running on that planet.
        events().veinInfo[planet].missCount = kMaxVeinMisses;
        EXPECT_TRUE(events().checkVein(planet));
        EXPECT_FALSE(events().checkVein(planet));
    }
    EXPECT_THAT(screens.veinPanels, ElementsAre(kStartPlanet));

    // A copy, because the restart replaces the event manager and its records.
    const auto veins = events().veinInfo;
    restart();
    EXPECT_EQ(events().veinInfo[kPlanetVenus], veins[kPlanetVenus]);
}

TEST_F(VeinRoll, TermsGoByDepth) {
    EXPECT_EQ(hEventManager::getADSubPer(VeinKind::Coin, 109), 50);
    // The pairs 109 and 110, and 459 and 460, stand on either side of a step in the terms.
    EXPECT_EQ(hEventManager::getADSubPer(VeinKind::Coin, 110), 33);
    EXPECT_EQ(hEventManager::getNeedRuby(VeinKind::Ruby, 459), 200);
    EXPECT_EQ(hEventManager::getNeedRuby(VeinKind::Ruby, 460), 220);
    EXPECT_EQ(hEventManager::getClearReward(VeinKind::Coin, 110), 2250);
    game().setFloorInfo(kStartPlanet, 260);
    // Without a depth argument, the reward goes by the current floor, here 260.
    EXPECT_EQ(hEventManager::getClearReward(VeinKind::Ruby), 75);
}

TEST_F(VeinRoll, TheCardEasesTheSlowDownByAsMuchAsThePanelSays) {
    EXPECT_EQ(hEventManager::getVeinDownSpeed(VeinKind::Ruby), "-90.00%");
    giveCard(BonusCard::VeinSlowDown, 125);
    EXPECT_EQ(hEventManager::getVeinDownSpeed(VeinKind::Coin), "-40.00%");
    // The panel's loss of 40 percent and the share of 0.6 left to the drill must describe the same
    // slowdown.
    EXPECT_FLOAT_EQ(hEventManager::getVeinPowerShare(VeinKind::Coin), 0.6f);
}

} // namespace
