#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace {

constexpr int kNodes = 10000;
constexpr double kFrame = 1.0 / 60.0;

// Trivial per-frame work: each node advances its own clock and counts its calls.
class WorkNode : public eng::Node {
public:
    double clock = 0.0;
    int64_t* calls = nullptr;
    void Process(double dt) override {
        clock += dt;
        ++*calls;
    }
};

// 100 groups of 100 working nodes under the root (10,000 working nodes, 101 plain ones).
void BuildTree(eng::SceneTree& tree, int64_t* calls) {
    eng::Node* parent = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        if (i % 100 == 0) parent = tree.GetRoot()->Make<eng::Node>("Group" + std::to_string(i / 100));
        parent->Make<WorkNode>()->calls = calls;
    }
    tree.Step(kFrame);  // settle: the process list is built once
}

// Frames are timed here too, so the figure reads directly as nodes per millisecond.
class FrameClock {
public:
    void Start() { begin_ = std::chrono::steady_clock::now(); }
    void Stop() { total_ += std::chrono::steady_clock::now() - begin_; }
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(total_).count(); }

private:
    std::chrono::steady_clock::time_point begin_;
    std::chrono::steady_clock::duration total_{};
};

void Report(benchmark::State& state, int64_t calls, const FrameClock& clock) {
    if (calls != static_cast<int64_t>(state.iterations()) * kNodes)
        state.SkipWithError("not every node processed");
    state.counters["nodes_per_ms"] = static_cast<double>(calls) / clock.Milliseconds();
}

// Steps the tree a frame per iteration, counting the nodes' steps from here on.
void TimeFrames(benchmark::State& state, eng::SceneTree& tree, int64_t& calls) {
    calls = 0;
    FrameClock clock;
    for (auto _ : state) {
        clock.Start();
        tree.Step(kFrame);
        clock.Stop();
    }
    Report(state, calls, clock);
}

// A steady frame: input, one physics tick, processing, timers, tweens, deferred calls, frees.
void BM_FrameOver10kNodes(benchmark::State& state) {
    eng::SceneTree tree;
    int64_t calls = 0;
    BuildTree(tree, &calls);
    TimeFrames(state, tree, calls);
}
BENCHMARK(BM_FrameOver10kNodes)->Unit(benchmark::kMicrosecond);

// The same frame when the tree changes every frame (one node added and one freed), as when a shot is
// fired and another hits: the changed tree has to be walked again.
void BM_FrameOver10kNodesWithChurn(benchmark::State& state) {
    eng::SceneTree tree;
    int64_t calls = 0;
    BuildTree(tree, &calls);
    eng::Node* host = tree.GetRoot()->Make<eng::Node>("Shots");
    tree.Step(kFrame);
    calls = 0;
    FrameClock clock;
    for (auto _ : state) {
        clock.Start();
        if (eng::Node* old = host->GetChild(0)) old->QueueFree();
        host->Make<eng::Node>("Shot");
        tree.Step(kFrame);
        clock.Stop();
    }
    Report(state, calls, clock);
}
BENCHMARK(BM_FrameOver10kNodesWithChurn)->Unit(benchmark::kMicrosecond);

// The same frame when nodes move during the walk, as pooled shots do: every frame 20 working nodes
// retire to an idle group from their own step and 20 idle ones are taken back into the groups by a
// node stepping first, each switched off or on by a call at the end of the frame.
class Retiring : public WorkNode {
public:
    eng::Node* sleep = nullptr;
    std::vector<Retiring*>* idle = nullptr;
    bool retire = false;
    void Process(double dt) override {
        WorkNode::Process(dt);
        if (!retire) return;
        retire = false;
        Reparent(sleep, false);
        idle->push_back(this);
        CallDeferred([this] { SetProcessMode(eng::ProcessMode::Disabled); });
    }
};

class Dispatcher : public eng::Node {
public:
    using Node::Node;
    std::vector<eng::Node*> groups;
    std::vector<Retiring*> idle;
    std::vector<Retiring*> working;  // a ring: the oldest retire first
    size_t next = 0;
    void Process(double) override {
        for (int k = 0; k < 20 && !idle.empty(); ++k) {
            Retiring* r = idle.back();
            idle.pop_back();
            r->Reparent(groups[next % groups.size()], false);
            r->CallDeferred([r] { r->SetProcessMode(eng::ProcessMode::Inherit); });
            working[next % working.size()]->retire = true;
            working[next % working.size()] = r;
            ++next;
        }
    }
};

void BM_FrameOver10kNodesWithMoves(benchmark::State& state) {
    eng::SceneTree tree;
    int64_t calls = 0;
    auto* dispatcher = tree.GetRoot()->Make<Dispatcher>("Dispatcher");
    eng::Node* sleep = tree.GetRoot()->Make<eng::Node>("Sleep");
    eng::Node* parent = nullptr;
    for (int i = 0; i < kNodes + 1000; ++i) {
        if (i < kNodes && i % 100 == 0) {
            parent = tree.GetRoot()->Make<eng::Node>("Group" + std::to_string(i / 100));
            dispatcher->groups.push_back(parent);
        }
        auto* r = (i < kNodes ? parent : sleep)->Make<Retiring>();
        r->calls = &calls;
        r->sleep = sleep;
        r->idle = &dispatcher->idle;
        if (i < kNodes) {
            dispatcher->working.push_back(r);
        } else {
            r->SetProcessMode(eng::ProcessMode::Disabled);
            dispatcher->idle.push_back(r);
        }
    }
    for (int i = 0; i < 60; ++i) tree.Step(kFrame);  // settle: moves under way, storage grown
    TimeFrames(state, tree, calls);
}
BENCHMARK(BM_FrameOver10kNodesWithMoves)->Unit(benchmark::kMicrosecond);

// The reference: the same work on 10,000 heap objects with a virtual step, walked from a plain
// vector (no tree, no checks), in the same run.
class PlainWork {
public:
    virtual ~PlainWork() = default;
    virtual void Step(double dt) = 0;
};
class PlainWorkNode : public PlainWork {
public:
    double clock = 0.0;
    int64_t* calls = nullptr;
    void Step(double dt) override {
        clock += dt;
        ++*calls;
    }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    int64_t calls = 0;
    std::vector<std::unique_ptr<PlainWork>> objects;
    for (int i = 0; i < kNodes; ++i) {
        auto o = std::make_unique<PlainWorkNode>();
        o->calls = &calls;
        objects.push_back(std::move(o));
    }
    FrameClock clock;
    for (auto _ : state) {
        clock.Start();
        for (auto& o : objects) o->Step(kFrame);
        clock.Stop();
    }
    Report(state, calls, clock);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
