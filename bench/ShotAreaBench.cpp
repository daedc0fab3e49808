#include <benchmark/benchmark.h>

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
constexpr int kShots = 10000;
constexpr int kBodies = 2000;
constexpr int kLanes = 5;
constexpr double kLaneGap = 95.0;
constexpr double kWidth = 1100.0;
constexpr uint32_t kBodyLayer = 2;
constexpr uint32_t kShotLayer = 4;

double LaneY(int lane) {
    return 120.0 + kLaneGap * lane;
}

// Moves its node along the lane and wraps round at the edges of the field.
class LaneMover : public Node2D {
public:
    double speed = 0.0;
    void Process(double dt) override {
        position.x += speed * dt;
        if (position.x > kWidth + 50.0) position.x -= kWidth + 100.0;
        if (position.x < -50.0) position.x += kWidth + 100.0;
    }
};

Area2D* AddArea(Node* owner, Vec2 size, uint32_t layer, uint32_t mask) {
    auto* area = owner->Make<Area2D>();
    area->SetCollisionLayer(layer);
    area->SetCollisionMask(mask);
    area->Make<CollisionShape2D>()->SetRect(size);
    return area;
}

enum Variant { kAlone, kUnfindableSplash, kDisabledSplash, kDense, kPlainSplash };

// One frame of 10,000 shots flying along the game's five lanes among 2,000 slowly walking bodies
// (30 by 60). Each shot is a 20 by 20 area on the shot layer that watches the body layer with an
// entered handler. Arg 0: the shots fly between the lanes and meet nobody. Arg 1: each shot also
// carries a 160 by 190 splash area that nobody can find (as a splash is asked only when the shot
// hits). Arg 2: the splash area is disabled. Arg 3: the shots fly along the lanes through the
// bodies, so contacts start and end all the time. Arg 4, the reference for 1 and 2: in the splash's
// place each shot carries two plain 2D nodes (a node and its child, as an area and its shape), so
// what 1 and 2 cost above it is the areas' own.
void BM_ShotAreas(benchmark::State& state) {
    const auto variant = static_cast<Variant>(state.range(0));
    SceneTree tree;
    Random rng(11);
    auto* field = tree.GetRoot()->Make<Node2D>("Field");
    for (int i = 0; i < kBodies; ++i) {
        auto* body = field->Make<LaneMover>();
        std::string name = "B";
        name += std::to_string(i);
        body->SetName(name);
        body->position = {rng.RandfRange(0.0, kWidth),
                          LaneY(static_cast<int>(rng.RandiRange(0, kLanes - 1)))};
        body->speed = -rng.RandfRange(10.0, 30.0);
        AddArea(body, {30.0, 60.0}, kBodyLayer, 0);
    }
    size_t entered = 0;
    for (int i = 0; i < kShots; ++i) {
        auto* shot = field->Make<LaneMover>();
        std::string name = "S";
        name += std::to_string(i);
        shot->SetName(name);
        double y = LaneY(static_cast<int>(rng.RandiRange(0, kLanes - 1)));
        // Halfway between two lanes no body reaches.
        if (variant != kDense) y += kLaneGap / 2.0;
        shot->position = {rng.RandfRange(0.0, kWidth), y};
        shot->speed = rng.RandfRange(200.0, 400.0);
        Area2D* area = AddArea(shot, {20.0, 20.0}, kShotLayer, kBodyLayer);
        area->areaEntered.Connect(area, [&entered](Area2D*) { ++entered; });
        if (variant == kUnfindableSplash || variant == kDisabledSplash) {
            Area2D* splash = AddArea(shot, {160.0, 190.0}, kShotLayer, kBodyLayer);
            splash->SetMonitorable(false);
            if (variant == kDisabledSplash) splash->SetEnabled(false);
        }
        if (variant == kPlainSplash) shot->Make<Node2D>()->Make<Node2D>();
    }
    // A lap of the field, so every list has grown to its steady size.
    for (int i = 0; i < 240; ++i) tree.Step(kFrame);
    entered = 0;
    uint64_t allocs = bench::AllocCount();
    for (auto _ : state) tree.Step(kFrame);
    allocs = bench::AllocCount() - allocs;
    double frames = static_cast<double>(state.iterations());
    state.counters["entered_per_frame"] = static_cast<double>(entered) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
}
BENCHMARK(BM_ShotAreas)
    ->Arg(kAlone)
    ->Arg(kUnfindableSplash)
    ->Arg(kDisabledSplash)
    ->Arg(kDense)
    ->Arg(kPlainSplash)
    ->Unit(benchmark::kMillisecond);

}  // namespace
