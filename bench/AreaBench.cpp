#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/scene/SceneTree.h"

namespace {

using namespace eng;

// Walks along its lane and wraps round, as zombies and shots do on a 1050-wide field.
class Mover : public Node2D {
public:
    double speed = 0.0;
    double wrap = 1300.0;
    void Process(double dt) override {
        position.x += speed * dt;
        if (position.x < -100) position.x += wrap;
        if (position.x > wrap - 100) position.x -= wrap;
    }
};

// Asks its area for overlaps every frame, as fire and eat components do.
class Asker : public Node2D {
public:
    Area2D* area = nullptr;
    std::vector<Area2D*> found;
    size_t total = 0;
    void Process(double) override {
        area->GetOverlappingAreas(found);
        total += found.size();
    }
};

Area2D* AddArea(Node2D* body, Vec2 size) {
    auto* area = body->Make<Area2D>();
    area->Make<CollisionShape2D>()->SetRect(size);
    return area;
}

// One frame with 2,000 moving areas and 500 areas that query every frame. The field has
// state.range(0) lanes 95 px apart and state.range(1) px wide: the game's own field is five lanes
// of about 1,100 px, far fuller than any battle; the larger field shows the cost at a density
// nearer to play.
void BM_AreaFrame(benchmark::State& state) {
    const int lanes = static_cast<int>(state.range(0));
    const double width = static_cast<double>(state.range(1));
    SceneTree tree;
    Random rng(3);
    auto* field = tree.GetRoot()->Make<Node2D>("Field");
    for (int i = 0; i < 2000; ++i) {
        auto* m = field->Make<Mover>();
        std::string name = "M";
        name += std::to_string(i);
        m->SetName(name);  // unique names keep the set-up cheap
        m->position = {rng.RandfRange(-100, width),
                       80 + 95 * static_cast<double>(rng.RandiRange(0, lanes - 1)) + 40};
        m->speed = rng.RandfRange(-300, 300);
        m->wrap = width + 200;
        AddArea(m, {rng.RandfRange(10, 60), rng.RandfRange(20, 90)});
    }
    std::vector<Asker*> askers;
    for (int i = 0; i < state.range(2); ++i) {
        auto* a = field->Make<Asker>();
        std::string name = "Q";
        name += std::to_string(i);
        a->SetName(name);
        a->position = {rng.RandfRange(0, width - 100),
                       80 + 95 * static_cast<double>(rng.RandiRange(0, lanes - 1)) + 40};
        // Most askers check a small reach (mouths, shots); every tenth a whole lane (shooters).
        a->area = AddArea(a, i % 10 == 0 ? Vec2{1000, 40} : Vec2{40, 60});
        askers.push_back(a);
    }
    tree.Step(1.0 / 60);
    for (auto _ : state) tree.Step(1.0 / 60);
    size_t total = 0;
    for (auto* a : askers) total += a->total;
    state.counters["overlaps_per_frame"] =
        static_cast<double>(total) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_AreaFrame)
    ->Args({5, 1100, 500})
    ->Args({20, 3000, 500})
    ->Args({20, 3000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
