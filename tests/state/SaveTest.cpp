/*
 * Checks how the game's state gets to disk and back: the record parser, the keys and formats of
 * the files, the limits on loaded values, and recovery from damaged files. Most tests change the
 * state, save it through gameData_Save or a batch, restart, and compare; others hand-write a file
 * and look at what a launch makes of it. The state is spread over the game, mission and event
 * managers and four files, so the helpers below gather it for comparison. Unsaved changes do not
 * survive restart(), which is why saves come first.
 */
#include "engine/platform/KeyValueStore.h"
#include "state/save/SaveText.h"
#include "tests/state/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Saves : public GameFixture {
protected:
    // Moves every saved field off its default.
    void changeEverything() {
        // Values differ from their neighbours where possible, so that swapped fields or records
        // are noticed. nowPlanetKind must be set before the loop over the parts, because
        // getPropertyKindInfo() takes no planet and works on the current one; the parts end up in
        // the records of planet 3.
        game->coin = 5'000'000'000;
        game->ruby = 12;
        game->bonusKey = 3;
        game->bonusPoint = 4;
        game->nowPlanetKind = kPlanetMars;
        game->deepInfo[kPlanetMars] = {45, 8, 9};
        game->unitInfo[kPlanetMars][4] = {6, 21};
        for (const Popup kind : kPartKinds)
            *game->getPropertyKindInfo(kind) = {toInt(kind), BuildState::Make, kNoTimer, 20};
        game->buildingMarking[kPlanetMars][_buildingKind::Shuttle] = true;
        game->spaceSearchRemaindTime[kPlanetMars] = 77;
        game->boosterTime[kPlanetMars] = 30;
        game->boosterKind[kPlanetMars] = BoosterKind::RubyX4;
        game->speedX2Time[kPlanetMars] = 599;
        game->carInfo = {2, BuildState::Building, 50};
        game->buildManager = {1, BuildState::Make};
        game->spaceDevInfo = {3, 2, BuildState::Building, 40};
        game->managerInfo[3] = {3, 2, 600};
        game->advanceLab = {1, 2, 3, 4, 5, 6};
        game->bonusInfo[23] = {2, 9};
        // The first two amounts are given and the rest become zero. The last is set to 1e15 to
        // show that large amounts are written without an exponent.
        game->resourceNum = {1250, 0.5};
        game->resourceNum.back() = 1e15;
        game->purification[3] = 5;
        game->sellLock[3] = true;
        game->changeNum[3] = 8;
        game->newsWaitTicks = 120;
        game->newsTimeLeft = 1700;
        game->newsKind = NewsKind::MoraleDown;
        game->newsPercent = -20;
        game->mainQuestIdx = 5;
        game->mainQuestProgress = 40;
        game->tutorialDone[3] = true;
        game->miniGameDelay = kNoTimer;
        game->miniGameMaxScore = 250;
        game->rubyDelayTime = 3;
        game->packageOfferState = PackageOffer::Second;
        missions->counter[MissionCounter::LabLevels] = 2;
        missions->chestsInAll = 9;
        missions->searchesInAll = 4;
        // The 0.2 has no field in the saved row, which reads "0, 4, 1500, 0", yet the vein must
        // compare equal after a restart.
        events->veinInfo[kPlanetMars] = {VeinKind::Coin, 4, 0.2f, 0, 1500};
        eventInfo* chest = addEvent(_eventKind::Chest, 25, kPlanetMars);
        chest->grade = 2;
        chest->rubyReward = 8;
        eventInfo* meteor = addEvent(_eventKind::Meteor, 41, kPlanetMars);
        meteor->grade = 1;
        meteor->hitCount = 15;
    }

    // Mars, and the fourth manager, resource and lesson, all have the index 3.
    void saveEverything() {
        // Runs through the kinds by number, so a kind added after AchievementCounts is not covered
        // until this bound moves.
        for (int kind = 0; kind <= toInt(Save::AchievementCounts); ++kind)
            game->gameData_Save(static_cast<Save>(kind), 3);
        // Index 3 does not reach bonus 23, so these kinds are saved once more without an index.
        // Music is saved as 0 because the loop has just stored it as 3, which means on.
        game->gameDatas_Save({Save::UnitInfo, Save::BonusInfo, {Save::SoundMusic, 0}});
    }

    // What a launch reads back from the files, the player's own state aside.
    struct Loaded {
        decltype(hMissionManager::mission) missions;
        decltype(hMissionManager::counter) counters;
        std::array<int64_t, 4> totals;
        std::vector<std::string> eventsAndVeins;
        bool musicOn;
        bool effectsOn;
        bool cloudRestored;
        std::string settings;
        bool operator==(const Loaded&) const = default;
    };

    // Gathers what the managers and screens hold after a launch into plain values that outlive the
    // next restart. Events and veins become text, so a mismatch does not depend on object
    // identity. The setting is read through a store made on the spot, not through the shared one
    // that the test wrote to.
    Loaded loaded() {
        Loaded now{missions->mission,
                   missions->counter,
                   {missions->goldEarned, missions->rubyEarned, missions->chestsInAll, missions->searchesInAll},
                   {},
                   screens.musicOn,
                   screens.effectsOn,
                   false,
                   engine::KeyValueStore().getString(kSettingKey)};
        for (_planetKind planet = 0; planet < kPlanetCount; ++planet) {
            // The two rewards are added up, so this comparison would not notice one taken for the
            // other.
            const _veinInfo& vein = events->veinInfo[planet];
            now.eventsAndVeins.push_back(fmt::format("vein {} {} {} {}", planet, toInt(vein.veinKind), vein.missCount,
                                                     vein.rubyReward + vein.coinReward));
            for (const auto& event : events->eventList[planet])
                now.eventsAndVeins.push_back(
                    fmt::format("event {} {} {} {} {} {} {} {}", planet, toInt(event->eventKind), event->floor,
                                event->grade, event->hitCount, event->lifeTime, event->coinReward, event->rubyReward));
        }
        // Nothing that a launch does depends on the flag, so it is read from the file.
        now.cloudRestored = saved("bSavedGame", kCloudFlagFileName) == "1";
        return now;
    }

    // The program is killed and started again, with the sound switches set against what the file holds.
    void relaunch() {
        // The files hold music off and effects on. Starting from the opposite means that a launch
        // which fails to pass the switches on leaves them wrong and is caught.
        screens.musicOn = true;
        screens.effectsOn = false;
        restart();
    }

    // Compares parsed entries rather than bytes. A file that cannot be loaded gives nullopt, which
    // differs from a readable file without entries.
    std::map<std::string, std::optional<Entries>> onDisk() const {
        std::map<std::string, std::optional<Entries>> files;
        for (const char* name : kFileNames) {
            const auto file = engine::PropertyList::load(directory.file(name));
            files[name] = file ? std::optional(Entries(file->entries().begin(), file->entries().end())) : std::nullopt;
        }
        return files;
    }

    static constexpr const char* kSettingKey = "RUN_COUNT";
    // The damage test loops over these names; a file missing from the list would never be harmed
    // or compared.
    static constexpr std::array kFileNames = {kProgressFileName, kOptionsFileName, kCloudFlagFileName,
                                              engine::KeyValueStore::kFileName};
};

