/*
 * Walks the lists that a default-built GameSaveConfig holds and loads what their entries name from
 * the packaged data, so that a list and its records cannot drift apart unnoticed. Both tests
 * switch the data root and capture the log before they build the lists, because an empty log at
 * the end is part of the check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"
#include "game/Resource/Tutorial/TutorialConfig.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

class PackagedListsTest : public GameTestEnv {};

// The game's own lists must read without a complaint and name records that load as their kind.
TEST_F(PackagedListsTest, EveryEntryNamesARecordOfItsKind) {
    UseDataRoot(LD_GAME_DATA);
    std::string log;
    eng::SetLogCapture(&log);
    game::GameSaveConfig lists;
    EXPECT_FALSE(lists.levelNameList.empty());
    EXPECT_FALSE(lists.evolutionNameList.empty());
    EXPECT_FALSE(lists.tutorialNameList.empty());
    // The packet and shovel loops below would pass over an empty dictionary without checking
    // anything; a known key in each rules that out.
    EXPECT_TRUE(lists.adventurePacketDictionary->Has("PeaShooterSingle"));
    EXPECT_TRUE(lists.shovelDictionary->Has("ShovelDefault"));
    for (const auto& [name, path] : *lists.levelDebuffDictionary)
        EXPECT_TRUE(eng::ResourceLoader::Load<game::LevelDebuffConfig>(path.AsString())) << name;
    for (const auto& [name, path] : *lists.adventurePacketDictionary)
        EXPECT_TRUE(eng::ResourceLoader::Load<game::PacketConfig>(path.AsString())) << name;
    for (const auto& [name, path] : *lists.shovelDictionary)
        EXPECT_TRUE(eng::ResourceLoader::Load<game::ShovelConfig>(path.AsString())) << name;
    for (const std::string& path : lists.conditionAwardList)
        EXPECT_TRUE(eng::ResourceLoader::Load<game::ConditionAwardConfig>(path)) << path;
    // A line logged while the lists or records were read fails the test, even when each load gave
    // a record.
    EXPECT_EQ(log, "");
}

// Each listed tutorial is the record of its name, recorded under that name, and the first
// adventure level carries the planting one.
TEST_F(PackagedListsTest, EveryTutorialIsTheRecordOfItsName) {
    UseDataRoot(LD_GAME_DATA);
    std::string log;
    eng::SetLogCapture(&log);
    game::GameSaveConfig lists;
    for (const std::string& name : lists.tutorialNameList) {
        auto tutorial = eng::ResourceLoader::Load<game::TutorialConfig>("Resource/Tutorial/Data/" + name);
        // Stops at a tutorial that does not load, because the next lines dereference it.
        ASSERT_TRUE(tutorial) << name;
        EXPECT_EQ(tutorial->saveKey, name);
        EXPECT_GT(tutorial->GetStepNum(), 0) << name;
    }
    auto level = eng::ResourceLoader::Load<game::BattleConfig>("Resource/Battle/Data/Adventure1");
    ASSERT_TRUE(level);
    // Compares the pointers, not the contents: loading the path again must give the very record
    // that the level holds.
    EXPECT_EQ(level->tutorial,
              eng::ResourceLoader::Load<game::TutorialConfig>("Resource/Tutorial/Data/TutorialPlant"));
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest
