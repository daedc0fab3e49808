#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocCount.h"
#include "bench/BenchControl.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"
#include "game/Script/Component/GroundMoveComponent.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kScene = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";

// Frames of plain zombies from the game's own scene walking their lanes: chart, skeleton posing,
// root motion and the mouth's contact check every frame, no drawing. Args: how many, and the
// length of the strip they walk from x 300 (1100 is the lawn and its right margin; a longer strip
// is the same crowd queued up, with fewer bodies in each mouth). A zombie that walks past the
// strip's left end is put back at its right end, so the field stays full.
void BM_WalkingZombies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const double strip = static_cast<double>(state.range(1));
    auto previousRoot = eng::Paths::DataRoot();
    eng::Paths::SetDataRoot(LD_GAME_DATA);
    std::string log;
    eng::SetLogCapture(&log);
    {
        auto tree = std::make_unique<eng::SceneTree>();
        eng::SceneTree::SetCurrent(tree.get());
        tree->AddService(std::make_unique<game::ObjectManager>());
        auto audio = eng::ResourceLoader::LoadScene("Core/AudioManager");
        tree->AddService(audio->InstantiateAs<game::AudioManager>());
        auto* battle = tree->AddService(std::make_unique<game::BattleManager>());
        battle->SetBattleControl(tree->GetRoot()->AddChild(std::make_unique<bench::BenchControl>()));
        auto* field = tree->GetRoot()->Make<eng::Node2D>("Field");
        auto scene = eng::ResourceLoader::LoadScene(kScene);
        eng::Random rng(11);
        std::vector<eng::Weak<game::ZombieNormal>> zombies;
        for (int i = 0; i < count && scene; ++i) {
            auto z = scene->InstantiateAs<game::ZombieNormal>();
            if (!z) break;
            int row = static_cast<int>(rng.RandiRange(0, 4));
            z->position = {rng.RandfRange(300.0, 300.0 + strip), battle->GetLineHeight(row)};
            z->gridPos = {-1.0, static_cast<double>(row)};
            zombies.emplace_back(field->AddChild(std::move(z)));
        }
        if (static_cast<int>(zombies.size()) != count) {
            state.SkipWithError(("the zombies could not be built: " + log).c_str());
        } else {
            auto wrap = [&zombies, strip] {
                for (auto& weak : zombies)
                    if (game::ZombieNormal* z = weak.Get(); z && z->position.x < 260.0)
                        z->position.x += strip;
            };
            for (int i = 0; i < 60; ++i) {
                tree->Step(kFrame);
                wrap();
            }
            uint64_t allocs = bench::AllocCount();
            auto begin = std::chrono::steady_clock::now();
            for (auto _ : state) {
                tree->Step(kFrame);
                wrap();
            }
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            double frames = static_cast<double>(state.iterations());
            state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocCount() - allocs) / frames;
            state.counters["ms_per_frame"] = wall * 1000.0 / frames;
            state.counters["x_real_time"] = frames * kFrame / wall;
            int walking = 0;
            for (auto& weak : zombies)
                walking += weak->GetGroundMove() && weak->GetGroundMove()->alive ? 1 : 0;
            state.counters["walking"] = walking;
        }
        tree.reset();
    }
    eng::SetLogCapture(nullptr);
    eng::ResourceLoader::ClearCache();
    eng::Paths::SetDataRoot(previousRoot);
}
BENCHMARK(BM_WalkingZombies)
    ->Args({200, 1100})
    ->Args({2000, 1100})
    ->Args({2000, 3700})
    ->Unit(benchmark::kMillisecond);

}  // namespace
