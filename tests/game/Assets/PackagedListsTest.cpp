#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Resource/ConditionAward/ConditionAwardConfig.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"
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
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest
