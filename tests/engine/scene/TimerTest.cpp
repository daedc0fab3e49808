/*
 * Checks two kinds of timer against simulated time: Timer nodes, which follow their node's process
 * mode, and timers made by the tree, whose flags decide about pause and time scale. Time moves
 * just through Step, mostly by way of RunFor, and the tests compare firings and time left with the
 * seconds stepped. The last test starts timers from inside the frame walk, where the place in the
 * tree decides which frame counts first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60.0;
// The frame count is rounded, not cut off, because a division that lands just below a whole number
// would lose a frame. For 0.45 s at the default frame this gives 27 steps.
void RunFor(SceneTree& tree, double seconds, double frame = kFrame) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) tree.Step(frame);
}
}  // namespace

TEST(TimerNode, OneShotFiresOnceAndStops) {
    SceneTree tree;
    auto* t = tree.GetRoot()->Make<Timer>();
    t->oneShot = true;
    int fired = 0;
    t->timeout.Connect([&] { ++fired; });
    EXPECT_TRUE(t->IsStopped());
    t->Start(0.5);
    EXPECT_FALSE(t->IsStopped());
    RunFor(tree, 0.25);
    EXPECT_NEAR(t->GetTimeLeft(), 0.25, 1e-9);
    // Time reaches 1.25 s in all, so a timer that wrongly repeated would fire again at 1.0 s.
    RunFor(tree, 1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->IsStopped());
    EXPECT_EQ(t->GetTimeLeft(), 0.0);
}

TEST(TimerNode, RepeatingKeepsItsPeriodAcrossFrameEdges) {
    SceneTree tree;
    auto* t = tree.GetRoot()->Make<Timer>();
    int fired = 0;
    t->timeout.Connect([&] { ++fired; });
    t->Start(0.1);  // not a multiple of the frame: the overshoot carries to the next period
    RunFor(tree, 1.0);
    EXPECT_EQ(fired, 10);
}

TEST(TimerNode, StopNeverFiresAndAutostartStartsOnReady) {
    SceneTree tree;
    auto timer = std::make_unique<Timer>();
    // Set before the timer joins the tree, because it starts on becoming ready; the check right
    // after AddChild finds it running without a step.
    timer->autostart = true;
    timer->waitTime = 0.2;
    Timer* t = tree.GetRoot()->AddChild(std::move(timer));
    EXPECT_FALSE(t->IsStopped());
    int fired = 0;
    t->timeout.Connect([&] { ++fired; });
    RunFor(tree, 0.1);
    t->Stop();
    RunFor(tree, 1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(t->IsStopped());
}

TEST(TimerNode, PausesWithItsProcessingModeAndFollowsTimeScale) {
    SceneTree tree;
    auto* pausable = tree.GetRoot()->Make<Timer>();
    auto* always = tree.GetRoot()->Make<Timer>();
    always->SetProcessMode(ProcessMode::Always);
    pausable->Start(1.0);
    always->Start(1.0);
    tree.SetPaused(true);
    RunFor(tree, 0.5);
    EXPECT_NEAR(pausable->GetTimeLeft(), 1.0, 1e-9);
    EXPECT_NEAR(always->GetTimeLeft(), 0.5, 1e-9);
    tree.SetPaused(false);
    tree.SetTimeScale(2.0);
    // A quarter second at double scale takes 0.5 s off. The pausable timer still had its full
    // second after the pause, so 0.5 s is left.
    RunFor(tree, 0.25);
    EXPECT_NEAR(pausable->GetTimeLeft(), 0.5, 1e-9);
}

TEST(TimerNode, InfiniteOrNanWaitNeverFires) {
    SceneTree tree;
    for (double w : {static_cast<double>(INFINITY), std::nan("")}) {
        auto* t = tree.GetRoot()->Make<Timer>();
        int fired = 0;
        t->timeout.Connect([&] { ++fired; });
        t->waitTime = w;
        t->Start();
        RunFor(tree, 2.0);
        EXPECT_EQ(fired, 0);
        // Such a timer counts as running, since it was started and has not come to an end.
        EXPECT_FALSE(t->IsStopped());
    }
}

TEST(TreeTimer, RunsWhilePausedAndFollowsTimeScaleByDefault) {
    SceneTree tree;
    tree.SetPaused(true);
    tree.SetTimeScale(2.0);
    auto timer = tree.CreateTimer(1.0);
    bool fired = false;
    timer->timeout.Connect([&] { fired = true; });
    // At double scale this is 0.9 s of the one second; the next 0.1 s brings it to 1.1 s, past the
    // end.
    RunFor(tree, 0.45);
    EXPECT_FALSE(fired);
    RunFor(tree, 0.1);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(timer->IsDone());
}

TEST(TreeTimer, FlagsStopItWhilePausedOrMakeItIgnoreTimeScale) {
    SceneTree tree;
    tree.SetTimeScale(0.25);
    auto raw = tree.CreateTimer(1.0, true, /*ignoreTimeScale=*/true);
    auto scaled = tree.CreateTimer(0.2, /*processAlways=*/false);
    // The raw timer loses the full 0.5 s, the scaled one just 0.5 * 0.25 = 0.125 s.
    RunFor(tree, 0.5);
    EXPECT_NEAR(raw->GetTimeLeft(), 0.5, 1e-9);
    EXPECT_NEAR(scaled->GetTimeLeft(), 0.2 - 0.125, 1e-9);

    auto held = tree.CreateTimer(1.0, false);
    tree.SetPaused(true);
    RunFor(tree, 1.0);
    EXPECT_NEAR(held->GetTimeLeft(), 1.0, 1e-9);
}

