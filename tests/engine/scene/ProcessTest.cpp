/*
 * Drives a SceneTree one Step at a time and checks which nodes get their per-frame and physics
 * calls, in what order and how often. Ticker nodes count their calls and add up the deltas, and
 * where order matters they append their names to one log shared across the tree. The tests change
 * modes, switches, time scale or the tree itself between steps or from inside a node's own step,
 * then compare counts or names. Nodes hold the log and callbacks hold locals by pointer or
 * reference, so these must outlive the steps that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

// A null log is allowed and leaves just the counters and time sums. Tests set onProcess to change
// the tree or a switch in the middle of a frame's walk.
class Ticker : public Node {
public:
    explicit Ticker(std::string name, std::vector<std::string>* log = nullptr)
        : Node(std::move(name)), log_(log) {}
    int frames = 0;
    int physicsTicks = 0;
    double processed = 0.0;
    double physicsTime = 0.0;
    std::function<void()> onProcess;
    void Process(double dt) override {
        ++frames;
        processed += dt;
        // The name is logged before the callback runs, so a change made by the callback cannot
        // affect this node's own entry.
        if (log_) log_->push_back(GetName());
        if (onProcess) onProcess();
    }
    void PhysicsProcess(double dt) override {
        ++physicsTicks;
        physicsTime += dt;
    }

private:
    std::vector<std::string>* log_;
};

// One frame is as long as one physics tick, which is why the mode tests can expect a single
// physics tick from each Step.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(Process, RunsParentBeforeChildInTreeOrder) {
    SceneTree tree;
    std::vector<std::string> log;
    auto* a = tree.GetRoot()->Make<Ticker>("A", &log);
    // Make returns the node it made, so the chained call puts A11 under A1 and not under A.
    a->Make<Ticker>("A1", &log)->Make<Ticker>("A11", &log);
    a->Make<Ticker>("A2", &log);
    tree.GetRoot()->Make<Ticker>("B", &log);
    tree.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A1", "A11", "A2", "B"}));
}

TEST(Process, ModesAgainstPause) {
    // mode of the parent, mode of the child, runs unpaused, runs paused
    struct Case {
        ProcessMode parent, child;
        bool unpaused, paused;
    };
    // A child set to Inherit follows its parent's mode, and with Inherit all the way up it behaves
    // as Pausable. A child with a mode of its own ignores the parent, so an Always child under a
    // Disabled parent still runs in both states.
    const std::vector<Case> cases = {
        {ProcessMode::Inherit, ProcessMode::Inherit, true, false},
        {ProcessMode::Pausable, ProcessMode::Inherit, true, false},
        {ProcessMode::WhenPaused, ProcessMode::Inherit, false, true},
        {ProcessMode::Always, ProcessMode::Inherit, true, true},
        {ProcessMode::Disabled, ProcessMode::Inherit, false, false},
        {ProcessMode::Always, ProcessMode::Pausable, true, false},
        {ProcessMode::Disabled, ProcessMode::Always, true, true},
        {ProcessMode::Pausable, ProcessMode::WhenPaused, false, true},
        {ProcessMode::Always, ProcessMode::Disabled, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SceneTree tree;
        auto* parent = tree.GetRoot()->Make<Node>("P");
        parent->SetProcessMode(c.parent);
        auto* child = parent->Make<Ticker>("C");
        child->SetProcessMode(c.child);
        tree.Step(kFrame);
        EXPECT_EQ(child->frames, c.unpaused ? 1 : 0) << "case " << i;
        EXPECT_EQ(child->physicsTicks, c.unpaused ? 1 : 0) << "case " << i;
        EXPECT_EQ(child->CanProcess(), c.unpaused) << "case " << i;
        tree.SetPaused(true);
        tree.Step(kFrame);
        // The counter is not reset between the two steps, so the expected value is a sum: Always
        // with Inherit gives 1 + 1 = 2, WhenPaused with Inherit gives 0 + 1 = 1.
        EXPECT_EQ(child->frames, (c.unpaused ? 1 : 0) + (c.paused ? 1 : 0)) << "case " << i;
        EXPECT_EQ(child->CanProcess(), c.paused) << "case " << i;
    }
}

TEST(Process, ChangingAModeTakesEffectNextFrame) {
    SceneTree tree;
    auto* t = tree.GetRoot()->Make<Ticker>("T");
    tree.Step(kFrame);
    t->SetProcessMode(ProcessMode::Disabled);
    tree.Step(kFrame);
    t->SetProcessMode(ProcessMode::Inherit);
    t->SetProcess(false);
    tree.Step(kFrame);
    // The first step runs both calls, the second neither and the third just the physics call,
    // which makes one frame and two ticks.
    EXPECT_EQ(t->frames, 1);
    EXPECT_EQ(t->physicsTicks, 2);  // disabled stops both; SetProcess only the per-frame call
}

TEST(Process, TimeScaleScalesProcessAndPhysicsDeltas) {
    SceneTree tree;
    auto* t = tree.GetRoot()->Make<Ticker>("T");
    tree.SetTimeScale(0.5);
    // Sixty frames of 1/60 s make one second of real time, or 0.5 s at half scale.
    for (int i = 0; i < 60; ++i) tree.Step(kFrame);
    EXPECT_NEAR(t->processed, 0.5, 1e-9);
    EXPECT_EQ(t->physicsTicks, 60);  // ticks keep their rate; each carries a scaled step
    EXPECT_NEAR(t->physicsTime, 0.5, 1e-9);
    EXPECT_NEAR(tree.GetTime(), 0.5, 1e-9);
}

TEST(Process, PhysicsTicksAt60HzWhateverTheFrameLength) {
    struct Case {
        double frame;
        int frames;
        int ticks;
    };
    // Each row covers one second of frame time, for example 144 frames of 1/144 s. At 0.1 s a
    // frame holds six ticks, which stays under the limit of eight per frame.
    const std::vector<Case> cases = {
        {1.0 / 60.0, 60, 60},   {1.0 / 120.0, 120, 60}, {1.0 / 30.0, 30, 60},
        {1.0 / 144.0, 144, 60}, {0.1, 10, 60},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto* t = tree.GetRoot()->Make<Ticker>("T");
        for (int i = 0; i < c.frames; ++i) tree.Step(c.frame);
        // The tolerance of one tick allows for rounding: summed frame times can end a hair short
        // of the last tick's edge.
        EXPECT_NEAR(t->physicsTicks, c.ticks, 1) << c.frame;
    }
}

TEST(Process, ALongFrameRunsAtMostEightTicksAndKeepsTheFraction) {
    SceneTree tree;
    auto* t = tree.GetRoot()->Make<Ticker>("T");
    // The frame is worth ten and a half ticks. Eight run, two whole ones are dropped and the half
    // is kept. If the two were kept as well, the next step would run three ticks and not one.
    tree.Step(10.5 / 60.0);
    EXPECT_EQ(t->physicsTicks, 8);
    tree.Step(0.5 / 60.0);  // the half tick left over plus this half make one
    EXPECT_EQ(t->physicsTicks, 9);
}

// The walk skips switched-off nodes on its own record of their switch, so a switch made during the
// walk must reach that record: a node after the switcher follows it in the same frame, one before
// it from the next. Freeing a node first puts the walk on its slow path, which must agree.
TEST(Process, SwitchingProcessingDuringTheWalkCountsForLaterNodes) {
    struct Case {
        const char* name;
        bool switcherFirst;
        bool startOn;
        bool structureChanged;  // the switcher frees a node first, so the rest of the walk is checked
        int framesAfterTwo;     // the target's steps over the two frames
    };
    const Case cases[] = {
        {"off, after the switcher", true, true, false, 0},
        {"on, after the switcher", true, false, false, 2},
        {"off, before the switcher", false, true, false, 1},
        {"on, before the switcher", false, false, false, 1},
        {"off, after the switcher, slow path", true, true, true, 0},
        {"on, after the switcher, slow path", true, false, true, 2},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Node* root = tree.GetRoot();
        // Children are walked in the order they were made, so the moment the switcher is created
        // decides whether it steps before or after the target.
        Ticker* switcher = c.switcherFirst ? root->Make<Ticker>("Switcher") : nullptr;
        auto* target = root->Make<Ticker>("Target");
        auto* doomed = root->Make<Ticker>("Doomed");
        if (!switcher) switcher = root->Make<Ticker>("Switcher");
        target->SetProcess(c.startOn);
        // This step lets the walk take up the starting switch before anything changes; the counter
        // is then cleared so that just the next two frames count.
        tree.Step(kFrame);
        target->frames = 0;
        switcher->onProcess = [&] {
            // Exchanging the pointer for null makes the removal happen once. RemoveChild hands
            // back ownership, and the reset destroys the node in the middle of the walk.
            if (c.structureChanged && doomed) root->RemoveChild(std::exchange(doomed, nullptr)).reset();
            target->SetProcess(!c.startOn);
        };
        tree.Step(kFrame);
        switcher->onProcess = nullptr;
        tree.Step(kFrame);
        // With the target before the switcher, both directions give 1: switched off, it has
        // already stepped in the first frame; switched on, it was already passed over and steps in
        // the second. With the target after the switcher, the new state holds for both frames,
        // giving 0 or 2.
        EXPECT_EQ(target->frames, c.framesAfterTwo) << c.name;
        EXPECT_EQ(target->IsProcessing(), !c.startOn) << c.name;
    }
}

TEST(Process, NodesFreedOrAddedDuringTheWalkAreHandled) {
    SceneTree tree;
    auto* killer = tree.GetRoot()->Make<Ticker>("Killer");
    auto* victim = tree.GetRoot()->Make<Ticker>("Victim");
    // The weak reference reads as empty once the node is destroyed, so the callback and the checks
    // can ask about the victim without touching freed memory.
    Weak<Ticker> weakVictim(victim);
    Ticker* added = nullptr;
    killer->onProcess = [&] {
        if (Ticker* v = weakVictim.Get()) tree.GetRoot()->RemoveChild(v).reset();  // freed at once
        if (!added) added = tree.GetRoot()->Make<Ticker>("Added");
    };
    auto* detached = tree.GetRoot()->Make<Ticker>("Detached");
    std::unique_ptr<Node> held;
    // The capture copies the earlier callback before the assignment replaces it, so one step of
    // the killer frees Victim, adds Added and takes out Detached, all before the walk reaches
    // them. The lambda is mutable so that it can clear its copy after the first run.
    killer->onProcess = [&, first = killer->onProcess]() mutable {
        if (first) first();
        first = nullptr;
        if (!held) held = tree.GetRoot()->RemoveChild(detached);  // out of the tree, still alive
    };
    tree.Step(kFrame);
    EXPECT_FALSE(weakVictim);
    // The detached node is still owned by held, so its counter can be read; zero shows that being
    // alive is not enough to be stepped.
    EXPECT_EQ(detached->frames, 0);
    EXPECT_EQ(added->frames, 0);  // joins the walk next frame
    tree.Step(kFrame);
    EXPECT_EQ(added->frames, 1);
}

TEST(Process, InputGoesDeepestAndLastFirstUntilHandled) {
    struct Catcher : Node {
        using Node::Node;
        std::vector<std::string>* log = nullptr;
        bool handle = false;
        // The return value tells the tree whether the event was handled, and true keeps it from
        // the nodes still to come.
        bool OnInput(const InputEvent&) override {
            log->push_back(GetName());
            return handle;
        }
    };
    SceneTree tree;
    std::vector<std::string> log;
    auto* a = tree.GetRoot()->Make<Catcher>("A");
    auto* b = a->Make<Catcher>("B");
    auto* c = tree.GetRoot()->Make<Catcher>("C");
    // OnInput writes through the log pointer without a check, so each node needs it before input
    // arrives.
    for (Catcher* n : {a, b, c}) n->log = &log;
    b->handle = true;
    tree.PushInput(std::make_unique<InputEventKey>());
    tree.Step(kFrame);
    // C comes first as the root's last child, then B before its parent A. B handles the event, so
    // A does not see it.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B"}));

    log.clear();
    // An interceptor that returns true uses up the event before it reaches a node, so the log
    // stays empty.
    tree.SetInputInterceptor([](const InputEvent&) { return true; });
    tree.PushInput(std::make_unique<InputEventKey>());
    tree.Step(kFrame);
    EXPECT_TRUE(log.empty());
}

// The process lists are updated in place as nodes come and go; whatever the changes, a frame must
// still visit every node once, in tree order.
TEST(Process, TreeOrderHoldsThroughAddsMovesAndRemovals) {
    SceneTree tree;
    std::vector<std::string> log;
    // The fixed seed repeats the same choices on each run, so a failing frame number can be
    // reproduced.
    Random rng(17);
    std::vector<Weak<Node>> nodes;
    int made = 0;
    // Works out the wanted order by walking the children parent first, without using the process
    // lists, so that it is an independent measure. Nodes that are not Tickers, such as the root,
    // write no log entry and are left out, but their children are still visited.
    auto expected = [&] {
        std::vector<std::string> order;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (dynamic_cast<Ticker*>(n)) order.push_back(n->GetName());
            for (auto& c : n->Children()) walk(c.get());
        };
        walk(tree.GetRoot());
        return order;
    };
    // References to nodes that are dead or out of the tree are dropped before choosing, so the
    // result is never null; with none left the root is used.
    auto pick = [&]() -> Node* {
        std::erase_if(nodes, [](const Weak<Node>& w) { return !w.Get() || !w.Get()->IsInsideTree(); });
        if (nodes.empty()) return tree.GetRoot();
        return nodes[static_cast<size_t>(rng.RandiRange(0, static_cast<int64_t>(nodes.size()) - 1))].Get();
    };
    for (int frame = 0; frame < 200; ++frame) {
        for (int op = 0; op < 3; ++op) {
            Node* n = pick();
            // Adding takes two of the six values, so it comes up twice as often as any other
            // change and the tree tends to refill.
            switch (rng.RandiRange(0, 5)) {
                case 0:
                case 1: {
                    auto* t = n->Make<Ticker>("T" + std::to_string(made++), &log);
                    nodes.emplace_back(t);
                    // Some nodes add a child from their own step, which joins next frame.
                    if (made % 7 == 0)
                        t->onProcess = [t, &made, &log, &nodes] {
                            // The step adds a child just while there are fewer than two, which
                            // keeps growth bounded. The node's pointer is captured by value
                            // because the local variable is gone by the time the callback runs.
                            if (t->GetChildCount() < 2)
                                nodes.emplace_back(t->Make<Ticker>("D" + std::to_string(made++), &log));
                        };
                    break;
                }
                case 2:
                    if (n != tree.GetRoot()) n->QueueFree();
                    break;
                case 3:
                    // The root has no parent, so it is passed over here and in the default case.
                    if (Node* p = n->GetParent()) p->MoveChild(n, 0);
                    break;
                case 4: {
                    Node* to = pick();
                    if (n != tree.GetRoot()) n->Reparent(to, false);
                    break;
                }
                default:
                    // Taking a node out and putting it back within one frame happens just in
                    // frames 0, 5, 10 and so on. Between the two calls the local pointer owns the
                    // node with its subtree.
                    if (Node* p = n->GetParent(); p && frame % 5 == 0) {
                        std::unique_ptr<Node> out = p->RemoveChild(n);
                        p->AddChildNode(std::move(out));
                    }
                    break;
            }
        }
        tree.Step(kFrame);  // frees run, children added in steps join
        // The order is read after the step has settled frees and additions, and before the step
        // that is measured.
        std::vector<std::string> want = expected();
        // Drops the names logged by the settling step, leaving the log for the measured one.
        log.clear();
        for (auto& w : nodes)
            if (auto* t = dynamic_cast<Ticker*>(w.Get())) t->onProcess = nullptr;  // a frame without changes
        tree.Step(kFrame);
        // A mismatch ends the test at once, since later rounds go on changing the same tree.
        ASSERT_EQ(log, want) << "frame " << frame;
        log.clear();
    }
}
