#include <benchmark/benchmark.h>

#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace {

class CountingNode : public eng::Node {
public:
    double total = 0.0;
    void Process(double dt) override { total += dt; }
};

// One frame over 10,000 nodes that each do trivial per-frame work.
void BM_FrameOver10kNodes(benchmark::State& state) {
    eng::SceneTree tree;
    eng::Node* parent = nullptr;
    for (int i = 0; i < 10000; ++i) {
        if (i % 100 == 0) parent = tree.GetRoot()->Make<eng::Node>("Group");
        parent->Make<CountingNode>();
    }
    tree.Step(1.0 / 60.0);
    for (auto _ : state) tree.Step(1.0 / 60.0);
    state.counters["nodes_per_ms"] =
        benchmark::Counter(10100.0 * static_cast<double>(state.iterations()) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameOver10kNodes);

}  // namespace