TEST(TreeTimer, ATimerMadeInATimeoutStartsNextFrame) {
    SceneTree tree;
    int chain = 0;
    std::shared_ptr<SceneTreeTimer> second;
    // The returned pointer is not kept, so the tree itself has to keep the timer alive until it
    // fires. A zero wait fires in the next step; if the second timer joined that same step, the
    // count would already be 2 after it.
    tree.CreateTimer(0.0)->timeout.Connect([&] {
        ++chain;
        second = tree.CreateTimer(0.0);
        second->timeout.Connect([&] { ++chain; });
    });
    tree.Step(kFrame);
    EXPECT_EQ(chain, 1);
    tree.Step(kFrame);
    EXPECT_EQ(chain, 2);
}

TEST(TreeTimer, ListenerFreedBeforeTimeoutIsNotCalled) {
    SceneTree tree;
    auto* n = tree.GetRoot()->Make<Node>("Listener");
    int fired = 0;
    tree.CreateTimer(0.1)->timeout.Connect(n, [&] { ++fired; });
    // The listener goes in the first step, well before the six frames that the timer needs.
    n->QueueFree();
    RunFor(tree, 0.5);
    EXPECT_EQ(fired, 0);
}

namespace {
// Runs a callback from its own step, to start timers from inside the frame walk.
class Starter : public Node {
public:
    std::function<void()> step;
    void Process(double) override {
        if (step) step();
        // Cleared after the call, so each callback set by the test runs in one frame only.
        step = nullptr;
    }
};
}  // namespace

// A stopped timer leaves the frame walk; starting it must bring it back in time, wherever the start
// comes from.
TEST(TimerNode, AStartedTimerCountsFromTheRightFrame) {
    SceneTree tree;
    // The order of creation is the order of the walk: one starter steps ahead of both timers and
    // the other behind them.
    auto* before = tree.GetRoot()->Make<Starter>();
    auto* early = tree.GetRoot()->Make<Timer>();
    auto* late = tree.GetRoot()->Make<Timer>();
    auto* after = tree.GetRoot()->Make<Starter>();
    // Steps once with both timers stopped, so they are out of the walk before they are started.
    tree.Step(kFrame);
    // Started by a node that steps before it: counts this frame already; after it: from the next.
    before->step = [&] { early->Start(1.0); };
    after->step = [&] { late->Start(1.0); };
    tree.Step(kFrame);
    EXPECT_NEAR(early->GetTimeLeft(), 1.0 - kFrame, 1e-9);
    EXPECT_NEAR(late->GetTimeLeft(), 1.0, 1e-9);
    tree.Step(kFrame);
    EXPECT_NEAR(early->GetTimeLeft(), 1.0 - 2 * kFrame, 1e-9);
    EXPECT_NEAR(late->GetTimeLeft(), 1.0 - kFrame, 1e-9);

    // A one-shot timer started again from its own timeout keeps counting.
    auto* again = tree.GetRoot()->Make<Timer>();
    again->oneShot = true;
    int fired = 0;
    again->timeout.Connect([&] {
        // Fires at about 0.1, 0.2 and 0.3 s; the third time 3 < 3 is false, so it is not started
        // again and stays stopped.
        if (++fired < 3) again->Start(0.1);
    });
    again->Start(0.1);
    RunFor(tree, 1.0);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(again->IsStopped());

    // Stopped and started again between frames.
    early->Stop();
    // A frame passes while the timer is stopped, so the next start has to bring it back into the
    // walk. Started between frames, it counts the whole of the following one.
    tree.Step(kFrame);
    early->Start(0.5);
    tree.Step(kFrame);
    EXPECT_NEAR(early->GetTimeLeft(), 0.5 - kFrame, 1e-9);
}
