#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Resource/Character/PlantConfig.h"
#include "game/Resource/Character/ZombieConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"

namespace {

using game::BattleManager;

constexpr int kPlants = 45;  // a full 9 by 5 lawn
constexpr int kZombies = 300;
constexpr double kFrame = 1.0 / 60.0;

eng::Area2D* AddArea(eng::Node* owner, eng::Vec2 centre, eng::Vec2 size) {
    auto* area = owner->Make<eng::Area2D>("Area");
    area->position = centre;
    area->Make<eng::CollisionShape2D>()->SetRect(size);
    return area;
}

template <typename T>
void Dress(T* character, std::shared_ptr<game::CharacterConfig> config) {
    auto* group = character->template Make<eng::CanvasGroup>("SpriteGroup");
    character->spriteGroup = group;
    character->config = std::move(config);
}

// A shooter: asks for the targets of its lane every frame, as a fire component does, through its
// lane-long check area or through the lane list of the whole field.
class BenchShooter : public game::BattlePlant {
public:
    enum class Ask { GROUPS, AREA, NOTHING };
    Ask ask = Ask::AREA;
    eng::Area2D* checkArea = nullptr;
    BattleManager* battle = nullptr;
    BattleManager::CharacterList found;
    size_t total = 0;

    void Process(double delta) override {
        BattlePlant::Process(delta);
        if (ask == Ask::AREA)
            battle->GetTargetCharacterFromArea(camp, checkArea, false, found);
        else if (ask == Ask::GROUPS)
            battle->GetRowCharacter(gridPos.y, false, found);
        total += found.size();
    }
};

using bench::BenchControl;

// Walks left along its lane and comes back in from the right.
class BenchWalker : public game::BattleZombie {
public:
    double speed = 20.0;
    void Process(double delta) override {
        position.x -= speed * delta;
        if (position.x < 200.0) position.x += 900.0;
        BattleZombie::Process(delta);
    }
};

void BM_LaneQueriesFrame(benchmark::State& state) {
    const auto ask = static_cast<BenchShooter::Ask>(state.range(0));
    std::string sink;
    eng::SetLogCapture(&sink);
    eng::SceneTree tree;
    eng::SceneTree::SetCurrent(&tree);
    auto* battle = tree.AddService(std::make_unique<BattleManager>());
    battle->SetBattleControl(tree.GetRoot()->AddChild(std::make_unique<BenchControl>()));
    auto* field = tree.GetRoot()->Make<eng::Node2D>("Field");
    auto plantConfig = std::make_shared<game::PlantConfig>();
    auto zombieConfig = std::make_shared<game::ZombieConfig>();
    eng::Random rng(5);

    std::vector<BenchShooter*> shooters;
    for (int i = 0; i < kPlants; ++i) {
        auto plant = std::make_unique<BenchShooter>();
        plant->SetName("Plant" + std::to_string(i));
        int column = i % 9;
        int row = i / 9;
        plant->position = {256.0 + 80.0 * column + 40.0, battle->GetLineHeight(row)};
        plant->gridPos = {static_cast<double>(column), static_cast<double>(row)};
        plant->camp = game::BattleCharacter::CAMP::PLANT;
        plant->ask = ask;
        plant->battle = battle;
        Dress(plant.get(), plantConfig);
        // From the plant to the right edge of the view, one lane high.
        double reach = 1050.0 - plant->position.x;
        plant->checkArea = AddArea(plant.get(), {reach / 2.0, 0.0}, {reach, 40.0});
        shooters.push_back(field->AddChild(std::move(plant)));
    }
    for (int i = 0; i < kZombies; ++i) {
        auto zombie = std::make_unique<BenchWalker>();
        zombie->SetName("Zombie" + std::to_string(i));
        int row = static_cast<int>(rng.RandiRange(0, 4));
        zombie->position = {rng.RandfRange(300.0, 1100.0), battle->GetLineHeight(row)};
        zombie->gridPos = {-1.0, static_cast<double>(row)};
        zombie->camp = game::BattleCharacter::CAMP::ZOMBIE;
        Dress(zombie.get(), zombieConfig);
        AddArea(zombie.get(), {0.0, -40.0}, {30.0, 80.0});
        field->AddChild(std::move(zombie));
    }
    for (int i = 0; i < 30; ++i) tree.Step(kFrame);

    for (auto _ : state) tree.Step(kFrame);

    size_t total = 0;
    for (auto* s : shooters) total += s->total;
    benchmark::DoNotOptimize(total);
    state.counters["targetsPerQuery"] = static_cast<double>(total) / static_cast<double>(kPlants) /
                                        static_cast<double>(state.iterations() + 30);
    eng::SceneTree::SetCurrent(nullptr);
    eng::SetLogCapture(nullptr);
}

// One frame of 45 plants and 300 walking zombies. Arg 1: each plant asks its lane-long check area
// for targets; arg 0: each plant asks for its lane through the groups; arg 2: nobody asks, the cost
// of the frame without queries.
BENCHMARK(BM_LaneQueriesFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
