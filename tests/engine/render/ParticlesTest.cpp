/*
 * Steps a scene tree by hand to check how long a one-shot burst lives and that its finished signal
 * fires once per run.
 */
#include <gtest/gtest.h>

#include "engine/render/Particles2D.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

TEST(Particles, OneShotFinishesOnceAndRestarts) {
    SceneTree tree;
    auto made = std::make_unique<Particles2D>("Burst");
    made->amount = 6;
    made->lifetime = 0.5;
    auto* p = tree.GetRoot()->AddChild(std::move(made));
    int finished = 0;
    p->finished.Connect([&] { ++finished; });
    tree.Step(1.0 / 60);
    EXPECT_TRUE(p->IsEmitting());
    EXPECT_EQ(p->AliveCount(), 6u);
    // Sixty steps make one second, twice the lifetime, so a repeated signal would be counted too.
    for (int i = 0; i < 60; ++i) tree.Step(1.0 / 60);
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p->AliveCount(), 0u);

    p->Restart();
    EXPECT_TRUE(p->IsEmitting());
    for (int i = 0; i < 60; ++i) tree.Step(1.0 / 60);
    EXPECT_EQ(finished, 2);
}

TEST(Particles, NothingToEmitFinishesAtOnce) {
    SceneTree tree;
    auto p = std::make_unique<Particles2D>("Empty");
    p->amount = 0;
    int finished = 0;
    // Connected before the node joins the tree, because the signal fires during AddChild.
    p->finished.Connect([&] { ++finished; });
    tree.GetRoot()->AddChild(std::move(p));
    EXPECT_EQ(finished, 1);
}
