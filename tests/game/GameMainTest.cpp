/*
 * Builds the game's own services from the packaged data and checks them in two ways: that they can
 * be found by name with their parts in place, and that a visit to a screen gives back what it
 * allocated. Both tests point the data root at the game's data and make their tree the current one
 * before CreateServices runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/LiveCount.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/ObjectManager.h"
#include "game/GameMain.h"
#include "tests/game/GameTestEnv.h"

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
        // These two players are placed in the audio scene itself; once is false, so they are not
        // one-shot sounds.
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

// What a long soak relies on: a visit to the test screen leaves nothing behind. The first visit
// fills the caches and the pools, so the level is taken after it.
class ScreenVisit : public gametest::GameTestEnv {};

TEST_F(ScreenVisit, LeavingTheTestScreenReturnsTheLiveCountsToTheirLevel) {
    UseDataRoot(LD_GAME_DATA);
    eng::SceneTree tree;
    eng::SceneTree::SetCurrent(&tree);
    game::CreateServices(tree);
    eng::LiveCounts during;
    auto visit = [&] {
        ASSERT_TRUE(tree.ChangeSceneToFile("Scene/TestScene/TestScene"));
        // Four seconds at 60 frames, so the screen really runs before the counts are taken.
        for (int i = 0; i < 240; ++i) tree.Step(1.0 / 60.0);
        during = eng::GetLiveCounts();
        tree.ChangeSceneToNode(std::make_unique<eng::Node>("Empty"));
        // Nodes of the screen just left may be freed only at a frame's end, so the counts have to
        // wait for it.
        for (int i = 0; i < 2; ++i) tree.Step(1.0 / 60.0);
    };
    visit();
    const eng::LiveCounts level = eng::GetLiveCounts();
    visit();
    const eng::LiveCounts after = eng::GetLiveCounts();
    EXPECT_GT(during.nodes, level.nodes);  // the screen was really there
    EXPECT_EQ(after.objects, level.objects);
    EXPECT_EQ(after.nodes, level.nodes);
    EXPECT_EQ(after.tasks, level.tasks);
    EXPECT_EQ(after.tweens, level.tweens);
    EXPECT_EQ(after.timers, level.timers);
    // The tree is a local variable, so the current pointer must let go of it before it is
    // destroyed.
    eng::SceneTree::SetCurrent(nullptr);
}

}  // namespace
