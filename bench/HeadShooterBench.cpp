/*
 * Times whole game frames of a lawn battle built from the game's own scenes, and reports
 * allocations, wall time and visible shots. The data root is set first because the scenes are
 * loaded through it; then come the services, the plants and the zombies, whose lane heights are
 * taken from the battle service. After a warm-up, each iteration makes one tree step and then puts
 * strayed zombies back. The data root, log capture and resource cache outlive the benchmark's own
 * objects, so they are restored or cleared at the end.
 */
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
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"
#include "game/Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kZombie = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";
// At this size a double still resolves steps of about 0.0001, so hits are subtracted as usual
// without using the hit points up.
constexpr double kEndless = 1e12;

std::string PlantScene(const char* name) {
    return std::string("Prefab/Character/Plant/") + name + "/" + name;
}

// Frames of a full lawn of 45 head shooters from their own scenes (a third GatlingPea, the rest
// PeaShooterSingle and SnowPea at their scenes' pace) against 300 plain zombies walking the right
// part of the lawn, with the shots of both in flight; no drawing. Neither side can die (hit points
// without end), and a zombie that walks into the plants is put back at the right edge, so the
// battle stays the same size.
void BM_HeadShooterLawn(benchmark::State& state) {
    const int zombieCount = static_cast<int>(state.range(0));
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
        const char* kinds[] = {"GatlingPea", "PeaShooterSingle", "SnowPea"};
        int plants = 0;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 9; ++column) {
                // Since 9 is a multiple of 3, the kind depends on the column alone: row 2, column
                // 4 gives 22 % 3 = 1, a PeaShooterSingle. Each kind fills three columns, 15
                // plants.
                auto scene = eng::ResourceLoader::LoadScene(PlantScene(kinds[(row * 9 + column) % 3]));
                auto plant = scene ? scene->InstantiateAs<game::HeadShooter>() : nullptr;
                // A plant that fails to load is skipped here; the count below then misses 45 and
                // reports it.
                if (!plant) continue;
                // Columns are 80 apart and 40 is half of that: column 0 stands at x 296 and column
                // 8 at 936, left of where the zombies are kept.
                plant->position = {256.0 + 80.0 * column + 40.0, battle->GetLineHeight(row)};
                plant->gridPos = {static_cast<double>(column), static_cast<double>(row)};
                // The move leaves plant empty and hands the node to the field, so later access
                // goes through the returned pointer.
                auto* placed = field->AddChild(std::move(plant));
                placed->instance->hp = kEndless;
                ++plants;
            }
        auto zombieScene = eng::ResourceLoader::LoadScene(kZombie);
        // The fixed seed gives the same lanes and starting places on each run.
        eng::Random rng(5);
        std::vector<eng::Weak<game::ZombieNormal>> zombies;
        for (int i = 0; i < zombieCount && zombieScene; ++i) {
            auto z = zombieScene->InstantiateAs<game::ZombieNormal>();
            if (!z) break;
            int row = static_cast<int>(rng.RandiRange(0, 4));
            z->position = {rng.RandfRange(1000.0, 1050.0), battle->GetLineHeight(row)};
            z->gridPos = {-1.0, static_cast<double>(row)};
            auto* placed = field->AddChild(std::move(z));
            placed->instance->hp = kEndless;
            zombies.emplace_back(placed);
        }
        if (plants != 45 || static_cast<int>(zombies.size()) != zombieCount) {
            state.SkipWithError(("the lawn could not be built: " + log).c_str());
        } else {
            // Called between steps, not during the tree's walk. A zombie at x 989 goes to 1050; a
            // handle whose zombie is gone gives null and is passed over.
            auto wrap = [&zombies] {
                for (auto& weak : zombies)
                    if (game::ZombieNormal* z = weak.Get(); z && z->position.x < 990.0)
                        z->position.x = 1050.0;
            };
            // Long enough for the shots of every lane to reach the zombies.
            for (int i = 0; i < 180; ++i) {
                tree->Step(kFrame);
                wrap();
            }
            // Taken after the warm-up, so building the lawn and the first frames are not counted.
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
            // A single count after the last frame, not an average; hidden projectiles are left
            // out.
            int flying = 0;
            for (auto& child : field->Children())
                if (auto* shot = dynamic_cast<game::BattleProjectile*>(child.get());
                    shot && shot->IsVisible())
                    ++flying;
            state.counters["shots_in_flight"] = flying;
        }
        // The nodes go while the data root, log capture and scene cache are still in place.
        tree.reset();
    }
    // Capture ends before log, which it points to, goes out of scope.
    eng::SetLogCapture(nullptr);
    eng::ResourceLoader::ClearCache();
    eng::Paths::SetDataRoot(previousRoot);
}
BENCHMARK(BM_HeadShooterLawn)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
