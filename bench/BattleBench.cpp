#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"

namespace {

using game::BattleCharacter;
using game::BattleManager;

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kCharacterLayer = 1;
constexpr uint32_t kShotLayer = 8;

// The default lawn's control, with a sun control of its own.
class BenchControl : public bench::BenchControl {
public:
    BenchControl() { sun = Make<eng::Node2D>("SunControl"); }
    eng::Node* GetSunControl() override { return sun; }
    eng::Node2D* sun = nullptr;
};

// Walks its zombie left and brings it back in from the right, as a movement component will.
class WalkStep : public eng::Node {
public:
    double speed = 20.0;
    void Process(double delta) override {
        auto* zombie = static_cast<eng::Node2D*>(GetParent());
        eng::Vec2 p = zombie->GetGlobalPosition();
        p.x -= speed * delta;
        if (p.x < 250.0) p.x += 800.0;
        zombie->SetGlobalPosition(p);
    }
};

// A stand-in shot until the projectiles exist: a node with a 20 by 20 area on the shot layer that
// flies along its lane and asks the battle each frame for the characters it overlaps, as a shot
// will. It flies through them (nothing is hurt), so the battle stays the same size.
class StandInShot : public eng::Node2D {
public:
    BattleManager* battle = nullptr;
    eng::Area2D* area = nullptr;
    double speed = 300.0;
    BattleManager::CharacterList found;
    size_t* hits = nullptr;
    void Process(double delta) override {
        position.x += speed * delta;
        if (position.x > 1100.0) position.x -= 850.0;
        battle->GetTargetCharacterFromArea(BattleCharacter::CAMP::PLANT, area, false, found);
        *hits += found.size();
    }
};

eng::Area2D* AddArea(eng::Node* owner, eng::Vec2 centre, eng::Vec2 size, uint32_t layer, uint32_t mask) {
    auto* area = owner->Make<eng::Area2D>("Area");
    area->position = centre;
    area->SetCollisionLayer(layer);
    area->SetCollisionMask(mask);
    area->Make<eng::CollisionShape2D>()->SetRect(size);
    return area;
}

// The battle field the tests build (pool, sound and battle services over the game's data, a
// registered control, a field node) with the tests' own characters from their scenes.
class Battle {
public:
    Battle() {
        previousRoot_ = eng::Paths::DataRoot();
        eng::Paths::SetDataRoot(LD_GAME_DATA);
        eng::SetLogCapture(&log_);
        tree = std::make_unique<eng::SceneTree>();
        eng::SceneTree::SetCurrent(tree.get());
        tree->AddService(std::make_unique<game::ObjectManager>());
        auto audio = eng::ResourceLoader::LoadScene("Core/AudioManager");
        tree->AddService(audio->InstantiateAs<game::AudioManager>());
        battle = tree->AddService(std::make_unique<BattleManager>());
        battle->SetBattleControl(tree->GetRoot()->AddChild(std::make_unique<BenchControl>()));
        field = tree->GetRoot()->Make<eng::Node2D>("Field");
    }
    ~Battle() {
        tree.reset();
        eng::SetLogCapture(nullptr);
        eng::ResourceLoader::ClearCache();
        eng::Paths::SetDataRoot(previousRoot_);
    }

    template <typename T>
    T* Spawn(const std::string& name, eng::Vec2 pos, eng::Vec2 grid) {
        auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/" + name);
        auto made = scene ? scene->InstantiateAs<T>() : nullptr;
        if (!made) return nullptr;
        made->position = pos;
        made->gridPos = grid;
        // The hurt box a shot finds.
        AddArea(made.get(), {0.0, -40.0}, {30.0, 80.0}, kCharacterLayer, 0);
        return field->AddChild(std::move(made));
    }

    std::unique_ptr<eng::SceneTree> tree;
    BattleManager* battle = nullptr;
    eng::Node2D* field = nullptr;

private:
    std::string log_;
    std::filesystem::path previousRoot_;
};

// Headless battle frames: args are zombies, plants, shots. The figure is game time over wall time.
void BM_HeadlessBattle(benchmark::State& state) {
    const int zombies = static_cast<int>(state.range(0));
    const int plants = static_cast<int>(state.range(1));
    const int shots = static_cast<int>(state.range(2));
    Battle b;
    eng::Random rng(7);
    for (int i = 0; i < plants; ++i) {
        int column = i % 9, row = (i / 9) % 5;
        b.Spawn<game::BattlePlant>("TestPlant", {256.0 + 80.0 * column + 40.0, b.battle->GetLineHeight(row)},
                                   {static_cast<double>(column), static_cast<double>(row)});
    }
    for (int i = 0; i < zombies; ++i) {
        int row = static_cast<int>(rng.RandiRange(0, 4));
        auto* z = b.Spawn<game::BattleZombie>("TestZombie",
                                              {rng.RandfRange(300.0, 1050.0), b.battle->GetLineHeight(row)},
                                              {-1.0, static_cast<double>(row)});
        if (z) z->Make<WalkStep>()->speed = rng.RandfRange(10.0, 30.0);
    }
    size_t hits = 0;
    for (int i = 0; i < shots; ++i) {
        auto shot = std::make_unique<StandInShot>();
        int row = static_cast<int>(rng.RandiRange(0, 4));
        shot->position = {rng.RandfRange(300.0, 1100.0), b.battle->GetLineHeight(row) - 40.0};
        shot->battle = b.battle;
        shot->hits = &hits;
        shot->area = AddArea(shot.get(), {}, {20.0, 20.0}, kShotLayer, kCharacterLayer);
        // The shot finds, it is not found.
        shot->area->SetMonitorable(false);
        b.field->AddChild(std::move(shot));
    }
    if (b.field->GetChildCount() != static_cast<size_t>(zombies + plants + shots)) {
        state.SkipWithError("the battle could not be built");
        return;
    }
    for (int i = 0; i < 120; ++i) b.tree->Step(kFrame);
    hits = 0;
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) b.tree->Step(kFrame);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    double frames = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = frames * kFrame / wall;
    state.counters["hits_per_frame"] = static_cast<double>(hits) / frames;
}
BENCHMARK(BM_HeadlessBattle)->Args({40, 10, 30})->Args({300, 45, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
