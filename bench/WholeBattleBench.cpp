/*
 * Plays one complete battle per iteration, as fast as the steps will run, and compares simulated
 * time with wall time. Each round rebuilds its world with the benchmark timer paused: an emptied
 * user directory, a cleared resource cache, a new tree with its services and a fixed random seed.
 * The scene change and the frame loop are then timed until the award appears, the battle ends
 * without it or the frame limit is reached. Data root, log capture and cache are process-wide, so
 * they are put back at the end.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattleAward/BattleAward.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"
#include "game/Scene/MainBattle/BattleControl.h"
#include "game/Script/Character/BattleCharacter.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

// Finds the award by type among the level control's direct children. Null means not yet: either
// there is no level control or no award has been added to it.
game::BattleAward* Award(game::BattleControl* control) {
    game::LevelControl* lc = control->levelControl.Get();
    if (!lc) return nullptr;
    for (auto& child : lc->Children())
        if (auto* award = dynamic_cast<game::BattleAward*>(child.get())) return award;
    return nullptr;
}

// A whole battle of "Adventure1" from the battle screen's start to the award, headless (no
// drawing, no sound device): a bench copy of the level places pea shooters in the first three
// columns of every lane by spawn packets, for a profile that has been through the tutorial.
// Reports simulated seconds per wall second.
void BM_WholeBattleAdventure1(benchmark::State& state) {
    auto previousRoot = eng::Paths::DataRoot();
    // The process id keeps two runs at the same time from emptying each other's directory.
    const fs::path userDir = fs::temp_directory_path() / ("ld-bench-battle-" + std::to_string(::getpid()));
    double simulated = 0.0, wall = 0.0;
    std::string log;
    eng::SetLogCapture(&log);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(userDir);
        fs::create_directories(userDir);
        eng::Paths::SetUserDataDir(userDir);
        eng::Paths::SetDataRoot(LD_GAME_DATA);
        eng::ResourceLoader::ClearCache();
        auto tree = std::make_unique<eng::SceneTree>();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        // Seeded after the services exist, so numbers drawn while they were created can't shift
        // the battle's own sequence.
        tree->GetRandom().Seed(7);
        auto* save = game::GameSaveManager::Find(tree.get());
        save->AddUser("Bench");
        save->ChangeUser("Bench");
        save->GetSaveTutorial()->Set("TutorialPlant", eng::Value(true));
        auto adventure = eng::ResourceLoader::Load<game::BattleConfig>("Resource/Battle/Data/Adventure1");
        if (!adventure) {
            state.SkipWithError(("Adventure1 does not load: " + log).c_str());
            break;
        }
        // The bench's copy: the cache is emptied each round, so this record is loaded afresh.
        auto copy = adventure;
        auto pea = eng::ResourceLoader::Load<game::PacketConfig>("Resource/Packet/Data/PeaShooterSingle");
        // Edits the record in place, since the copy is a second pointer to the loaded object. The
        // fifteen spawns that follow share one packet.
        copy->level->spawnPacket.clear();
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column) {
                auto spawn = std::make_shared<game::SpawnPacketConfig>();
                spawn->packet = pea;
                spawn->pos = {static_cast<double>(column), static_cast<double>(row)};
                copy->level->spawnPacket.push_back(spawn);
            }
        auto* battle = game::BattleManager::Find(tree.get());
        battle->currentBattleConfig = copy;
        battle->battleDifficult = 1;
        state.ResumeTiming();

        auto begin = std::chrono::steady_clock::now();
        tree->ChangeSceneToFile("Scene/MainBattle/MainBattle");
        tree->Step(kFrame);
        auto* control = tree->GetCurrentScene()
                            ? tree->GetCurrentScene()->GetNodeAs<game::BattleControl>("BattleControl")
                            : nullptr;
        // Starts at one for the step already taken above. The limit of 108,000 frames is 1,800
        // simulated seconds, which stops a battle that never finishes.
        long frames = 1;
        bool won = false;
        for (; control && frames < 60L * 1800; ++frames) {
            // The award is looked for before the end flag, so a battle that sets both in the same
            // step counts as won.
            if (Award(control)) {
                won = true;
                break;
            }
            if (battle->battleEnd) break;
            tree->Step(kFrame);
        }
        auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (!won) {
            state.SkipWithError(("the battle did not end in the award: " + log).c_str());
            break;
        }
        simulated += frames * kFrame;
        wall += std::chrono::duration<double>(end - begin).count();
        // The tree is destroyed while still current, so nodes being torn down can reach it, and
        // before timing resumes, so teardown isn't measured.
        tree.reset();
        eng::SceneTree::SetCurrent(nullptr);
        state.ResumeTiming();
    }
    eng::SetLogCapture(nullptr);
    if (wall > 0) {
        state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
        // For example, 7,200 frames are 120 simulated seconds; played in 2 seconds of wall time
        // they give 60.
        state.counters["x_real_time"] = simulated / wall;
    }
    fs::remove_all(userDir);
    eng::Paths::SetDataRoot(previousRoot);
    eng::ResourceLoader::ClearCache();
}
BENCHMARK(BM_WholeBattleAdventure1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
