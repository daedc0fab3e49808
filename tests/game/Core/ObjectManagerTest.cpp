/*
 * Checks how ObjectManager hands out and takes back pooled nodes, using a probe that counts its
 * own frames. PoolPop gives a node a parent and wakes it; PoolPush hides it, moves it under the
 * sleep node and puts it on its scene's stack. Reparenting and hiding happen at once, but falling
 * asleep waits for the end of the frame, so several tests act in the middle of a frame through a
 * driver node. Weak references tell freed nodes from kept ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"
#include "tests/game/support/TestDataRoot.h"

using namespace game;
using eng::Node;
using eng::ResourceLoader;
using eng::SceneTree;
using eng::Weak;

namespace objectmanagertest {

// A pooled node that counts its per-frame work.
class PoolProbe : public eng::Node2D {
    ENG_CLASS(PoolProbe, eng::Node2D)
public:
    int processed = 0;
    // Called once in a frame while the node is awake, so the change in the counter over one step
    // tells awake from asleep.
    void Process(double) override { ++processed; }
};
// Registered under a name so that a packaged scene can create this type; Pop relies on getting it.
ENG_REGISTER(objectmanagertest::PoolProbe, "ObjectManagerTestProbe") {}

// Runs a callback from its fixed-rate tick, which comes before the frame's per-frame walk.
class PhysicsDriver : public Node {
    ENG_CLASS(PhysicsDriver, Node)
public:
    using Node::Node;
    std::function<void()> action;
    void PhysicsProcess(double) override {
        // The action is taken out before it is called, so it runs once even if several ticks fall
        // into one frame.
        if (action) std::exchange(action, nullptr)();
    }
};
ENG_REGISTER(objectmanagertest::PhysicsDriver, "ObjectManagerTestDriver") {}

}  // namespace objectmanagertest

namespace {

using objectmanagertest::PhysicsDriver;
using objectmanagertest::PoolProbe;

// DuringNextFrame needs a fixed-rate tick to fall within one step of this length, or its action
// would not have run by the time it returns.
constexpr double kFrame = 1.0 / 60.0;

class Pools : public gametest::TestDataRoot {
protected:
    void SetUp() override {
        TestDataRoot::SetUp();
        tree = std::make_unique<SceneTree>();
        // Built from its scene and not with a plain constructor, because the declared pools come
        // from there.
        auto service =
            ResourceLoader::LoadScene("game/Core/ObjectManagerTest")->InstantiateAs<ObjectManager>();
        ASSERT_TRUE(service) << log;
        pools = tree->AddService(std::move(service));
        // A parent outside the service, standing for a game screen: nodes placed here are in play
        // and survive Clear.
        screen = tree->GetRoot()->Make<eng::Node2D>("Screen");
        probe = ResourceLoader::LoadScene("game/Core/PoolProbe");
        other = ResourceLoader::LoadScene("game/Core/PoolProbeOther");
    }
    void TearDown() override {
        // The nodes go while the test data root is still in place.
        tree.reset();
        TestDataRoot::TearDown();
    }
    PoolProbe* Pop(std::shared_ptr<eng::PackedScene> scene, Node* parent = nullptr) {
        // Gives null when the scene's root is not a PoolProbe as well as when nothing was handed
        // out.
        return dynamic_cast<PoolProbe*>(pools->PoolPop(std::move(scene), parent));
    }
    // Runs action during the next frame, before that frame's per-frame walk.
    void DuringNextFrame(std::function<void()> action) {
        auto* driver = tree->GetRoot()->Make<PhysicsDriver>("Driver");
        driver->action = std::move(action);
        tree->Step(kFrame);
        // Only queued, since the driver may still be in use; with its action already spent, it
        // does nothing until it is freed.
        driver->QueueFree();
    }

    std::unique_ptr<SceneTree> tree;
    ObjectManager* pools = nullptr;
    eng::Node2D* screen = nullptr;
    std::shared_ptr<eng::PackedScene> probe;
    std::shared_ptr<eng::PackedScene> other;
};

TEST_F(Pools, ServiceMakesItsDeclaredPoolsAndIsFoundByName) {
    tree->Step(kFrame);
    EXPECT_EQ(ObjectManager::Instance(), pools);
    ASSERT_EQ(pools->poolDictionary.size(), 2u);
    EXPECT_EQ(pools->GetPool("game/Core/PoolProbe")->maxNum, 2);
    EXPECT_EQ(pools->GetPool("game/Core/PoolProbeOther")->maxNum, 100);
    EXPECT_NE(pools->GetSleepNode(), nullptr);
}

TEST_F(Pools, LastReturnedIsGivenFirstAndNewInstancesWhenEmpty) {
    auto pool = pools->PoolCreate(other, 3);
    PoolProbe* a = Pop(other, screen);
    PoolProbe* b = Pop(other, screen);
    PoolProbe* c = Pop(other, screen);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(a->GetParent(), screen);
    // The stack becomes a, b, c, so the pops below return c, b and a, and the fourth finds it
    // empty and makes a new instance.
    pools->PoolPush(a);
    pools->PoolPush(b);
    pools->PoolPush(c);
    EXPECT_EQ(pool->stack.size(), 3u);
    EXPECT_EQ(c->GetParent(), pools->GetSleepNode());
    EXPECT_FALSE(c->IsVisible());
    tree->Step(kFrame);

    EXPECT_EQ(Pop(other, screen), c);
    EXPECT_TRUE(c->IsVisible());
    EXPECT_EQ(Pop(other, screen), b);
    EXPECT_EQ(Pop(other, screen), a);
    PoolProbe* fresh = Pop(other, screen);
    EXPECT_TRUE(fresh && fresh != a && fresh != b && fresh != c);
}

TEST_F(Pools, ReturnsBeyondCapacityAreFreed) {
    auto pool = pools->GetPool("game/Core/PoolProbe");  // capacity 2
    std::vector<Weak<PoolProbe>> taken;
    // Weak references, because one of the three nodes is about to be freed and a plain pointer to
    // it would dangle.
    for (int i = 0; i < 3; ++i) taken.emplace_back(Pop(probe, screen));
    // With a capacity of 2 the first two returns fill the stack, and the third node is freed
    // instead of stored.
    for (auto& t : taken) pools->PoolPush(t.Get());
    tree->Step(kFrame);
    EXPECT_EQ(pool->stack.size(), 2u);
    EXPECT_TRUE(taken[0] && taken[1]);
    EXPECT_FALSE(taken[2]);
}

TEST_F(Pools, ReturnToASceneWithoutPoolMakesOneOfCapacity100) {
    Node* n = screen->AddChildNode(other->Instantiate());
    // The node was instantiated by hand and its pool is now gone, so the push has to find the
    // scene from the node itself and create the pool.
    pools->poolDictionary.clear();
    pools->PoolPush(n);
    auto pool = pools->GetPool("game/Core/PoolProbeOther");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->maxNum, 100);
    EXPECT_EQ(pool->stack.size(), 1u);
}

// A second entry on the stack would hand the same node to two takers, so the second push must
// change nothing.
TEST_F(Pools, NodeReturnedTwiceIsKeptOnce) {
    PoolProbe* a = Pop(other, screen);
    pools->PoolPush(a);
    pools->PoolPush(a);
    EXPECT_EQ(pools->GetPool("game/Core/PoolProbeOther")->stack.size(), 1u);
    EXPECT_EQ(Pop(other, screen), a);
    EXPECT_NE(Pop(other, screen), a);
}

TEST_F(Pools, NewInstanceIsReadyAndKeepsItsGlobalPlacement) {
    // The probe's scene places it at (10, 20). Under a parent at (100, 0) its local x must become
    // 10 - 100 = -90 for the global position to stay the same.
    screen->position = {100, 0};
    PoolProbe* a = Pop(probe, screen);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsReady());
    EXPECT_EQ(a->GetGlobalPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(a->position, eng::Vec2(-90, 20));
}

TEST_F(Pools, ClearEmptiesPoolsKeepsCapacitiesAndFreesWhatLivesUnderTheService) {
    // Three cases: idle on the stack, loose under the service, and in play under the screen. Clear
    // frees the first two and leaves the third to its screen.
    PoolProbe* idle = Pop(probe, screen);
    Weak<PoolProbe> loose = Pop(probe);  // taken without a parent: lives under the service
    Weak<PoolProbe> inPlay = Pop(probe, screen);
    pools->PoolPush(idle);
    Weak<PoolProbe> idleRef = idle;
    EXPECT_EQ(loose->GetParent(), pools);

    pools->Clear();
    tree->Step(kFrame);
    EXPECT_FALSE(idleRef);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(inPlay);
    auto pool = pools->GetPool("game/Core/PoolProbe");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->maxNum, 2);
    EXPECT_TRUE(pool->stack.empty());
    EXPECT_NE(pools->GetSleepNode(), nullptr);
    PoolProbe* next = Pop(probe, screen);
    // The pool is empty after Clear, so this must be a new instance and not the one still in play.
    EXPECT_TRUE(next && next != inPlay.Get());
}

TEST_F(Pools, TakenNodeDoesNoWorkInTheFrameItIsTaken) {
    PoolProbe* a = Pop(probe, screen);
    pools->PoolPush(a);
    tree->Step(kFrame);
    tree->Step(kFrame);
    // Two frames have passed since the return, so the node is asleep and the counter must stay at
    // 0.
    a->processed = 0;  // asleep
    tree->Step(kFrame);
    EXPECT_EQ(a->processed, 0);

    // Taken in the fixed-rate tick, before the per-frame walk of the same frame. The walk must
    // still skip it, and its first work comes one frame later.
    DuringNextFrame([&] { EXPECT_EQ(Pop(probe, screen), a); });
    EXPECT_EQ(a->processed, 0);
    EXPECT_EQ(a->GetProcessMode(), eng::ProcessMode::Inherit);
    tree->Step(kFrame);
    EXPECT_EQ(a->processed, 1);
}

TEST_F(Pools, ReturnedNodeSleepsFromTheEndOfTheFrame) {
    PoolProbe* a = Pop(probe, screen);
    tree->Step(kFrame);
    a->processed = 0;
    DuringNextFrame([&] { pools->PoolPush(a); });
    EXPECT_EQ(a->processed, 1);  // still awake for the rest of the frame it was returned in
    EXPECT_EQ(a->GetProcessMode(), eng::ProcessMode::Disabled);
    tree->Step(kFrame);
    EXPECT_EQ(a->processed, 1);
}

TEST_F(Pools, ReturnedAndTakenAgainInOneFrameEndsAwake) {
    PoolProbe* a = Pop(probe, screen);
    tree->Step(kFrame);
    // The return leaves a pending request to sleep; taking the node again before the frame ends
    // must cancel it, or a node in play would be frozen.
    pools->PoolPush(a);
    EXPECT_EQ(Pop(probe, screen), a);
    tree->Step(kFrame);
    EXPECT_EQ(a->GetProcessMode(), eng::ProcessMode::Inherit);
    a->processed = 0;
    tree->Step(kFrame);
    EXPECT_EQ(a->processed, 1);

    // The other way round, the later return wins and it ends the frame asleep.
    pools->PoolPush(a);
    tree->Step(kFrame);
    EXPECT_EQ(Pop(probe, screen), a);
    pools->PoolPush(a);
    tree->Step(kFrame);
    EXPECT_EQ(a->GetProcessMode(), eng::ProcessMode::Disabled);
}

}  // namespace
