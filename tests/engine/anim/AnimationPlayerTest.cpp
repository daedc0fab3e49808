/*
 * Plays animations from a test scene by stepping a SceneTree by hand, and reads the results from
 * the nodes they move. The fixture loads the scene, looks up its nodes and collects the names sent
 * by animationFinished. "Fade" is already playing when a test body starts, so a test that plays
 * something else interrupts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/resource/TestClasses.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The caption scene: "Fade" autoplays on the caption's alpha; "Move" eases the flag's position and
/// steps the caption's visibility; "Spin" loops the root's rotation.
class AnimationPlayerTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use the pointers
    // unchecked. No frame is stepped, which leaves "Fade" at its first key.
    void SetUp() override {
        auto scene = ResourceLoader::LoadScene("anim/players/Caption");
        ASSERT_NE(scene, nullptr) << log.Text();
        screen = tree.GetRoot()->AddChild(scene->InstantiateAs<Node2D>());
        ASSERT_NE(screen, nullptr);
        player = screen->GetNodeAs<AnimationPlayer>("Player");
        caption = screen->GetNodeAs<Node2D>("Caption");
        flag = screen->GetNodeAs<Node2D>("Flag");
        ASSERT_TRUE(player && caption && flag);
        player->animationFinished.Connect([this](std::string name) { finished.push_back(name); });
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number doesn't
        // lose one: 0.25 s gives 15 steps, 0.1 s gives 6. The tree's time scale applies on top of
        // this.
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) tree.Step(kFrame);
    }

    // Members are destroyed in reverse order, so the tree goes while the data root and the log
    // capture still stand.
    test::DataRootScope data;
    test::LogCapture log;
    SceneTree tree;
    Node2D* screen = nullptr;
    AnimationPlayer* player = nullptr;
    Node2D* caption = nullptr;
    Node2D* flag = nullptr;
    std::vector<std::string> finished;
};

}  // namespace

TEST_F(AnimationPlayerTest, AutoplayRunsToItsEndAndSaysSoOnce) {
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "Fade");
    EXPECT_DOUBLE_EQ(caption->modulate.a, 0.0);  // the first key applies at once
    // The alpha rises from 0 to 1 in half a second and falls back to 0 by one second, where
    // playback ends.
    Seconds(0.25);
    EXPECT_NEAR(caption->modulate.a, 0.5, 1e-6);
    Seconds(0.25);
    EXPECT_NEAR(caption->modulate.a, 1.0, 1e-6);  // "#ffffff" read as a colour
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(caption->modulate.a, 0.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "");
    // Runs well past the end to show that the signal isn't sent again.
    Seconds(1.0);
    EXPECT_EQ(finished, (std::vector<std::string>{"Fade"}));
}

TEST_F(AnimationPlayerTest, EasedLinearAndSteppedTracksAndAMissingNodeSkipped) {
    player->Play("Move");
    // The track without a node is reported when Play is called, before any frame, and the other
    // tracks still run.
    EXPECT_TRUE(log.Has("no node 'Gone'")) << log.Text();
    EXPECT_FALSE(caption->visible);
    Seconds(0.25);
    // 2 * 0.25 * 0.25 = 0.125 of the way to 100; a linear track would be at 25.
    EXPECT_NEAR(flag->position.x, 12.5, 1e-6);  // quadratic in-out at a quarter: 0.125
    EXPECT_FALSE(caption->visible);
    Seconds(0.25);
    EXPECT_NEAR(flag->position.x, 50.0, 1e-6);
    EXPECT_TRUE(caption->visible);
    Seconds(0.5);
    EXPECT_EQ(flag->position, Vec2(100, 0));
    // "Fade", cut off by Play, sends no finished signal.
    EXPECT_EQ(finished, (std::vector<std::string>{"Move"}));
}

TEST_F(AnimationPlayerTest, PausesWithItsNodeAndFollowsTheTimeScale) {
    tree.SetPaused(true);
    // Thirty frames pass while paused; had they counted, the alpha would be at 1 here.
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(caption->modulate.a, 0.0);
    EXPECT_TRUE(player->IsPlaying());
    tree.SetPaused(false);
    tree.SetTimeScale(2.0);
    // At double speed a quarter second plays half a second of "Fade", which is its peak; the next
    // quarter brings it to its end.
    Seconds(0.25);
    EXPECT_NEAR(caption->modulate.a, 1.0, 1e-6);
    Seconds(0.25);
    EXPECT_EQ(finished, (std::vector<std::string>{"Fade"}));
}

TEST_F(AnimationPlayerTest, PlayRestartsALoopRunsOnAndStopKeepsTheValues) {
    Seconds(0.5);
    player->Play("Fade");  // from its start again
    EXPECT_DOUBLE_EQ(caption->modulate.a, 0.0);
    player->Play("Spin");
    // Three rounds of half a second and a quarter more, so the check falls inside a round and not
    // on the jump back to the start.
    Seconds(0.25 + 0.5 * 3);
    EXPECT_NEAR(screen->rotation, 0.5, 1e-6);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    // Frames after Stop show that the rotation is neither advanced nor reset.
    Seconds(0.1);
    EXPECT_NEAR(screen->rotation, 0.5, 1e-6);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(finished.empty());  // neither a loop nor a stop finishes
}

TEST_F(AnimationPlayerTest, AnUnknownNameChangesNothingAndAFreedTargetIsSkipped) {
    player->Play("Nope");
    EXPECT_TRUE(log.Has("no animation 'Nope'"));
    // The failed Play leaves "Fade" running, and the rest of the test relies on that.
    EXPECT_EQ(player->GetCurrentAnimation(), "Fade");
    EXPECT_TRUE(player->HasAnimation("Spin"));
    // The target goes while its track is playing; the player must still reach the end and report
    // it.
    caption->QueueFree();
    Seconds(1.0);  // the caption is gone: the track has nothing to set
    EXPECT_EQ(finished, (std::vector<std::string>{"Fade"}));
}

TEST_F(AnimationPlayerTest, ABadTrackFailsTheSceneNamingTheField) {
    auto scene = ResourceLoader::LoadScene("anim/players/BadMode");
    // Loading succeeds with the bad value in place; it is Instantiate that rejects it, returning
    // null and filling in the error.
    ASSERT_NE(scene, nullptr);
    std::string error;
    EXPECT_EQ(scene->Instantiate(error), nullptr);
    // The message must give the full path to the field, so that a mistake can be found in a scene
    // with many tracks.
    EXPECT_NE(error.find("Player.animations[0].tracks[0].mode"), std::string::npos) << error;
    EXPECT_NE(error.find("0 (Linear) or 1 (Stepped)"), std::string::npos) << error;
}
