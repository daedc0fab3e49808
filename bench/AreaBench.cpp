#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/AllocCount.h"
#include "engine/core/Random.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/scene/SceneTree.h"

namespace {

using namespace eng;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 1200;

// The field of one run: 2,000 boxes walking along lanes and wrapping round, as zombies and shots
// do, and state.range(2) boxes that ask for their overlaps every frame. The field has
// state.range(0) lanes 95 px apart and state.range(1) px wide: the game's own field is five lanes of
// about 1,100 px, far fuller than any battle; the larger, sparse field shows the cost at a density
// nearer to play.
struct Field {
    struct Box {
        Vec2 position;
        Vec2 size;
        double speed = 0.0;
    };
    std::vector<Box> movers;
    std::vector<Box> askers;
    double width = 0.0;

    explicit Field(const benchmark::State& state) {
        const int lanes = static_cast<int>(state.range(0));
        width = static_cast<double>(state.range(1));
        Random rng(3);
        for (int i = 0; i < 2000; ++i) {
            Box b;
            b.position = {rng.RandfRange(-100, width),
                          80 + 95 * static_cast<double>(rng.RandiRange(0, lanes - 1)) + 40};
            b.speed = rng.RandfRange(-300, 300);
            b.size = {rng.RandfRange(10, 60), rng.RandfRange(20, 90)};
            movers.push_back(b);
        }
        for (int i = 0; i < state.range(2); ++i) {
            Box b;
            b.position = {rng.RandfRange(0, width - 100),
                          80 + 95 * static_cast<double>(rng.RandiRange(0, lanes - 1)) + 40};
            // Most askers check a small reach (mouths, shots); every tenth a whole lane (shooters).
            b.size = i % 10 == 0 ? Vec2{1000, 40} : Vec2{40, 60};
            askers.push_back(b);
        }
    }
    double Wrap() const { return width + 200.0; }
};

void Walk(double& x, double speed, double wrap) {
    x += speed * kFrame;
    if (x < -100) x += wrap;
    if (x > wrap - 100) x -= wrap;
}

class Mover : public Node2D {
public:
    double speed = 0.0;
    double wrap = 1300.0;
    void Process(double) override { Walk(position.x, speed, wrap); }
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

void ReportFrame(benchmark::State& state, size_t overlaps, uint64_t allocs) {
    double frames = static_cast<double>(state.iterations());
    state.counters["overlaps_per_frame"] = static_cast<double>(overlaps) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
}

// One frame of the scene tree with the areas: every mover walks, every area is refreshed, every
// asker queries. The reference is BM_AreaFrameBox2D on the same boxes.
void BM_AreaFrame(benchmark::State& state) {
    Field f(state);
    SceneTree tree;
    auto* field = tree.GetRoot()->Make<Node2D>("Field");
    for (size_t i = 0; i < f.movers.size(); ++i) {
        auto* m = field->Make<Mover>();
        std::string name = "M";
        name += std::to_string(i);
        m->SetName(name);  // unique names keep the set-up cheap
        m->position = f.movers[i].position;
        m->speed = f.movers[i].speed;
        m->wrap = f.Wrap();
        AddArea(m, f.movers[i].size);
    }
    std::vector<Asker*> askers;
    for (size_t i = 0; i < f.askers.size(); ++i) {
        auto* a = field->Make<Asker>();
        std::string name = "Q";
        name += std::to_string(i);
        a->SetName(name);
        a->position = f.askers[i].position;
        a->area = AddArea(a, f.askers[i].size);
        // A check area finds, it is not found (as the reference's queries are no proxies).
        a->area->SetMonitorable(false);
        askers.push_back(a);
    }
    // About one lap of the field, so every list has grown to its steady size.
    for (int i = 0; i < kWarmFrames; ++i) tree.Step(kFrame);
    for (auto* a : askers) a->total = 0;
    uint64_t allocs = bench::AllocCount();
    for (auto _ : state) tree.Step(kFrame);
    allocs = bench::AllocCount() - allocs;
    size_t total = 0;
    for (auto* a : askers) total += a->total;
    ReportFrame(state, total, allocs);
}
BENCHMARK(BM_AreaFrame)
    ->Args({5, 1100, 500})
    ->Args({20, 3000, 500})
    ->Args({20, 3000, 0})
    ->Unit(benchmark::kMicrosecond);

// The reference: Box2D's dynamic AABB tree over the same boxes, moved and queried the same way
// (each mover steps and moves its proxy; each asker queries its box, keeps the boxes that really
// overlap and sorts them, as areas report in a fixed order). Plain arrays instead of nodes, so this
// is the broadphase alone.
void BM_AreaFrameBox2D(benchmark::State& state) {
    Field f(state);
    b2DynamicTree tree;
    struct Body {
        double x, y, hx, hy, speed;
        int32 proxy;
    };
    auto box = [](double x, double y, double hx, double hy) {
        b2AABB b;
        b.lowerBound.Set(static_cast<float>(x - hx), static_cast<float>(y - hy));
        b.upperBound.Set(static_cast<float>(x + hx), static_cast<float>(y + hy));
        return b;
    };
    std::vector<Body> bodies;
    for (size_t i = 0; i < f.movers.size(); ++i) {
        const Field::Box& m = f.movers[i];
        Body b{m.position.x, m.position.y, m.size.x / 2, m.size.y / 2, m.speed, 0};
        b.proxy = tree.CreateProxy(box(b.x, b.y, b.hx, b.hy), reinterpret_cast<void*>(i));
        bodies.push_back(b);
    }
    struct Query {
        const b2DynamicTree* tree;
        const std::vector<Body>* bodies;
        b2AABB box;
        std::vector<size_t> found;
        bool QueryCallback(int32 proxy) {
            auto i = reinterpret_cast<size_t>(tree->GetUserData(proxy));
            const Body& b = (*bodies)[i];
            if (b.x - b.hx < box.upperBound.x && box.lowerBound.x < b.x + b.hx &&
                b.y - b.hy < box.upperBound.y && box.lowerBound.y < b.y + b.hy)
                found.push_back(i);
            return true;
        }
    };
    Query q{&tree, &bodies, {}, {}};
    auto frame = [&](size_t& total) {
        for (Body& b : bodies) {
            double before = b.x;
            Walk(b.x, b.speed, f.Wrap());
            tree.MoveProxy(b.proxy, box(b.x, b.y, b.hx, b.hy),
                           b2Vec2(static_cast<float>(b.x - before), 0.0f));
        }
        for (const Field::Box& a : f.askers) {
            q.box = box(a.position.x, a.position.y, a.size.x / 2, a.size.y / 2);
            q.found.clear();
            tree.Query(&q, q.box);
            std::sort(q.found.begin(), q.found.end());
            total += q.found.size();
        }
        benchmark::DoNotOptimize(q.found.data());
    };
    size_t total = 0;
    for (int i = 0; i < kWarmFrames; ++i) frame(total);
    total = 0;
    uint64_t allocs = bench::AllocCount();
    for (auto _ : state) frame(total);
    allocs = bench::AllocCount() - allocs;
    ReportFrame(state, total, allocs);
}
BENCHMARK(BM_AreaFrameBox2D)
    ->Args({5, 1100, 500})
    ->Args({20, 3000, 500})
    ->Args({20, 3000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