TEST(SaveText, RecordsAreReadLenientlyAndNeverPastTheirSlots) {
    // Slots start at 9 and accept -100 to 100. Missing fields leave the 9, and an empty field ends
    // the reading, so "4,,6," sets just the first slot. Text without digits reads as 0, as "abc"
    // shows, and "+2x" reads as 2. A number out of range leaves its own slot alone and reading
    // goes on: of "99999999999999999999,101,5" the 5 still lands in the third slot.
    const struct {
        const char* text;
        std::array<int, 3> slots;
    } cases[] = {{"3,-1,", {3, -1, 9}}, {"1, +2x,7", {1, 2, 7}},   {",4,", {9, 9, 9}},
                 {"4,,6,", {4, 9, 9}},  {"abc,1,2,3,", {0, 1, 2}}, {"99999999999999999999,101,5", {9, 9, 5}}};
    for (const auto& each : cases) {
        std::array slots{9, 9, 9};
        setStructInfo(slots, FieldReader(splitRecord(each.text)), -100, 100);
        EXPECT_EQ(slots, each.slots) << each.text;
    }
}

TEST(SaveText, AFlagIsFalseOnlyWhenEmptyZeroOrFalse) {
    // The comparison is with the whole text, so "0," with its trailing comma counts as true.
    const std::pair<const char*, bool> cases[] = {{"", false},  {"0", false}, {"false", false},
                                                  {"0,", true}, {"1,", true}, {"no", true}};
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(parseFlag(text), flag) << text;
}

