/*
 * Loads the viewer scene on its own tree, steps one frame and goes through the direct children of
 * the screen, checking visibility for canvas items and the running animation for skeletons.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonSprite.h"
#include "engine/scene/SceneTree.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

using TestSceneTest = GameTestEnv;

// The developer's skeleton viewer shows every child, hidden ones included, each looping "default".
TEST_F(TestSceneTest, EveryChildIsShownAndLoopsDefault) {
    UseDataRoot(LD_GAME_DATA);
    std::string log;
    // Capture starts before the scene is loaded, so messages from loading count as well.
    eng::SetLogCapture(&log);
    eng::SceneTree tree;
    ASSERT_TRUE(tree.ChangeSceneToFile("Scene/TestScene/TestScene"));
    tree.Step(1.0 / 60);
    eng::Node* screen = tree.GetCurrentScene();
    ASSERT_TRUE(screen);
    int skeletons = 0;
    for (auto& child : screen->Children()) {
        SCOPED_TRACE(child->GetName());
        if (auto* item = dynamic_cast<eng::CanvasItem*>(child.get())) {
            EXPECT_TRUE(item->IsVisible());
        }
        if (auto* sprite = dynamic_cast<eng::SkeletonSprite*>(child.get())) {
            ++skeletons;
            ASSERT_TRUE(sprite->GetSkeletonData());
            auto entry = sprite->GetCurrent();
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->GetAnimationName(), "default");
            EXPECT_TRUE(entry->GetLoop());
        }
    }
    // The checks sit inside the loop and would pass on a scene without skeletons; the count rules
    // that out.
    EXPECT_GE(skeletons, 2);
    // Any message at all, from loading or from the first frame, fails the test.
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace gametest
