/*
 * Pins down how battle and level records load from JSON: their defaults, which faults make a load
 * fail, which are only reported, and whether the packaged levels still load. FromJson builds a
 * record of a given class from text, and Level supplies a minimal playable level to which a test
 * adds the fields it is about. The result is judged twice, by whether a record comes back and by
 * the field path found in the captured log. Three outcomes are kept apart: unplayable or malformed
 * input gives no record, a lesser breach gives a record and one message, and good input gives a
 * record and an empty log. The fixture guards the data root, the resource cache and the log
 * capture, which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Json.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"

namespace gametest {
namespace {

// Unparseable text fails the test and gives null. "Level.json" is only the name under which
// messages are logged; the tests look for it as a prefix and no such file is read.
std::shared_ptr<eng::Resource> FromJson(const std::string& text, const eng::ClassInfo& cls) {
    auto j = eng::ParseJson(text);
    EXPECT_TRUE(j) << text;
    return j ? eng::ResourceLoader::RecordFromJson(*j, &cls, "Level.json") : nullptr;
}

// A level that can be played, with `extra` fields spliced into its object.
std::string Level(const std::string& extra = "") {
    // The extra fields come last on purpose: when they repeat a key such as bigRound or
    // firstAward, the later value wins and replaces the playable default.
    return R"({"background": {}, "firstAward": {},
               "bigRound": [{"smallRound": [{"spawn": [{}]}]}])" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

class LevelRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        // Remembered because some tests point the data root at the game's data, which would
        // otherwise carry over into later tests.
        previousRoot_ = eng::Paths::DataRoot();
        // A record cached by an earlier test would be handed back without being loaded, and its
        // messages would be missing from this log.
        eng::ResourceLoader::ClearCache();
        eng::SetLogCapture(&log);
    }
    void TearDown() override {
        // The capture points at this fixture's log, so it must be detached before the fixture is
        // destroyed.
        eng::SetLogCapture(nullptr);
        eng::ResourceLoader::ClearCache();
        eng::Paths::SetDataRoot(previousRoot_);
    }
    std::string log;

private:
    std::filesystem::path previousRoot_;
};

TEST_F(LevelRecordsTest, FreshAndEmptyRecordsHoldTheDefaults) {
    struct Case {
        const char* cls;
        std::function<void(const eng::Resource&)> check;
        // False for the classes that cannot be loaded from an empty object, although a freshly
        // created one still holds the defaults.
        bool emptyLoads = true;
    };
    const std::vector<Case> cases = {
        {"BattleConfig",
         [](const eng::Resource& r) {
             // The cast is unchecked, so the class name of a case and the type used in its check
             // must be kept in step.
             auto& c = static_cast<const game::BattleConfig&>(r);
             EXPECT_EQ(c.saveKey, "");
             EXPECT_FALSE(c.tutorial);
             EXPECT_FALSE(c.bgm);
             // A new battle owns a level and a seed bank from the start. That level has no
             // background and no rounds, which is why an empty battle object does not load.
             ASSERT_TRUE(c.level);
             ASSERT_TRUE(c.seedBank);
             EXPECT_FALSE(c.seedBank->usePacketConfig);
             EXPECT_FALSE(c.isOpenAll);
             EXPECT_TRUE(c.isAdventure);
         },
         false},
        {"BattleBGMConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::BattleBGMConfig&>(r);
             EXPECT_FALSE(c.battleAudio);
             EXPECT_EQ(c.checkFileName, "");
         }},
        {"BackgroundConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::BackgroundConfig&>(r);
             EXPECT_EQ(c.image, "");
             EXPECT_EQ(c.beginPos, eng::Vec2(256, 80));
             EXPECT_EQ(c.gridNum, eng::Vec2(9, 5));
             EXPECT_EQ(c.gridSize, eng::Vec2(80, 95));
             EXPECT_TRUE(c.groundSet.empty());
         }},
        {"BattleGroundGridConfig",
         [](const eng::Resource& r) {
             // All zeros is not an empty range: both ends are inclusive, so it covers the single
             // cell (0, 0).
             EXPECT_EQ(static_cast<const game::BattleGroundGridConfig&>(r).gridRange,
                       (std::vector<int>{0, 0, 0, 0}));
         }},
        {"LevelConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::LevelConfig&>(r);
             EXPECT_EQ(c.name, "");
             EXPECT_EQ(c.initSun, 200);
             EXPECT_EQ(c.initExp, 0);
             EXPECT_EQ(c.startRoundTime, 24.0);
             // The level's missing background and empty bigRound are proper defaults for a new
             // object, but they make an empty level unplayable.
             EXPECT_FALSE(c.background);
             EXPECT_TRUE(c.bigRound.empty() && c.event.empty() && c.spawnPacket.empty());
             EXPECT_EQ(c.camp, game::CAMP::PLANT);
             EXPECT_FALSE(c.firstAward || c.difficult1Award || c.difficult1ClearAward || c.difficult2Award ||
                          c.difficult2ClearAward || c.difficult3Award || c.difficult3ClearAward);
             EXPECT_TRUE(c.limit.empty() && c.removeDebuff.empty());
             EXPECT_TRUE(c.sunDrop);
             EXPECT_EQ(c.sunDropTime, 12.0);
             EXPECT_EQ(c.sunDropNum, 25.0);
             EXPECT_FALSE(c.sunAutomaticCollect);
             EXPECT_FALSE(c.defendRowUse);
             EXPECT_EQ(c.defendRow, -1);
             EXPECT_FALSE(c.protalUse);
             EXPECT_EQ(c.protalNum, 1);
             EXPECT_EQ(c.protalLimitRow, eng::Vec2(5, 8));
             EXPECT_EQ(c.protalChangeTime, 30.0);
         },
         false},
        {"BigRoundConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::BigRoundConfig&>(r);
             EXPECT_TRUE(c.smallRound.empty());
             EXPECT_EQ(c.minTime, 5.0);
             EXPECT_EQ(c.maxTime, 48.0);
         }},
        {"SmallRoundConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::SmallRoundConfig&>(r);
             EXPECT_TRUE(c.spawn.empty());
             EXPECT_EQ(c.minTime, 2.0);
             EXPECT_EQ(c.maxTime, 16.0);
             EXPECT_EQ(c.point, 100);
         }},
        {"SpawnConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::SpawnConfig&>(r);
             EXPECT_EQ(c.characterSpawnName, "ZombieNormal");
             // No scene is stored by default; GetSpawnScene falls back to the default scene when
             // asked.
             EXPECT_FALSE(c.characterSpawnScene);
             EXPECT_EQ(c.weight, 50);
             // -1 means no fixed lane, and GetLine returns it unchanged.
             EXPECT_EQ(c.line, -1);
         }},
        {"SpawnPacketConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::SpawnPacketConfig&>(r);
             EXPECT_FALSE(c.packet);
             EXPECT_EQ(c.pos, eng::Vec2(0, 0));
             // -1 stands for "leave the level alone", since 0 already has a meaning of its own
             // when the packet is spawned.
             EXPECT_EQ(c.level, -1);
         }},
        {"BattleAwardConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::BattleAwardConfig&>(r);
             EXPECT_EQ(c.type, game::BattleAwardConfig::TYPE::WALLET);
             EXPECT_EQ(c.saveKey, "");
             EXPECT_EQ(c.texture, "");
             EXPECT_FALSE(c.packet);
         }},
        {"LevelDebuffConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::LevelDebuffConfig&>(r);
             EXPECT_TRUE(c.adventureUse);
             EXPECT_EQ(c.debuffName, "Default");
             EXPECT_EQ(c.describe, "");
             EXPECT_EQ(c.saveKey, "");
             EXPECT_EQ(c.texture, "");
             EXPECT_TRUE(c.levelEvent.empty());
         }},
        {"LevelLimitConfig",
         [](const eng::Resource& r) {
             EXPECT_EQ(static_cast<const game::LevelLimitConfig&>(r).limitName, "Noone");
         }},
        {"LevelLimitPlantNumConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::LevelLimitPlantNumConfig&>(r);
             // The derived limit replaces the base's name in its own defaults, so both classes
             // need a case.
             EXPECT_EQ(c.limitName, "PlantNum");
             EXPECT_EQ(c.num, 3);
         }},
        {"SeedBankConfig",
         [](const eng::Resource& r) {
             auto& c = static_cast<const game::SeedBankConfig&>(r);
             EXPECT_TRUE(c.packets.empty());
             EXPECT_FALSE(c.usePacketConfig);
         }},
    };
    // Each check runs twice where it can, on an object straight from the class registry and on one
    // loaded from "{}". This catches a loader that changes fields the JSON does not mention.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        const eng::ClassInfo* cls = eng::ClassDB::Find(c.cls);
        ASSERT_TRUE(cls);
        std::unique_ptr<eng::Object> fresh = cls->Create();
        // Casting to a reference throws if the class is not a resource, so a wrong entry cannot
        // pass unnoticed.
        c.check(dynamic_cast<eng::Resource&>(*fresh));
        log.clear();
        auto loaded = FromJson("{}", *cls);
        if (c.emptyLoads) {
            ASSERT_TRUE(loaded) << log;
            c.check(*loaded);
        } else {
            // An empty level cannot be played.
            EXPECT_FALSE(loaded);
            // Only some field message is asked for here; the exact paths are checked in the tests
            // below.
            EXPECT_NE(log.find("field '"), std::string::npos) << log;
        }
    }
}

TEST_F(LevelRecordsTest, UnplayableLevelsLoadAsNone) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each case breaks one thing and names the path expected in the log. Paths count from 0, so
    // the empty second round is bigRound[1].smallRound, and a fault deep inside is reported where
    // it sits and not at the level itself.
    const Case cases[] = {
        {R"({"firstAward": {}, "bigRound": [{"smallRound": [{}]}]})", "background"},
        {R"({"background": {}, "firstAward": {}})", "bigRound"},
        {R"({"background": {}, "bigRound": [{"smallRound": [{}]}, {"smallRound": []}]})",
         "bigRound[1].smallRound"},
        {R"({"background": {}, "bigRound": [null]})", "bigRound[0]"},
        // An entry of weight 0 or less could never be bought: the draw for it would not end.
        {R"({"background": {}, "bigRound": [{"smallRound": [{"spawn": [{}, {"weight": 0}]}]}]})",
         "bigRound[0].smallRound[0].spawn[1].weight"},
        {R"({"background": {}, "bigRound": [{"smallRound": [{"spawn": [{"weight": -5}]}]}]})",
         "bigRound[0].smallRound[0].spawn[0].weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.clear();
        EXPECT_FALSE(FromJson(c.json, game::LevelConfig::StaticClass()));
        // The closing quote is part of the search, so the path has to match in full; a message for
        // a deeper field would not do.
        EXPECT_NE(log.find("Level.json: field '" + std::string(c.field) + "'"), std::string::npos) << log;
        // The battle holding it fails with it.
        log.clear();
        EXPECT_FALSE(
            FromJson(std::string(R"({"level": )") + c.json + "}", game::BattleConfig::StaticClass()));
        // Only the path is looked for here, because inside a battle it may be preceded by the name
        // of the field holding the level.
        EXPECT_NE(log.find(c.field), std::string::npos) << log;
    }
    // The counterpart to the cases above: the shared minimal level does load, so the failures come
    // from what each case changed.
    EXPECT_TRUE(FromJson(Level(), game::LevelConfig::StaticClass())) << log;
    EXPECT_TRUE(FromJson("{\"level\": " + Level() + "}", game::BattleConfig::StaticClass())) << log;
}

TEST_F(LevelRecordsTest, PlayableBreachesAreReportedOnceAndTheLevelLoads) {
    struct Case {
        std::string extra;
        const char* field;
    };
    // Several cases break a rule only against a default: minTime 20 exceeds a small round's
    // maxTime of 16, and minTime 50 a big round's 48. Lane 5 is one past the last of the five
    // lanes (0 to 4), and column 9 one past the last of nine. An award of type 1 needs a packet.
    const Case cases[] = {
        {R"("bigRound": [{"smallRound": [{"spawn": [{"line": 5}]}]}])",
         "bigRound[0].smallRound[0].spawn[0].line"},
        {R"("bigRound": [{"smallRound": [{"minTime": 20}]}])", "bigRound[0].smallRound[0].minTime"},
        {R"("bigRound": [{"minTime": 50, "smallRound": [{}]}])", "bigRound[0].minTime"},
        {R"("spawnPacket": [{"pos": [9, 0]}])", "spawnPacket[0].pos"},
        {R"("spawnPacket": [{}, {"pos": [0, -1]}])", "spawnPacket[1].pos"},
        {R"("difficult2Award": {"type": 1})", "difficult2Award.packet"},
        {R"("firstAward": null)", "firstAward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        log.clear();
        EXPECT_TRUE(FromJson(Level(c.extra), game::LevelConfig::StaticClass())) << log;
        EXPECT_NE(log.find("field '" + std::string(c.field) + "'"), std::string::npos) << log;
        // One newline means one message, so a breach must not be reported again by an outer record
        // that checks its parts.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    log.clear();
    // Lane 4 is the last valid one. Together with the lane 5 case it fixes the boundary, and a
    // valid level must log nothing.
    EXPECT_TRUE(FromJson(Level(R"("bigRound": [{"smallRound": [{"spawn": [{"line": 4}]}]}])"),
                         game::LevelConfig::StaticClass()));
    EXPECT_EQ(log, "");
}

TEST_F(LevelRecordsTest, MalformedFieldsFailNamingTheField) {
    struct Case {
        const eng::ClassInfo& cls;
        const char* json;
        const char* field;
    };
    // These are faults of form and not of play: a list of the wrong length, fractions where whole
    // numbers are needed, enumeration values out of range, and null for a level the battle must
    // have. Each one fails the load, unlike the breaches in the test before.
    const Case cases[] = {
        {game::BattleGroundGridConfig::StaticClass(), R"({"gridRange": [0, 0, 2]})", "gridRange"},
        {game::BattleGroundGridConfig::StaticClass(), R"({"gridRange": [0, 0, 2, 1.5]})", "gridRange"},
        {game::BackgroundConfig::StaticClass(), R"({"gridNum": [9.5, 5]})", "gridNum"},
        {game::SpawnPacketConfig::StaticClass(), R"({"pos": [1, 0.25]})", "pos"},
        {game::LevelConfig::StaticClass(), R"({"protalLimitRow": [5, 8.5]})", "protalLimitRow"},
        {game::LevelConfig::StaticClass(), R"({"camp": 7})", "camp"},
        {game::BattleAwardConfig::StaticClass(), R"({"type": 4})", "type"},
        {game::BattleConfig::StaticClass(), R"({"level": null})", "level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.clear();
        EXPECT_FALSE(FromJson(c.json, c.cls));
        // The closing quote is left out, so a message that goes on to name an element inside the
        // field also matches.
        EXPECT_NE(log.find("field '" + std::string(c.field)), std::string::npos) << log;
    }
}

TEST_F(LevelRecordsTest, GridRangeCoversItsInclusiveRectangle) {
    auto grid = std::dynamic_pointer_cast<game::BattleGroundGridConfig>(
        FromJson(R"({"gridRange": [0, 0, 2, 1]})", game::BattleGroundGridConfig::StaticClass()));
    ASSERT_TRUE(grid) << log;
    // The range reads as first x, first y, last x, last y, both ends included: 3 columns by 2 rows
    // make 6 cells. The order matters too, with x running fastest within each row.
    std::vector<eng::Vec2> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(grid->GetCells(), expected);
    // The rectangle is cut to the allowed cells: y from -5 to 0 leaves only row 0, and x from 18
    // up leaves 18 and 19. The bound is the largest int, so it has to be cut before the cells are
    // walked; a counter compared with <= against it would overflow.
    grid->gridRange = {18, -5, 2147483647, 0};
    EXPECT_EQ(grid->GetCells(), (std::vector<eng::Vec2>{{18, 0}, {19, 0}}));
}

TEST_F(LevelRecordsTest, SpawnLaneAndSceneAreResolvedWhenUsed) {
    game::SpawnConfig spawn;
    // Pairs of the stored line and the lane expected out of five. Only 0 to 4 pass through; 5 and
    // -3 both turn into -1, the value for no fixed lane.
    const std::pair<int, int> lanes[] = {{-1, -1}, {0, 0}, {4, 4}, {5, -1}, {-3, -1}};
    for (auto [line, used] : lanes) {
        spawn.line = line;
        EXPECT_EQ(spawn.GetLine(5), used) << line;
    }
    // Needed before the scene lookup, which reads the game's data; TearDown puts the former root
    // back.
    eng::Paths::SetDataRoot(LD_GAME_DATA);
    auto scene = spawn.GetSpawnScene();
    ASSERT_TRUE(scene) << log;
    // Compares pointers: the fallback must give the same shared scene the loader hands out, not a
    // second copy.
    EXPECT_EQ(scene, eng::ResourceLoader::LoadScene(game::SpawnConfig::kDefaultSpawnScene));
    // The lookup must not store its result in the record, so the field still says that no scene
    // was chosen.
    EXPECT_FALSE(spawn.characterSpawnScene);
}

TEST_F(LevelRecordsTest, PackagedLevelsAndDebuffsLoad) {
    eng::Paths::SetDataRoot(LD_GAME_DATA);
    // The values below mirror the packaged file and have to be updated together with it.
    auto adventure = eng::ResourceLoader::Load<game::BattleConfig>("Resource/Battle/Data/Adventure1");
    ASSERT_TRUE(adventure) << log;
    EXPECT_EQ(adventure->saveKey, "Adventure1");
    EXPECT_TRUE(adventure->seedBank->usePacketConfig);
    // ASSERT and not EXPECT, as the award lines that follow dereference pointers and would crash
    // the run on null.
    ASSERT_EQ(adventure->level->bigRound.size(), 2u);
    ASSERT_TRUE(adventure->level->firstAward);
    EXPECT_EQ(adventure->level->firstAward->type, game::BattleAwardConfig::TYPE::EVOLUTION);
    EXPECT_EQ(adventure->level->firstAward->saveKey, "PeaShooterDouble");
    EXPECT_TRUE(eng::ResourceLoader::Load<game::BattleConfig>("Resource/Battle/Data/Development")) << log;
    EXPECT_TRUE(eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/ButtonDevelopment"))
        << log;
    eng::Value list = eng::ResourceLoader::LoadJson("Assets/Config/Level/LevelDebuffConfig.json");
    ASSERT_TRUE(list.IsDict());
    std::vector<std::string> keys;
    // The list maps each debuff's key to its resource path, and every path must load as a debuff.
    for (const auto& [key, path] : *list.AsDict()) {
        keys.push_back(key);
        EXPECT_TRUE(eng::ResourceLoader::Load<game::LevelDebuffConfig>(path.AsString())) << log;
    }
    // Compared in order, so entries must come back as they stand in the file, and adding or moving
    // a debuff changes this line.
    EXPECT_EQ(keys, (std::vector<std::string>{"ZombieHpUp", "ZombieFast", "PointUp"}));
    EXPECT_TRUE(eng::ResourceLoader::LoadScene(game::SpawnConfig::kDefaultSpawnScene)) << log;
    // Nothing has cleared the log since SetUp, so the packaged data must load without a single
    // message, including breaches that would still let a level load.
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest
