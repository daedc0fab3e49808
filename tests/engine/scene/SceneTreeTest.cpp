/*
 * Steps a tree with one Node2D once and checks that it became ready and one frame counted.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Task.h"
#include "engine/scene/Timer.h"

using namespace eng;

TEST(SceneTreeSmoke, StepsAFrame) {
    SceneTree tree;
    auto* n = tree.GetRoot()->Make<Node2D>("A");
    tree.Step(1.0 / 60.0);
    EXPECT_TRUE(n->IsReady());
    EXPECT_EQ(tree.GetFrame(), 1u);
}
