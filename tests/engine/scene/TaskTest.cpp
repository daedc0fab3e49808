/*
 * Runs coroutine tasks owned by nodes and checks when they resume and when they are destroyed. The
 * coroutines write to a Probe: log entries show which waits ended and in what order, and Guard
 * locals count how many coroutine frames were left or destroyed. A task runs up to its first wait
 * inside StartTask and then goes on from a tree step or a signal's emission, unless its node has
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts destructions, to see that a killed task's locals are destroyed.
struct Guard {
    int* counter;
    explicit Guard(int* c) : counter(c) {}
    // A copy would be destroyed too and count one task twice.
    Guard(const Guard&) = delete;
    ~Guard() { ++*counter; }
};

struct Probe {
    std::vector<std::string> log;
    int destroyed = 0;
};

// The guard counts whether the task finishes or is destroyed while waiting; just the log tells the
// two apart. The tag is taken by value so that it lives in the coroutine frame, since a reference
// to the caller's temporary would dangle after the wait.
Task WaitThenLog(Probe* p, double seconds, std::string tag) {
    Guard g(&p->destroyed);
    co_await Wait(seconds);
    p->log.push_back(tag);
}

Task TwoFrames(Probe* p, SceneTree* tree) {
    p->log.push_back("start@" + std::to_string(tree->GetFrame()));
    co_await NextFrame();
    p->log.push_back("next@" + std::to_string(tree->GetFrame()));
    co_await NextFrame();
    p->log.push_back("next@" + std::to_string(tree->GetFrame()));
}

struct Emitter : Node {
    Signal<int, std::string> hit;
    Signal<double> one;
    Signal<> plain;
};

// A signal with several arguments yields a tuple, one with a single argument yields the bare
// value. Each signal is listened to just from the moment its wait is reached, so earlier emissions
// are lost.
Task AwaitSignals(Probe* p, Emitter* e) {
    auto [amount, who] = co_await WaitSignal(e->hit);
    p->log.push_back(who + std::to_string(amount));
    double x = co_await WaitSignal(e->one);
    p->log.push_back(std::to_string(static_cast<int>(x)));
    co_await WaitSignal(e->plain);
    p->log.push_back("plain");
}

// Holding the shared pointer by value keeps the tween alive for the second wait.
Task AwaitTween(Probe* p, std::shared_ptr<Tween> tw) {
    co_await WaitTween(tw);
    p->log.push_back("tween done");
    co_await WaitTween(tw);  // already over: goes straight on
    p->log.push_back("again");
}

Task Inner(Probe* p, std::string tag) {
    Guard g(&p->destroyed);
    co_await Wait(0.1);
    p->log.push_back(tag);
}

// Each inner task must finish before the next line runs. Outer has no guard, so the destroyed
// count covers just the inner tasks.
Task Outer(Probe* p) {
    p->log.push_back("outer start");
    co_await Inner(p, "inner 1");
    co_await Inner(p, "inner 2");
    p->log.push_back("outer end");
}

// The guard is a local of a coroutine that is still running when its node dies, so it is counted
// just when the task stops at its next wait.
Task FreeSelf(Probe* p, Node* self) {
    Guard g(&p->destroyed);
    co_await NextFrame();
    p->log.push_back("freeing");
    self->GetParent()->RemoveChild(self).reset();  // the frame running this must outlive the call
    p->log.push_back("after free");
    co_await Wait(0.1);  // the node is gone: this wait must not touch it, and never ends
    p->log.push_back("never");
}

class TaskTest : public ::testing::Test {
protected:
    void Frames(int n, double frame = kFrame) {
        for (int i = 0; i < n; ++i) tree.Step(frame);
    }
    SceneTree tree;
    Probe probe;
};

}  // namespace

TEST_F(TaskTest, WaitResumesAfterItsTimeEvenWhilePausedAndFollowsTimeScale) {
    Node* n = tree.GetRoot()->Make<Node>();
    n->StartTask(WaitThenLog(&probe, 0.5, "woke"));
    tree.SetPaused(true);
    tree.SetTimeScale(2.0);
    // At double scale each frame counts for 1/30 s, so 0.5 s takes 15 frames: 14 leave it short
    // and one more ends it. The pause does not hold it back.
    Frames(14);
    EXPECT_TRUE(probe.log.empty());
    Frames(1);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"woke"}));
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_EQ(n->RunningTaskCount(), 0u);
}

TEST_F(TaskTest, NextFrameResumesInTheFollowingFrame) {
    Node* n = tree.GetRoot()->Make<Node>();
    n->StartTask(TwoFrames(&probe, &tree));
    // GetFrame counts finished frames: started before frame 0, it resumes in frame 0, then in 1.
    Frames(3);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"start@0", "next@0", "next@1"}));
}

TEST_F(TaskTest, SignalWaitsYieldTheirArguments) {
    auto* e = tree.GetRoot()->Make<Emitter>();
    e->StartTask(AwaitSignals(&probe, e));
    e->one.Emit(1.0);  // not awaited yet: ignored
    e->hit.Emit(3, "pea");
    e->one.Emit(7.0);
    e->plain.Emit();
    // The task has finished by now, so this second emission adds nothing to the log.
    e->plain.Emit();
    EXPECT_EQ(probe.log, (std::vector<std::string>{"pea3", "7", "plain"}));
    EXPECT_EQ(e->RunningTaskCount(), 0u);
}

TEST_F(TaskTest, TweenWaitResumesWhenTheTweenFinishes) {
    auto* n = tree.GetRoot()->Make<Node2D>();
    auto tw = n->CreateTween();
    tw->TweenProperty(n, "rotation", 1.0, 0.25);
    n->StartTask(AwaitTween(&probe, tw));
    // A tween of 0.25 s needs 15 frames; after 14 it has covered about 0.233 s.
    Frames(14);
    EXPECT_TRUE(probe.log.empty());
    Frames(1);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"tween done", "again"}));
}

TEST_F(TaskTest, NodeFreedBeforeResumeNeverResumesAndLocalsAreDestroyed) {
    Node* n = tree.GetRoot()->Make<Node>();
    auto* e = tree.GetRoot()->Make<Emitter>();
    n->StartTask(WaitThenLog(&probe, 0.1, "timer"));
    n->StartTask(Inner(&probe, "nested"));
    e->StartTask(AwaitSignals(&probe, e));
    Emitter* keep = tree.GetRoot()->Make<Emitter>();
    n->QueueFree();
    e->QueueFree();
    tree.Step(kFrame);
    // Just the timed and the nested task hold a guard; the one waiting on signals has none, hence
    // two and not three.
    EXPECT_EQ(probe.destroyed, 2);
    Frames(30);
    keep->hit.Emit(1, "x");
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(TaskTest, FreeingTheParentKillsTheChildrensTasks) {
    Node* parent = tree.GetRoot()->Make<Node>("P");
    Node* child = parent->Make<Node>("C");
    child->StartTask(WaitThenLog(&probe, 0.1, "child"));
    // The parent is destroyed here without a step, and the child's task must go at that same
    // moment.
    tree.GetRoot()->RemoveChild(parent).reset();
    EXPECT_EQ(probe.destroyed, 1);
    Frames(30);
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(TaskTest, InfiniteAndNanWaitsNeverEnd) {
    Node* n = tree.GetRoot()->Make<Node>();
    n->StartTask(WaitThenLog(&probe, INFINITY, "inf"));
    n->StartTask(WaitThenLog(&probe, std::nan(""), "nan"));
    n->StartTask(WaitThenLog(&probe, -INFINITY, "-inf"));
    // Two minutes of tree time pass. Negative infinity is also expected to wait for ever, not to
    // count as already over.
    Frames(120, 1.0);
    EXPECT_TRUE(probe.log.empty());
    EXPECT_EQ(n->RunningTaskCount(), 3u);
    // Waits that never end must still be destroyed with their node.
    n->QueueFree();
    tree.Step(kFrame);
    EXPECT_EQ(probe.destroyed, 3);
}

TEST_F(TaskTest, SeveralTasksOfOneNodeRunSideBySide) {
    Node* n = tree.GetRoot()->Make<Node>();
    // Started in a different order from their lengths, so the log shows that each wait ends by its
    // own time.
    n->StartTask(WaitThenLog(&probe, 0.3, "slow"));
    n->StartTask(WaitThenLog(&probe, 0.1, "fast"));
    n->StartTask(WaitThenLog(&probe, 0.2, "mid"));
    EXPECT_EQ(n->RunningTaskCount(), 3u);
    Frames(30);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"fast", "mid", "slow"}));
}

TEST_F(TaskTest, NestedTasksRunInOrderAndDieWithTheNode) {
    Node* n = tree.GetRoot()->Make<Node>();
    n->StartTask(Outer(&probe));
    // The two waits of 0.1 s take about 12 frames, and 15 leaves a margin.
    Frames(15);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"outer start", "inner 1", "inner 2", "outer end"}));
    EXPECT_EQ(probe.destroyed, 2);

    probe = {};
    n->StartTask(Outer(&probe));
    // Eight frames are about 0.133 s: the first inner task has ended and the second is waiting.
    // One guard has gone by finishing, the other goes with the node, which makes two.
    Frames(8);  // inside the second inner wait
    n->QueueFree();
    tree.Step(kFrame);
    EXPECT_EQ(probe.destroyed, 2);
    Frames(20);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"outer start", "inner 1"}));
}

TEST_F(TaskTest, ATaskThatFreesItsOwnNodeIsDestroyedWhenItNextStops) {
    Node* n = tree.GetRoot()->Make<Node>();
    n->StartTask(FreeSelf(&probe, n));
    Frames(20);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"freeing", "after free"}));
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_EQ(tree.GetRoot()->GetChildCount(), 0u);
}

TEST_F(TaskTest, TreeDestructionDestroysPendingTasks) {
    {
        // The inner block destroys this tree before the checks, while the probe is still there to
        // be written to.
        SceneTree t;
        t.GetRoot()->Make<Node>()->StartTask(WaitThenLog(&probe, 5.0, "never"));
    }
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_TRUE(probe.log.empty());
}

// Task frames, their states and their waits' timers are recycled: a task of a freed node leaves no
// timer behind, and the tasks that take its memory resume only their own waits.
TEST_F(TaskTest, AFreedNodesWaitIsDroppedAndRecycledTasksResumeOnlyTheirOwn) {
    const LiveCounts before = GetLiveCounts();
    Node* gone = tree.GetRoot()->Make<Node>();
    gone->StartTask(WaitThenLog(&probe, 0.5, "gone"));
    gone->StartTask(Outer(&probe));
    // One timer is for the direct wait, the other for the inner task that Outer is waiting on.
    EXPECT_EQ(GetLiveCounts().timers, before.timers + 2);
    gone->QueueFree();
    Frames(2);
    EXPECT_EQ(probe.destroyed, 2);
    EXPECT_EQ(GetLiveCounts().timers, before.timers);  // dropped without waiting for their time
    EXPECT_EQ(GetLiveCounts().tasks, before.tasks);

    Node* next = tree.GetRoot()->Make<Node>();
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i)
            next->StartTask(WaitThenLog(&probe, 0.05 * (i + 1), std::to_string(round) + std::to_string(i)));
    Frames(60);
    // The first digit is the round and the second the wait, so "21" is round 2 waiting 0.10 s.
    // Equal waits resume in the order they were started. The leading entry comes from the earlier
    // Outer task, which logged before its node was freed.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"outer start", "00", "10", "20", "01", "11", "21", "02",
                                                   "12", "22", "03", "13", "23"}));
}
