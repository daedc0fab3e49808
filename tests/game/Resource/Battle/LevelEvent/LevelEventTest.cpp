/*
 * Checks that level events read from JSON change the battle as their fields say. Make turns one
 * JSON object into a record, Run loads and executes a list in order, and the tests then read the
 * results from two places: the battle manager, which holds scales, flags, spawns and limits, and
 * the RecordingControl, which holds sun, cards, backgrounds and plantings. SetUp joins the two, so
 * an event that acts through the battle control ends up in the recording. Further tests cover
 * conditional lists, missing or bad fields, the order of events at level start, a button packet,
 * the plant limit and planting from a spawn packet. Many also read the captured log, which
 * therefore has to be empty before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/resource/Json.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {

/// Stands in for a plant's level component: the highest level and the last level set.
class TestLevelComponent : public eng::Node, public game::CharacterLevel {
    ENG_CLASS(TestLevelComponent, eng::Node)
public:
    TestLevelComponent() : eng::Node("TestLevelComponent") {}
    int maxLevel = 5;
    // Stays 0 until LevelSet is called, which lets the spawn test tell "no level set" from a real
    // level.
    int levelSet = 0;
    void LevelSet(int level) override { levelSet = level; }
    void LevelAdd(int) override {}
    void LevelDown(int) override {}
    int GetMaxLevel() const override { return maxLevel; }
};

ENG_REGISTER(gametest::TestLevelComponent, "LevelEventTestLevelComponent") {
    ENG_PROP(maxLevel);
    ENG_METHOD(LevelSet);
}

namespace {

/// A battle control that keeps a seed bank's cards as the bank does (rebuilt from a seed-bank
/// record followed by the battle's every-bank packets) and records backgrounds and plantings.
class RecordingControl : public FieldControl {
public:
    game::BattleCharacter* Plant(const std::shared_ptr<game::PacketConfig>& packet,
                                 eng::Vec2 gridPos) override {
        // Recorded before the hook runs, so an attempt is counted even when the hook is empty and
        // null is returned.
        planted.push_back(gridPos);
        return plant ? plant(packet, gridPos) : nullptr;
    }
    void SeedBankAddPacket(const std::shared_ptr<game::PacketConfig>& packet) override {
        cards.push_back(packet);
    }
    void SeedBankInit(const std::shared_ptr<game::SeedBankConfig>& seedBank) override {
        // The assignment drops every card added so far, including those from SeedBankAddPacket;
        // only packets held by the battle manager are put back behind the new bank's own.
        cards = seedBank->packets;
        for (const auto& packet : game::BattleManager::Find(nullptr)->seedBankAddPacket)
            cards.push_back(packet);
    }
    void BackgroundSet(const std::shared_ptr<game::BackgroundConfig>& background) override {
        backgrounds.push_back(background);
    }

    // Optional hook that makes the character for Plant; a test that leaves it empty gets null for
    // each planting.
    std::function<game::BattleCharacter*(const std::shared_ptr<game::PacketConfig>&, eng::Vec2)> plant;
    std::vector<eng::Vec2> planted;
    std::vector<std::shared_ptr<game::PacketConfig>> cards;
    std::vector<std::shared_ptr<game::BackgroundConfig>> backgrounds;
};

class LevelEventTest : public BattleField {
protected:
    void SetUp() override {
        // The base must run first, since it provides the tree and the battle used below.
        BattleField::SetUp();
        recording = tree->GetRoot()->AddChild(std::make_unique<RecordingControl>());
        battle->SetBattleControl(recording);
        // Run after the control is attached, so the battle starts from its initial values with the
        // recording in place.
        battle->BattleInit();
        recording->sunNum = 200;
        // Drops anything logged during setup, because several tests expect the log to be empty or
        // to hold exactly one line.
        log.clear();
    }

    // The class given here is only the expected base: the "class" entry in the JSON picks the
    // concrete event. A record that fails to load, or is not a T, gives null and a failed
    // expectation together with the log.
    template <typename T = game::LevelEventConfig>
    std::shared_ptr<T> Make(const std::string& json, const eng::ClassInfo& cls = T::StaticClass()) {
        auto j = eng::ParseJson(json);
        EXPECT_TRUE(j) << json;
        auto made = std::dynamic_pointer_cast<T>(eng::ResourceLoader::RecordFromJson(*j, &cls, "event"));
        EXPECT_TRUE(made) << json << "\n" << log;
        return made;
    }
    /// Runs each event of a JSON list in order.
    void Run(const std::string& list) {
        auto j = eng::ParseJson(list);
        // An ASSERT leaves only this helper, not the calling test, so a test carries on after a
        // malformed list with its events not run.
        ASSERT_TRUE(j && j->is_array()) << list;
        // An entry that does not load has already failed inside Make and is skipped; the later
        // ones still run.
        for (const auto& entry : *j)
            if (auto event = Make(entry.dump())) event->Execute();
    }

    RecordingControl* recording = nullptr;
};

TEST_F(LevelEventTest, EachMemberChangesTheBattle) {
    using game::BattleManager;
    struct Case {
        const char* events;
        std::function<void(BattleManager&, RecordingControl&)> check;
    };
    // Without a method an event replaces the scale, 1 adds to it and 2 multiplies it. So 2.0 times
    // 1.5 gives 3.0, and for points (1.0 + 0.5) * 2.0 also gives 3.0. Hp scales are held between
    // 0.5 and 1000000: setting 0.1 gives 0.5, which times 4.0 is 2.0, where an unclamped 0.1 would
    // have led to 0.4. The point scale may go down to 0 but not below, so -1.0 ends at 0.0.
    const Case cases[] = {
        {R"([{"class": "LevelEventZombieHpScaleConfig", "scale": 2.0},
             {"class": "LevelEventZombieHpScaleConfig", "method": 2, "scale": 1.5}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.zombieHpScale, 3.0); }},
        {R"([{"class": "LevelEventZombieHpScaleConfig", "scale": 0.1}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.zombieHpScale, 0.5); }},
        // The clamp acts before the next event applies its method.
        {R"([{"class": "LevelEventPlantHpScaleConfig", "scale": 0.1},
             {"class": "LevelEventPlantHpScaleConfig", "method": 2, "scale": 4.0}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.plantHpScale, 2.0); }},
        {R"([{"class": "LevelEventZombieHpScaleConfig", "method": 1, "scale": 5000000.0}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.zombieHpScale, 1000000.0); }},
        {R"([{"class": "LevelEventZombieDieDropSunConfig"}, {"class": "LevelEventZombieDieDropSunConfig"},
             {"class": "LevelEventZombieDieDropExpConfig"}, {"class": "LevelEventZombieDieDropExpConfig"}])",
         [](BattleManager& b, RecordingControl&) {
             // Running the event twice still leaves 25 and not 50: these drops are set, not
             // summed.
             EXPECT_DOUBLE_EQ(b.zombieDropSun, 25.0);
             EXPECT_DOUBLE_EQ(b.zombieDropExp, 25.0);
         }},
        {R"([{"class": "LevelEventZombieHpAddConfig"}, {"class": "LevelEventZombieHpAddConfig"},
             {"class": "LevelEventPlantHpAddConfig"}, {"class": "LevelEventPlantHpAddConfig", "num": 5.0}])",
         [](BattleManager& b, RecordingControl&) {
             // Hp additions do add up, unlike the drops above: the default of 2000 twice makes
             // 4000, and 2000 + 5 makes 2005.
             EXPECT_DOUBLE_EQ(b.zombieHpAdd, 4000.0);
             EXPECT_DOUBLE_EQ(b.plantHpAdd, 2005.0);
         }},
        {R"([{"class": "LevelEventPointScaleConfig", "scale": -1.0}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.pointScale, 0.0); }},
        {R"([{"class": "LevelEventPointScaleConfig", "method": 1, "scale": 0.5},
             {"class": "LevelEventPointScaleConfig", "method": 2, "scale": 2.0}])",
         [](BattleManager& b, RecordingControl&) { EXPECT_DOUBLE_EQ(b.pointScale, 3.0); }},
        {R"([{"class": "LevelEventPlantAnimeScaleConfig", "method": 1, "scale": 0.5},
             {"class": "LevelEventZombieAnimeScaleConfig", "method": 2, "scale": 1.25},
             {"class": "LevelEventZombieBodyScaleConfig", "scale": 2.0}])",
         [](BattleManager& b, RecordingControl&) {
             // Each scale starts at 1.0 after BattleInit, so adding 0.5 gives 1.5 and multiplying
             // by 1.25 gives 1.25.
             EXPECT_DOUBLE_EQ(b.plantAnimeScale, 1.5);
             EXPECT_DOUBLE_EQ(b.zombieAnimeScale, 1.25);
             EXPECT_DOUBLE_EQ(b.zombieBodyScale, 2.0);
         }},
        {R"([{"class": "LevelEventBungiPutZombieConfig"}, {"class": "LevelEventTombstoneRoundCreateConfig"},
             {"class": "LevelEventLaughLastModeConfig"}, {"class": "LevelEventZombieDieCreateTombstoneConfig"}])",
         [](BattleManager& b, RecordingControl&) {
             // No fields are given in these events, so the values expected here are the defaults
             // of the event records.
             EXPECT_TRUE(b.bungiPutZombie);
             EXPECT_EQ(b.bungiPutZombieRange, eng::Vec2(6, 8));
             EXPECT_TRUE(b.tombstoneRoundCreate);
             EXPECT_EQ(b.tombstoneRoundCreateRange, eng::Vec2(6, 8));
             EXPECT_EQ(b.tombstoneRoundCreateNum, eng::Vec2(3, 4));
             EXPECT_TRUE(b.laughLastFightMode);
             EXPECT_TRUE(b.zombieDieCreateTombstone);
         }},
        {R"([{"class": "LevelEventLaughLastModeConfig"}, {"class": "LevelEventLaughLastModeConfig", "open": false},
             {"class": "LevelEventBungiPutZombieConfig", "alive": false, "rowRange": [2, 3]}])",
         [](BattleManager& b, RecordingControl&) {
             // The second event switches the mode back off, so the last one to run decides.
             EXPECT_FALSE(b.laughLastFightMode);
             EXPECT_FALSE(b.bungiPutZombie);
             // The range is written even when the same event turns the feature off.
             EXPECT_EQ(b.bungiPutZombieRange, eng::Vec2(2, 3));
         }},
        {R"([{"class": "LevelEventSetSunConfig", "num": 80}])",
         [](BattleManager&, RecordingControl& c) { EXPECT_EQ(c.sunNum, 80); }},
        {R"([{"class": "LevelEventSetSunConfig", "method": 1, "num": 100}])",
         [](BattleManager&, RecordingControl& c) { EXPECT_EQ(c.sunNum, 300); }},
        {R"([{"class": "LevelEventAddSpawnConfig", "spawn": {"characterSpawnName": "ZombieCone"}}])",
         [](BattleManager& b, RecordingControl&) {
             ASSERT_EQ(b.addSpawn.size(), 1u);
             EXPECT_EQ(b.addSpawn[0]->characterSpawnName, "ZombieCone");
         }},
        {R"([{"class": "LevelEventAddLevelLimitConfig", "levelLimit": {"class": "LevelLimitPlantNumConfig", "num": 7}},
             {"class": "LevelEventAddLevelLimitConfig", "levelLimit": {"class": "LevelLimitPlantNumConfig", "num": 9}}])",
         [](BattleManager& b, RecordingControl&) {
             // A second limit of the same class takes the place of the first: one entry remains
             // and it carries 9, not 7.
             ASSERT_EQ(b.limit.size(), 1u);
             EXPECT_EQ(std::dynamic_pointer_cast<game::LevelLimitPlantNumConfig>(b.limit[0])->num, 9);
         }},
        {R"([{"class": "LevelEventChangeBackgroundConfig", "background": {"gridNum": [6, 3]}}])",
         [](BattleManager&, RecordingControl& c) {
             ASSERT_EQ(c.backgrounds.size(), 1u);
             EXPECT_EQ(c.backgrounds[0]->gridNum, eng::Vec2(6, 3));
         }},
    };
    // BattleInit puts the manager's fields back between cases, but sun and backgrounds live in the
    // recording and must be reset by hand. Without that, the case adding 100 sun would start from
    // the 80 set by the case before it and reach 180 instead of 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        battle->BattleInit();
        recording->sunNum = 200;
        recording->backgrounds.clear();
        Run(c.events);
        c.check(*battle, *recording);
    }
    // The log is never cleared inside the loop, so one message from any case, clamped values
    // included, fails the test here.
    EXPECT_EQ(log, "");
}

TEST_F(LevelEventTest, ChecksRunTheirListsOnlyWhenTheyHold) {
    auto nightmare = Make(R"({"class": "LevelEventDifficultCheckConfig", "difficult": 3,
                              "eventList": [{"class": "LevelEventZombieHpAddConfig", "num": 1.0}]})");
    // No difficulty is given, so this one relies on the default, which the loop below shows to be
    // 1.
    auto normal = Make(R"({"class": "LevelEventDifficultCheckConfig",
                           "eventList": [{"class": "LevelEventPlantHpAddConfig", "num": 1.0}]})");
    for (int difficulty : {1, 2, 3}) {
        // Clears the hp additions of the previous round; otherwise the 1.0 gained at difficulty 1
        // would still be there at 2.
        battle->BattleInit();
        battle->battleDifficult = difficulty;
        nightmare->Execute();
        normal->Execute();
        // The check wants an exact match and not a minimum: at difficulty 2 neither list runs, and
        // at 3 only the first does.
        EXPECT_EQ(battle->zombieHpAdd, difficulty == 3 ? 1.0 : 0.0) << difficulty;
        EXPECT_EQ(battle->plantHpAdd, difficulty == 1 ? 1.0 : 0.0) << difficulty;
    }

    auto notAdventure = Make(R"({"class": "LevelEventAdventureCheckConfig", "isAdventure": false,
                                 "eventList": [{"class": "LevelEventZombieHpAddConfig", "num": 1.0}]})");
    battle->BattleInit();
    notAdventure->Execute();  // no battle chosen: nothing
    EXPECT_EQ(battle->zombieHpAdd, 0.0);
    // A fresh battle config counts as an adventure, so a check for isAdventure false still holds
    // back its list.
    battle->currentBattleConfig = std::make_shared<game::BattleConfig>();
    notAdventure->Execute();
    EXPECT_EQ(battle->zombieHpAdd, 0.0);
    battle->currentBattleConfig->isAdventure = false;
    notAdventure->Execute();
    // Exactly 1.0 also proves that the two earlier calls added nothing, as the battle was not
    // reset in between.
    EXPECT_EQ(battle->zombieHpAdd, 1.0);
}

TEST_F(LevelEventTest, OnlyEveryBankPacketsOutliveARebuiltBank) {
    // The third event names no packet and must add no card, which is why two cards are expected
    // from three events.
    Run(R"([{"class": "LevelEventAddPacketConfig", "packet": {}},
            {"class": "LevelEventEverySeedBankAddPacketConfig", "packet": {"isButton": true}},
            {"class": "LevelEventAddPacketConfig"}])");
    ASSERT_EQ(recording->cards.size(), 2u);
    // Kept as a pointer so that the rebuilt bank can be shown to hold the very same packet and not
    // an equal copy.
    auto every = recording->cards[1];
    EXPECT_EQ(battle->seedBankAddPacket, (std::vector<std::shared_ptr<game::PacketConfig>>{every}));

    Run(R"([{"class": "LevelEventChangeSeedBankConfig", "seedBank": {"packets": [{}]}}])");
    ASSERT_EQ(recording->cards.size(), 2u);
    // The every-bank packet is the one with isButton true, so false here shows that the new bank's
    // own card comes first.
    EXPECT_FALSE(recording->cards[0]->isButton);
    EXPECT_EQ(recording->cards[1], every);
    EXPECT_EQ(log, "");
}

TEST_F(LevelEventTest, MembersGivenNoneDoNothingAndSaySo) {
    const std::pair<const char*, const char*> cases[] = {
        {"LevelEventAddSpawnConfig", "spawn"},
        {"LevelEventChangeSeedBankConfig", "seedBank"},
        {"LevelEventChangeBackgroundConfig", "background"},
        {"LevelEventAddLevelLimitConfig", "levelLimit"},
    };
    // One card is put in beforehand so that a seed-bank change wrongly run with no bank would show
    // up as a lost card; an empty list could not reveal it.
    recording->cards.push_back(std::make_shared<game::PacketConfig>());
    for (auto [cls, field] : cases) {
        SCOPED_TRACE(cls);
        log.clear();
        Run(std::string("[{\"class\": \"") + cls + "\"}]");
        EXPECT_NE(log.find(std::string(cls) + ": field '" + field + "' is none"), std::string::npos) << log;
        // Each message ends in one newline, so the count shows that the missing field is reported
        // once and nothing else is logged.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    EXPECT_TRUE(battle->addSpawn.empty());
    EXPECT_TRUE(battle->limit.empty());
    EXPECT_EQ(recording->cards.size(), 1u);
    EXPECT_TRUE(recording->backgrounds.empty());
}

TEST_F(LevelEventTest, BadEnumerationsFailToLoad) {
    // Valid methods differ by event: 2 multiplies an hp scale, but the sun event knows only
    // replace and add, so 2 is refused there. Difficulties start at 1, so 0 is refused too.
    const char* cases[] = {
        R"({"class": "LevelEventZombieHpScaleConfig", "method": 3})",
        R"({"class": "LevelEventSetSunConfig", "method": 2})",
        R"({"class": "LevelEventDifficultCheckConfig", "difficult": 0})",
    };
    for (const char* json : cases) {
        log.clear();
        auto j = eng::ParseJson(json);
        // Loaded directly instead of through Make, which would count the expected null as a
        // failure.
        EXPECT_FALSE(eng::ResourceLoader::RecordFromJson(*j, &game::LevelEventConfig::StaticClass(), "event"))
            << json;
        EXPECT_NE(log.find("event: field '"), std::string::npos) << log;
    }
}

TEST_F(LevelEventTest, LevelStartRunsLevelEventsThenDebuffsInChosenOrder) {
    // The background, a round and an award are there so that the level loads at all; the events
    // are what is tested. They leave sun at 75 + 25 = 100 and the zombie scale at 2.0 before any
    // debuff runs.
    auto level =
        Make<game::LevelConfig>(R"({"background": {}, "bigRound": [{"smallRound": [{}]}], "firstAward": {},
        "event": [{"class": "LevelEventSetSunConfig", "num": 75},
                  {"class": "LevelEventSetSunConfig", "method": 1, "num": 25},
                  {"class": "LevelEventZombieHpScaleConfig", "scale": 2.0}]})");
    auto half = Make<game::LevelDebuffConfig>(
        R"({"levelEvent": [{"class": "LevelEventZombieHpScaleConfig", "method": 2, "scale": 1.5}]})");
    // With neither method nor scale given, this event sets the scale back to 1.0.
    auto reset =
        Make<game::LevelDebuffConfig>(R"({"levelEvent": [{"class": "LevelEventZombieHpScaleConfig"}]})");
    ASSERT_TRUE(level && half && reset);

    // Level events give 2.0, half makes it 3.0, and reset then replaces it with 1.0. Run before
    // the level's own events, the debuffs would have left 2.0.
    level->ExecuteStartEvents({half, reset});
    EXPECT_EQ(recording->sunNum, 100);  // SET replaces the bank's starting sun, ADD adds to it
    EXPECT_DOUBLE_EQ(battle->zombieHpScale, 1.0);

    battle->BattleInit();
    // The same debuffs the other way round: 2.0, then 1.0, then 1.0 * 1.5 = 1.5. The null entry
    // must be skipped without harm.
    level->ExecuteStartEvents({reset, half, nullptr});
    EXPECT_DOUBLE_EQ(battle->zombieHpScale, 1.5);
}

TEST_F(LevelEventTest, ButtonPacketChangesSunAndBackgroundMidBattle) {
    // Uses the packaged button packet, so changing that resource's sun or background means
    // changing the values below.
    auto button = eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/ButtonDevelopment");
    ASSERT_TRUE(button) << log;
    button->ExecuteButtonEvent();
    // From the 200 of SetUp, the button's events add 100.
    EXPECT_EQ(recording->sunNum, 300);
    ASSERT_EQ(recording->backgrounds.size(), 1u);
    EXPECT_EQ(recording->backgrounds[0]->image, "Assets/Texture/Battle/Background/BackgroundNight.png");
}

TEST_F(LevelEventTest, PlantNumLimitCountsThePlantsOnTheField) {
    game::LevelLimitPlantNumConfig limit;
    game::LevelLimitConfig base;
    // The base limit refuses even a request for no plants, so a limit class has to supply its own
    // test to let anything through.
    EXPECT_FALSE(base.LimitTest(0));
    std::vector<game::BattlePlant*> plants;
    for (int i = 0; i < 3; ++i) plants.push_back(Plant({400.0 + 80 * i, 245}, {1.0 + i, 1}));
    Frames(1);
    ASSERT_EQ(battle->GetPlantNum(), 3);
    // The argument is how many plants would be added, and the default limit is 3: 3 + 1 is over
    // it, while 3 + 0 just fits.
    EXPECT_FALSE(limit.LimitTest(1));
    EXPECT_TRUE(limit.LimitTest(0));
    plants[0]->QueueFree();
    // QueueFree takes effect only as the tree steps, so the plant is counted until this frame has
    // run; after it, 2 + 1 = 3 fits again.
    Frames(1);
    EXPECT_TRUE(limit.LimitTest(1));
}

TEST_F(LevelEventTest, SpawnPacketPlantsThroughThePlantControlAndSetsTheLevel) {
    // Written by the hook below for each planting, so the loop can inspect the component of the
    // plant it just made. The hook captures these locals by reference and is used only within this
    // test.
    TestLevelComponent* component = nullptr;
    bool withComponent = true;
    recording->plant = [&](const std::shared_ptr<game::PacketConfig>&,
                           eng::Vec2 gridPos) -> game::BattleCharacter* {
        game::BattlePlant* plant = Plant(battle->GetCellPos(gridPos), gridPos);
        component = nullptr;
        if (withComponent) {
            component = plant->AddChild(std::make_unique<TestLevelComponent>());
            // Adding the child is not enough: the plant reaches its level component through this
            // pointer, which the spawn uses to set the level.
            plant->levelComponent = component;
        }
        return plant;
    };
    struct Case {
        const char* json;
        bool withComponent;
        bool planted;
        int levelSet;  // 0: none set
    };
    // An omitted level is -1 and leaves the component alone, 0 asks for its highest level (5
    // here), and a positive number is passed on as it is. A plant without a component is still
    // planted. Positions outside the grid and a spawn with no packet produce nothing.
    const Case cases[] = {
        {R"({"packet": {}, "pos": [2, 3]})", true, true, 0},
        {R"({"packet": {}, "pos": [2, 3], "level": 0})", true, true, 5},
        {R"({"packet": {}, "pos": [2, 3], "level": 3})", true, true, 3},
        {R"({"packet": {}, "pos": [2, 3], "level": 0})", false, true, 0},
        {R"({"packet": {}, "pos": [9, 0]})", true, false, 0},
        {R"({"packet": {}, "pos": [0, 5]})", true, false, 0},
        {R"({"pos": [1, 1]})", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        recording->planted.clear();
        withComponent = c.withComponent;
        // Cases that plant nothing never call the hook, so the component of the case before would
        // otherwise be checked again.
        component = nullptr;
        auto spawn = Make<game::SpawnPacketConfig>(c.json);
        ASSERT_TRUE(spawn);
        game::BattleCharacter* made = spawn->Spawn();
        EXPECT_EQ(made != nullptr, c.planted);
        // Zero recorded attempts means a refused spawn stops before it asks the control to plant,
        // not that planting was tried and failed.
        EXPECT_EQ(recording->planted.size(), c.planted ? 1u : 0u);
        if (c.planted) {
            EXPECT_EQ(recording->planted[0], spawn->pos);
        }
        if (component) {
            EXPECT_EQ(component->levelSet, c.levelSet);
        }
    }
    // Sun is not reset between cases, so this covers all the plantings at once.
    EXPECT_EQ(recording->sunNum, 200);  // planted free of price
}

}  // namespace
}  // namespace gametest