TEST_F(Saves, AFirstStartWritesOnlyThePlayersIdentifier) {
    const std::string identifier = game->userId;
    EXPECT_EQ(identifier.size(), 12);
    EXPECT_EQ(saved("eSaveKind_UserState", kOptionsFileName), "0");
    // The first launch creates the options file with the identifier but no progress file; that one
    // exists after the second launch. The identifier must not be drawn anew there.
    EXPECT_FALSE(engine::files().exists(directory.file(kProgressFileName)));
    restart(5);
    EXPECT_EQ(game->userId, identifier);
    EXPECT_TRUE(engine::files().exists(directory.file(kProgressFileName)));
}

TEST_F(Saves, EverythingComesBackAfterARestart) {
    changeEverything();
    saveEverything();
    const PlayerState before = *game;
    // A copy, since the restart replaces the contents that the reference points to.
    const hMissionManager missionsBefore = *missions;
    const auto veinsBefore = events->veinInfo;
    screens.musicOn = true;
    restart();
    // Part of the state is loaded by this separate call, so the comparison has to wait for it.
    game->etcGameData_Load();

    EXPECT_TRUE(before == *game);
    EXPECT_EQ(missions->mission, missionsBefore.mission);
    EXPECT_EQ(missions->counter, missionsBefore.counter);
    EXPECT_EQ(missions->chestsInAll, 9);
    EXPECT_EQ(missions->searchesInAll, 4);
    EXPECT_EQ(missions->goldEarned, 5'000'000'000);
    EXPECT_EQ(events->veinInfo[kPlanetMars], veinsBefore[kPlanetMars]);
    ASSERT_EQ(events->eventList[kPlanetMars].size(), 2);
    EXPECT_EQ(events->eventList[kPlanetMars][0]->rubyReward, 8);
    EXPECT_EQ(events->eventList[kPlanetMars][1]->hitCount, 15);
    // The quest target and the manager factor are not in the records for quest 5 and manager 3.
    // They have to be worked out again while loading.
    EXPECT_EQ(game->mainQuestTarget, 100);
    EXPECT_EQ(game->managerMineFactor, 2);
    EXPECT_FALSE(screens.musicOn);
}

TEST_F(Saves, KeysAndFormatsAreThoseOfThePlayersFiles) {
    changeEverything();
    saveEverything();
    // Literal keys on purpose: building them from the code's own constants would let a renamed key
    // pass, and existing files would no longer be found. The uneven spelling, such as eSavekind
    // beside eSaveKind, and the trailing commas are part of the format.
    const Entries progress = {
        {"eSaveKind_Tutorial[3]", "1,"},
        {"eSaveKind_Coin", "5000000000"},
        {"eSaveKind_Ruby", "12"},
        {"eSaveKind_UnitInfo[3][4]", "6,21,"},
        {"eSaveKind_Car", "2,2,50,"},
        {"eSaveKind_Elevator[3]", "8,1,-1,20,"},
        {"eSaveKind_DrillBody[3]", "3,1,-1,20,"},
        {"eSaveKind_DrillTail[3]", "4,1,-1,20,"},
        {"eSaveKind_SpaceDevInfo", "3,2,2,40,"},
        {"eSaveKind_NowPlanetKind", "3"},
        {"eSaveKind_ManagerLv[3]", "3,2,600,"},
        {"eSaveKind_BuildManger", "1,1,-1,"},
        {"eSaveKind_Advancelab", "1,2,3,4,5,6,"},
        {"eSavekind_Purification[3]", "5"},
        {"eSavekind_SpaceSearchRemaindTime[3]", "77"},
        {"eSaveKind_MissionClear[3]", "0,-2,-1,"},
        {"eSaveKind_nMissionInfo", "0,0,0,0,0,0,0,0,0,0,2"},
        {"eSaveKind_int64MissionInfo", "5000000000,12"},
        {"eSaveKind_BonusInfo[23]", "2,9,"},
        {"eSaveKind_BonusKey", "3"},
        {"eSaveKind_BonusPoint", "4"},
        {"eSaveKind_MainQuest", "5,40,"},
        {"eSaveKind_ChangeNum[3]", "8"},
        {"eSaveKind_SaveTimeUtc", fmt::format("{},{},{},", game->saveTime, kNoonInJune, kNoonInJune)},
        {"eSaveKind_PackageOffer", "6"},
    };
    // The 3 in the records for effects, agreement and review count is the argument that
    // saveEverything() passes, not a value from changeEverything(). Event and vein rows separate
    // their fields with a comma and a space and have no trailing comma.
    const Entries options = {
        {"eSaveKind_SoundOption_Eff", "3,"},
        {"eSaveKind_SoundOption_Bg", "0,"},
        {"eSaveKind_Agree", "3,"},
        {"eSaveKind_UUID", game->userId},
        {"eSaveKind_SellLock[3]", "1"},
        {"eSaveKind_EventEtc[3][0]", "1, 25, 2, 0, 180, 0, 8"},
        {"eSaveKind_EventEtc[3][1]", "2, 41, 1, 15, 180, 0, 0"},
        {"eSaveKind_EventInfoVein[3]", "0, 4, 1500, 0"},
        {"eSaveKind_ReviewCount", "3,"},
        {"eSavekind_NewsInfo", "120,1700,23,-20,"},
        {"eSaveKind_BoosterTime[3]", "30,"},
        {"eSaveKind_BoosterKind[3]", "3,"},
        {"eSaveKind_SpeedX2Time[3]", "599,"},
        {"eSaveKind_MiniGameMaxScore", "250,"},
        {"eSaveKind_RubyDelayTime", "3,"},
        {"eSaveKind_AchieveCount", "9,4,"},
    };
    for (const auto& [key, value] : progress)
        EXPECT_EQ(saved(key), value) << key;
    for (const auto& [key, value] : options)
        EXPECT_EQ(saved(key, kOptionsFileName), value) << key;
    // Two amounts, twenty zeros and the last make 23 resources, each with six decimals and no
    // comma at the end.
    EXPECT_THAT(saved("eSavekind_ResourceInfo"),
                testing::MatchesRegex(R"(1250\.000000,0\.500000,(0\.000000,){20}1000000000000000\.000000)"));
}

TEST_F(Saves, AnIndexOutsideItsKindSetsNothing) {
    // Index 8 lies past the last planet and -2 before the first. Neither may leave a key such as
    // eSavekind_DeepInfo[8] in the dictionary.
    game->gameDatas_Save({Save::BuildingMarking, {Save::DeepInfo, 8}, {Save::Equip, -2}, {Save::Tutorial, 2}});
    EXPECT_THAT(game->savedGameDict->entries(), IsEmpty());
}

TEST_F(Saves, EventsThatAreGoneLeaveTheFile) {
    game->setFloorInfo(kStartPlanet, 3);
    game->gameData_Save(Save::DeepInfo, kStartPlanet);
    for (int floor = 1; floor <= 3; ++floor)
        addEvent(_eventKind::Debris, floor);
    game->gameData_Save(Save::Events);
    // Three rows are on file and one event remains. The second save has to remove rows 1 and 2, or
    // the restart would bring back events that are gone.
    events->eventList[kStartPlanet].resize(1);
    game->gameData_Save(Save::Events, kStartPlanet);
    restart();
    EXPECT_EQ(events->countEvents(_eventKind::Debris), 1);
}

TEST_F(Saves, OnlyGrowthCountsAsEarnedAndTheLeaderboardGetsAllTheGold) {
    // Earned gold grows by 500 and then by 300. The falls to 100 and -5 take nothing away, and the
    // negative amount is stored as 0.
    for (const int64_t gold : {500, 800, 100, -5}) {
        game->coin = gold;
        game->gameData_Save(Save::Coin);
    }
    EXPECT_EQ(missions->goldEarned, 800);
    EXPECT_EQ(saved("eSaveKind_Coin"), "0");
    for (const int64_t rubies : {10, 15, 15}) {
        game->ruby = rubies;
        game->gameData_Save(Save::Ruby);
    }
    EXPECT_EQ(missions->rubyEarned, 15);

    // The achievement is reported by the full save, not by the grant itself.
    game->grantMoney(_moneyOrderKind::Coin, 1'000'000);
    EXPECT_THAT(screens.achievements, IsEmpty());
    game->gameData_Save(Save::Full);
    EXPECT_THAT(screens.achievements, ElementsAre(_achieveType::GoldHoard));
    // More than a million gold is already counted, so adding the largest int64_t would overflow.
    // The score stays at the maximum instead of turning negative.
    game->grantMoney(_moneyOrderKind::Coin, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(screens.scores[_leaderBoardList::Gold], std::numeric_limits<int64_t>::max());
}

TEST_F(Saves, AFinishedSearchWaitsToBeCollectedButAStoppedOneRestarts) {
    // The card that shortens searches is read after the restart, which takes the full time.
    restartFrom(kProgressFileName,
                {{"eSaveKind_BuildingMarking[2]", "1,1,0,1,1,1,"}, {"eSaveKind_BonusInfo[19]", "5,0,"}});
    // Confirms that the card does shorten searches; otherwise the 3600 below would prove nothing
    // about the order of loading.
    ASSERT_LT(data->getSpaceSearchTime(kStartPlanet), 3600);
    EXPECT_EQ(game->spaceSearchRemaindTime[kStartPlanet], 3600);
    // The file has a building record for planet 2 alone, yet the laboratory is marked on the last
    // planet as well.
    EXPECT_TRUE(game->buildingMarking[kLastPlanet][_buildingKind::AdvanceLab]);
    // One tick brings the remaining time to 0. Once saved, that 0 means finished, unlike the
    // missing entry above, which started the full search time.
    game->spaceSearchRemaindTime[kStartPlanet] = 1;
    tick();
    game->gameData_Save(Save::Full);
    restart();
    EXPECT_EQ(game->spaceSearchRemaindTime[kStartPlanet], 0);
}

TEST_F(Saves, TheAchievementTotalsStartFromTheCountersAndNeverFallBelowThem) {
    restartFrom(kProgressFileName, {{"eSaveKind_nMissionInfo", "7,0,0,0,3,0,0,0,0,0,0"}});
    // The counters on file hold 7 chests and 3 searches. Each total is the larger of its own
    // record and its counter: "2,4," gives 7 and 4. In "30" the second field is missing, so the
    // searches fall back to 3.
    const struct {
        const char* saved;
        int chests;
        int searches;
    } cases[] = {{nullptr, 7, 3}, {"20,5,", 20, 5}, {"2,4,", 7, 4}, {"30", 30, 3}};
    for (const auto& each : cases) {
        Entries options = {{"eSaveKind_UUID", game->userId}};
        if (each.saved)
            options.emplace("eSaveKind_AchieveCount", each.saved);
        restartFrom(kOptionsFileName, options);
        EXPECT_EQ(missions->chestsInAll, each.chests) << (each.saved ? each.saved : "none");
        EXPECT_EQ(missions->searchesInAll, each.searches) << (each.saved ? each.saved : "none");
    }
}

TEST_F(Saves, AFieldOutOfRangeKeepsItsDefaultAndTheRestLoads) {
    // Taken from a fresh game and changed in three fields, so it also proves that none of the
    // refused values leaks in. In the equipment record -1, 3 and -1 are refused and the fourth
    // field, 4, is kept; among the resources just the 7 survives.
    PlayerState expected = *game;
    expected.ruby = 5;
    expected.resourceNum[3] = 7;
    expected.equipInfo[kStartPlanet].nowLv = 4;
    restartFrom(kProgressFileName, {{"eSaveKind_Ruby", "5"},
                                    {"eSaveKind_NowPlanetKind", "8"},
                                    {"eSaveKind_Car", "20,7,-9,0,1,2,3"},
                                    {"eSaveKind_Equip[2]", "-1,3,-1,4,"},
                                    {"eSaveKind_Elevator[2]", "0,3,-1,21,"},
                                    {"eSaveKind_UnitInfo[2][0]", "2000000000,-1,"},
                                    {"eSaveKind_ManagerLv[0]", "0,-3,-1,55,"},
                                    {"eSaveKind_SpaceDevInfo", "9,3,0,-1,"},
                                    {"eSavekind_DeepInfo[2]", "4000000000,-1,-1,"},
                                    {"eSavekind_ResourceInfo", "nan,inf,1e999,7,-2"},
                                    {"eSaveKind_HavingResource[5]", "12,"},
                                    {"eSaveKind_BonusInfo[0]", "26,-1,"},
                                    {"eSaveKind_MainQuest", "-1,0,"},
                                    {"eSaveKind_PackageOffer", "0"}});
    restartFrom(kOptionsFileName, {{"eSaveKind_UUID", expected.userId},
                                   {"eSavekind_NewsInfo", "-60,0,24,-100,"},
                                   {"eSaveKind_BoosterKind[2]", "4,"},
                                   {"eSaveKind_EventInfoVein[2]", "2, 30, 0, 0"},
                                   {"eSaveKind_EventEtc[2][0]", "3, 5, 0, 0, 0, 0, 0"},
                                   {"eSaveKind_EventEtc[2][1]", ", 6, 3, 0, 0, 0, 0"}});
    EXPECT_TRUE(expected == *game);
    // A vein with a bad kind loses its miss count too. The event of kind 3 is dropped, while the
    // one with an empty kind loads as Debris on floor 6, with its grade of 3 refused. Here an
    // empty field does not end the reading.
    EXPECT_FALSE(events->hasVein());
    EXPECT_EQ(events->veinInfo[kStartPlanet].missCount, 0);
    ASSERT_EQ(events->eventList[kStartPlanet].size(), 1);
    EXPECT_EQ(events->getEventFloor(6)->eventKind, _eventKind::Debris);
    EXPECT_EQ(events->getEventFloor(6)->grade, 0);

    // 5 is a valid planet number, so the range check lets it through and a second check against
    // the open planets has to catch it.
    restartFrom(kProgressFileName, {{"eSaveKind_NowPlanetKind", "5"}});
    EXPECT_EQ(game->nowPlanetKind, kStartPlanet) << "that planet is not open";
}

TEST_F(Saves, ADamagedFileIsKeptAsideAndANewOneBegun) {
    for (const char* name : {kProgressFileName, kOptionsFileName}) {
        const std::string path = directory.file(name);
        // The two damages differ so that the copy kept aside can be told apart: it must still be
        // the first one after the second has been dealt with.
        for (const char* damage : {"<plist><dict><key>first", "second"}) {
            engine::files().write(path, damage);
            restart();
            game->gameData_Save(Save::Full);
        }
        EXPECT_EQ(engine::files().read(path + ".damaged"), "<plist><dict><key>first");
        EXPECT_TRUE(engine::PropertyList::load(path));
    }
}

// Whatever befalls a file in play, the next save of any kind writes it again from what the game holds.
TEST_F(Saves, AFileLostInPlayIsWrittenWholeByTheNextSaveOfAnyKind) {
    changeEverything();
    saveEverything();
    game->savedGame_Save(true);
    engine::keyValueStore().setString(kSettingKey, "4");
    engine::keyValueStore().flush();
    // The reference state is taken after a launch, not before, so it contains what loading itself
    // changes, and later launches can be compared with it exactly.
    relaunch();
    const auto files = onDisk();
    const PlayerState player = *game;
    const Loaded held = loaded();
    // Without these checks the test could pass emptily: two unreadable files compare equal, and so
    // do switches that no launch has set.
    ASSERT_TRUE(std::ranges::all_of(files, [](const auto& file) { return file.second.has_value(); }));
    ASSERT_TRUE(held.cloudRestored);
    ASSERT_FALSE(held.musicOn);
    ASSERT_EQ(held.settings, "4");

    using Harm = std::function<void(const std::string&)>;
    const Harm empty = [](const std::string& path) { std::ofstream(path, std::ios::trunc); };
    const struct {
        const char* name;
        Harm harm;
        // When set, the first save after the harm has to fail, and the next one must still write
        // the file.
        bool refusesWrites = false;
    } damages[] = {
        {"emptied", empty},
        {"cut short",
         [](const std::string& path) {
             const std::string bytes = engine::files().read(path).value_or("");
             std::ofstream(path, std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         }},
        {"overwritten", [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "\x89PNG\r\n"; }},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }},
        {"a directory",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
        {"emptied while the disk refuses writes", empty, true},
    };
    std::vector<std::pair<std::string, std::function<void()>>> nextSaves;
    // Sound is saved as 0, because 3 would turn the music on and change the reference. The other
    // kinds repeat the argument of saveEverything(), so a repeated save leaves the contents as
    // they are.
    for (int kind = 0; kind <= toInt(Save::AchievementCounts); ++kind)
        nextSaves.emplace_back(fmt::format("kind {}", kind), [this, kind] {
            game->gameData_Save(static_cast<Save>(kind), kind == toInt(Save::SoundMusic) ? 0 : 3);
        });
    nextSaves.emplace_back("gold and rubies", [this] { game->gameDatas_Save({Save::Coin, Save::Ruby}); });
    nextSaves.emplace_back("the cloud flag", [this] { game->savedGame_Save(true); });
    // As when a return finds the clock set back.
    nextSaves.emplace_back("a reload, then the gold", [this] {
        game->gameData_Load();
        game->gameData_Save(Save::Coin);
    });

    // Failures are collected by name instead of stopping at the first, so one run shows which
    // file, damage and save belong together.
    std::vector<std::string> lost;
    for (const char* name : kFileNames) {
        const std::string path = directory.file(name);
        for (const auto& damage : damages) {
            for (const auto& [save, write] : nextSaves) {
                damage.harm(path);
                if (damage.refusesWrites) {
                    // A directory under the name of the temporary file keeps the save from
                    // creating it. Being empty, it can be removed again with a plain remove().
                    std::filesystem::create_directory(path + ".tmp");
                    write();
                    std::filesystem::remove(path + ".tmp");
                }
                write();
                // All four files are compared, not just the harmed one, since a repair must not
                // disturb the others. The state in memory has to be unchanged as well.
                if (onDisk() != files || !(*game == player) || loaded() != held)
                    lost.push_back(fmt::format("{}, {}, then {}", name, damage.name, save));
            }
            // The damage has been repaired by the last save, so this launch checks that the
            // rewritten files can be loaded, not merely that they look alike.
            relaunch();
            if (!(*game == player) || loaded() != held)
                lost.push_back(fmt::format("{}, {}: the launch after", name, damage.name));
        }
    }
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(Saves, WhatThePlayerLosesIsNotWrittenWithoutWhatHeGains) {
    using Order = hGameControl::WriteOrder;
    // Makes sure that both files exist, so the contents read below are real ones.
    game->gameData_Save(Save::Full);
    for (const auto& [order, first, second] : {std::tuple{Order::ProgressFirst, kProgressFileName, kOptionsFileName},
                                               {Order::OptionsFirst, kOptionsFileName, kProgressFileName}}) {
        const auto read = [this](const char* name) { return engine::files().read(directory.file(name)); };
        const auto oldFirst = read(first), oldSecond = read(second);
        const std::string obstacle = directory.file(first) + ".tmp";
        std::filesystem::create_directory(obstacle);
        {
            // The batch holds the writing back until the closing brace. The key belongs to the
            // progress file and the score to the options file, so both have something to write.
            // With the first file blocked, the second must stay as it was, or a crash could keep
            // one half of the exchange.
            const hGameControl::SaveBatch batch(*game, order);
            ++game->bonusKey;
            ++game->miniGameMaxScore;
            game->gameDatas_Save({Save::BonusKey, Save::MiniGameMaxScore});
        }
        EXPECT_EQ(read(second), oldSecond) << second;

        std::filesystem::remove(obstacle);
        // The identifier has nothing to do with the two changes, yet saving it must also write
        // what the failed batch left behind, in both files.
        game->gameData_Save(Save::UserId);
        EXPECT_NE(read(first), oldFirst) << "any later save catches up";
        EXPECT_NE(read(second), oldSecond);
    }
}

TEST_F(Saves, ACloudRestoreTakesOverOnlyWhenItCanBeRead) {
    const std::string path = directory.file(kProgressFileName);
    // Written directly to the path, as a download would be, while the game is running. The depth
    // record for planet 1 is there because a current planet that is not open is refused.
    engine::PropertyList restored;
    restored.set("eSaveKind_Coin", "777");
    restored.set("eSaveKind_NowPlanetKind", "1");
    restored.set("eSavekind_DeepInfo[1]", "5,1,1,");
    restored.set("eSaveKind_ManagerLv[4]", "4,0,60,");
    restored.set("eSaveKind_SaveTime", fmt::format("{},", game->saveTime + 9999));
    restored.save(path);
    game->reloadRestoredProgress();
    // Values derived from the restored state follow at once, without a restart: the factor from
    // manager 4 and the part costs of the new planet. A save time 9999 ahead of the game's own
    // must not count as forgery here.
    EXPECT_EQ(game->managerPowerFactor, 2);
    EXPECT_EQ(data->partCost[CostKind::Unit][0].ability, kPlanetVenus);
    EXPECT_FALSE(game->checkForgery());

    // The unreadable file must not displace the 777 gold in memory. Saving the cloud flag then
    // writes the progress file anew as well, which is why the gold is still there after the
    // restart.
    engine::files().write(path, "half a download");
    game->reloadRestoredProgress();
    game->savedGame_Save(true);
    restart();
    game->savedGame_Load();
    EXPECT_EQ(game->coin, 777);
    EXPECT_TRUE(game->savedGameFlag);
}

} // namespace
