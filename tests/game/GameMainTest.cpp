#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/ObjectManager.h"
#include "game/GameMain.h"

namespace {

// The packaged service scenes build and the services are reachable by name.
TEST(GameServices, PoolAndAudioServicesComeFromTheirScenes) {
    auto previous = eng::Paths::DataRoot();
    eng::Paths::SetDataRoot(LD_GAME_DATA);
    eng::ResourceLoader::ClearCache();
    {
        eng::SceneTree tree;
        eng::SceneTree::SetCurrent(&tree);
        game::CreateServices(tree);
        tree.Step(1.0 / 60.0);
        auto* pools = tree.GetServiceAs<game::ObjectManager>("ObjectManager");
        auto* audio = tree.GetServiceAs<game::AudioManager>("AudioManager");
        ASSERT_TRUE(pools);
        ASSERT_TRUE(audio);
        EXPECT_EQ(game::ObjectManager::Instance(), pools);
        EXPECT_EQ(game::AudioManager::Instance(), audio);
        EXPECT_EQ(pools->GetSleepNode(), pools->FindUnique("SleepNode"));
        EXPECT_DOUBLE_EQ(audio->VolumGet("Music"), 1.0);
        EXPECT_DOUBLE_EQ(audio->VolumGet("Sfx"), 1.0);
        for (const char* placed : {"Sun", "Frozen"}) {
            game::AudioPlayerMember* m = audio->MemberCheckGet(placed);
            ASSERT_TRUE(m) << placed;
            EXPECT_FALSE(m->once);
            ASSERT_TRUE(m->GetStream()) << placed;
            EXPECT_FALSE(m->GetStream()->IsSilent()) << placed;
        }
    }
    eng::ResourceLoader::ClearCache();
    eng::Paths::SetDataRoot(previous);
}

}  // namespace
