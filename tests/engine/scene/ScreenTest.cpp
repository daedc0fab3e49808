/*
 * Switches a SceneTree between screens loaded by path and checks when the old one goes and what
 * goes with it. A request answers at once whether it was accepted, but the swap waits for the next
 * Step, so the tests step before they look at the new screen. Timers, a tween and an endless task
 * are started on a screen; silent counters, weak references and live counts then show that they
 * ended with it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/LiveCount.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"
#include "tests/engine/core/LogCapture.h"
#include "tests/engine/resource/TestClasses.h"

using namespace eng;
using namespace eng::test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The loop has no exit, so the task ends just when its coroutine frame is destroyed. That runs the
// destructor of bump, which makes *destroyed the proof that the task was killed. Both pointers
// must stay valid until then.
Task CountForever(int* ticks, int* destroyed) {
    struct Bump {
        int* n;
        ~Bump() { ++*n; }
    } bump{destroyed};
    for (;;) {
        co_await Wait(0.1);
        ++*ticks;
    }
}

class ScreenTest : public ::testing::Test {
protected:
    // Declared before the tree, so it is destroyed after it and the data root outlasts the nodes.
    DataRootScope data;
    SceneTree tree;
};

}  // namespace

TEST_F(ScreenTest, ChangeHappensAtTheEndOfTheFrameAndFreesTheOldScreenWithItsWork) {
    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Basic"));
    EXPECT_EQ(tree.GetCurrentScene(), nullptr);  // not before the frame ends
    tree.Step(kFrame);
    auto* first = dynamic_cast<TestScreen*>(tree.GetCurrentScene());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsReady());
    EXPECT_EQ(tree.GetCurrentScenePath(), "core/scenes/Basic");
    Weak<Node> weakFirst(first);

    // Work owned by the old screen: a Timer node, a tree timer, a tween and a task.
    int timeouts = 0, treeTimeouts = 0, ticks = 0, destroyed = 0;
    first->tick->timeout.Connect([&] { ++timeouts; });
    first->tick->Start();
    // The tree holds this timer, not the screen. Naming the screen as listener ties the connection
    // to it, so its end silences the callback.
    tree.CreateTimer(0.5)->timeout.Connect(first, [&] { ++treeTimeouts; });
    auto tween = first->CreateTween();
    tween->TweenProperty(first, "rotation", 1.0, 1.0);
    first->StartTask(CountForever(&ticks, &destroyed));
    tree.Step(kFrame);

    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Other"));
    tree.Step(kFrame);
    EXPECT_FALSE(weakFirst);
    EXPECT_EQ(tree.GetCurrentScene()->GetName(), "Other");
    EXPECT_EQ(destroyed, 1);
    // Two seconds pass, well beyond the 0.5 s tree timer and the task's 0.1 s wait, so surviving
    // work would have shown itself.
    for (int i = 0; i < 120; ++i) tree.Step(kFrame);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(treeTimeouts, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(tween->IsValid());
    EXPECT_EQ(tree.GetNodesInGroup("screens").size(), 0u);
}

TEST_F(ScreenTest, ReloadBuildsAFreshCopyOfTheCurrentScreen) {
    EXPECT_FALSE(tree.ReloadCurrentScene());  // nothing to reload yet
    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Basic"));
    tree.Step(kFrame);
    auto* first = static_cast<TestScreen*>(tree.GetCurrentScene());
    // Marks this copy with state set at run time; an empty list later proves that the screen was
    // built anew.
    first->presses.push_back(1);
    Weak<Node> weakFirst(first);
    int sceneChanges = 0;
    // Connected after the first change has finished, so just the reload is counted.
    tree.sceneChanged.Connect([&] { ++sceneChanges; });
    ASSERT_TRUE(tree.ReloadCurrentScene());
    tree.Step(kFrame);
    EXPECT_FALSE(weakFirst);
    auto* second = static_cast<TestScreen*>(tree.GetCurrentScene());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->presses.empty());
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_EQ(tree.GetNodesInGroup("screens").size(), 1u);
}

TEST_F(ScreenTest, AMissingScreenIsAnErrorAndTheCurrentOneStays) {
    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Basic"));
    tree.Step(kFrame);
    Node* current = tree.GetCurrentScene();
    test::LogCapture log;
    // Both a missing scene and a bad class are refused at the request, so nothing is left pending
    // for the following Step to swap in.
    EXPECT_FALSE(tree.ChangeSceneToFile("core/scenes/Nowhere"));
    EXPECT_FALSE(tree.ChangeSceneToFile("core/scenes/BadClass"));
    tree.Step(kFrame);
    EXPECT_EQ(tree.GetCurrentScene(), current);
    EXPECT_TRUE(log.Has("Nowhere"));
}

TEST_F(ScreenTest, ServicesSurviveScreenChanges) {
    struct Service : Node {
        using Node::Node;
        int frames = 0;
        void Process(double) override { ++frames; }
    };
    auto* svc = tree.AddService(std::make_unique<Service>("Global"));
    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Basic"));
    tree.Step(kFrame);
    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Other"));
    tree.Step(kFrame);
    EXPECT_EQ(tree.GetService("Global"), svc);
    // One frame ran for each of the two changes, and the service was stepped in both without
    // starting over.
    EXPECT_EQ(svc->frames, 2);
}

// Found by the test framework through the type's namespace.
namespace eng {
// Names each count, so a failed comparison shows which kind of object was left over.
void PrintTo(const LiveCounts& c, std::ostream* os) {
    *os << "{objects " << c.objects << ", nodes " << c.nodes << ", tasks " << c.tasks << ", tweens "
        << c.tweens << ", timers " << c.timers << "}";
}
}  // namespace eng

TEST_F(ScreenTest, LeavingAScreenReturnsTheLiveCountsToTheirLevelBeforeIt) {
    // Both screens visited once first, so their scenes sit in the cache on both sides.
    for (const char* path : {"core/scenes/Other", "core/scenes/Basic", "core/scenes/Other"}) {
        ASSERT_TRUE(tree.ChangeSceneToFile(path));
        tree.Step(kFrame);
    }
    const LiveCounts before = GetLiveCounts();

    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Basic"));
    tree.Step(kFrame);
    auto* screen = static_cast<TestScreen*>(tree.GetCurrentScene());
    int ticks = 0, destroyed = 0;
    screen->tick->Start();
    // Thirty seconds is far longer than the few frames stepped here, so the timer and the tween
    // are still running when they are counted.
    tree.CreateTimer(30.0)->timeout.Connect(screen, [&] { ++ticks; });
    screen->CreateTween()->TweenProperty(screen, "rotation", 1.0, 30.0);
    screen->StartTask(CountForever(&ticks, &destroyed));
    tree.Step(kFrame);
    const LiveCounts during = GetLiveCounts();
    EXPECT_GT(during.objects, before.objects);
    EXPECT_GT(during.nodes, before.nodes);
    // Tasks and tweens rise by exactly the one started here, while the looser checks leave room
    // for what the screen itself brings.
    EXPECT_EQ(during.tasks, before.tasks + 1);
    EXPECT_EQ(during.tweens, before.tweens + 1);
    EXPECT_GE(during.timers, before.timers + 3);  // the timer node, the tree timer, the task's wait

    ASSERT_TRUE(tree.ChangeSceneToFile("core/scenes/Other"));
    tree.Step(kFrame);
    tree.Step(kFrame);  // tree timers whose listeners went are dropped at the next timer step
    EXPECT_EQ(GetLiveCounts(), before);
}
