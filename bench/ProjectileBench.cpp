/*
 * Times frames of a crowded battle in which thousands of projectiles fly from 1,000 plants to
 * 1,000 zombies. One benchmark builds bare characters in code and lets a feeder node keep the
 * number of shots constant; the other loads characters from test scenes and lets their fire
 * components shoot. Both take shots from the object manager's pool and append a counting event to
 * the shared projectile record, which is how strikes are measured. Both also follow one order:
 * services, pool, record changes, characters, warm-up, and only then the counter snapshots and the
 * timed steps.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocCount.h"
#include "bench/BenchControl.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "engine/statechart/StateChart.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/CollisionLayer.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Resource/Character/PlantConfig.h"
#include "game/Resource/Character/ZombieConfig.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"
#include "game/Script/Component/DpsEatComponent.h"
#include "game/Script/Component/FireConponent.h"
#include "game/Script/Component/GroundMoveComponent.h"

namespace {

using game::BattleProjectile;
using CAMP = game::BattleCharacter::CAMP;

constexpr int kPlants = 1000;
constexpr int kZombies = 1000;
constexpr int kShots = 10000;
// This is 2,000 more than Feeder keeps in flight, so the pool is larger than the number of shots
// in use.
constexpr int kPool = 12000;
constexpr int kSplashPool = 300;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kShotSpeed = 300.0;
constexpr const char* kProjectileScene = "Prefab/Projectile/BattleProjectile/BattleProjectile";

using bench::BenchControl;

// One instance sits in the event list of the record that the shots share, so a single number
// gathers the strikes of them all.
class CountStrikes : public game::ProjectileEventConfig {
public:
    uint64_t strikes = 0;
    void Execute(BattleProjectile*, game::BattleCharacter*, game::BattleCharacter*, bool) override {
        ++strikes;
    }
};

// Keeps kShots shots in flight, as the fire components of a full lawn would: every shot that ended
// is replaced at once by a new one from the pool, launched among the plants in a random lane.
class Feeder : public eng::Node2D {
public:
    game::ObjectManager* pools = nullptr;
    game::BattleManager* battle = nullptr;
    std::shared_ptr<eng::PackedScene> scene;
    std::shared_ptr<game::ProjectileSingleConfig> config;
    // Raw pointers, not owned. Process reads hitOver on shots that have already ended, so a shot
    // has to stay allocated after it hits.
    std::vector<BattleProjectile*> flying;
    eng::Random rng{9};

    void Process(double) override {
        // Taken by reference to the pointer, so the new shot replaces the old one in the same slot
        // and the vector keeps its size.
        for (BattleProjectile*& shot : flying)
            if (!shot || shot->hitOver) shot = Launch(380.0, 460.0);
        // The first shots are spread along the whole way, so strikes come at a steady rate at once.
        while (flying.size() < static_cast<size_t>(kShots)) flying.push_back(Launch(380.0, 700.0));
    }

private:
    BattleProjectile* Launch(double fromX, double toX) {
        // The shot becomes a sibling of the feeder under the field, not its child. The cast is
        // unchecked, so scene has to be one whose root is a BattleProjectile.
        auto* shot = static_cast<BattleProjectile*>(pools->PoolPop(scene, GetParent()));
        int lane = static_cast<int>(rng.RandiRange(0, 4));
        // The lane's height minus 40 matches the centre of the hit areas made in Character, so
        // shots fly level with the middle of the boxes.
        eng::Vec2 pos{rng.RandfRange(fromX, toX), battle->GetLineHeight(lane) - 40.0};
        shot->SetGlobalPosition(pos);
        // A popped shot may have flown before, so its state is written anew: the remembered
        // position must equal the new start, and gridPos.y must name the lane used for the height.
        shot->rememberPos = pos;
        shot->gridPos.y = lane;
        shot->fireEveryLine = false;
        shot->Init(nullptr, CAMP::PLANT, config, {kShotSpeed, 0.0});
        return shot;
    }
};

// Builds a character in code instead of from a scene. Its camp, sprite group, config and hit area
// are set before AddChild, so they are in place when it joins the tree. The field owns the result;
// the returned pointer only refers to it.
template <typename T>
T* Character(eng::Node* field, std::shared_ptr<game::CharacterConfig> config, eng::Vec2 pos, int lane,
             CAMP camp) {
    auto made = std::make_unique<T>();
    made->position = pos;
    made->gridPos = {-1.0, static_cast<double>(lane)};
    made->camp = camp;
    // The template keyword is needed because the type of made depends on T; without it the < would
    // be parsed as a comparison.
    made->spriteGroup = made->template Make<eng::CanvasGroup>("SpriteGroup");
    made->config = std::move(config);
    auto* area = made->template Make<eng::Area2D>("HitArea");
    area->position = {0.0, -40.0};
    area->SetCollisionLayer(game::CollisionLayer::BODY);
    // With an empty mask and monitoring off, the area is there to be found by others and does not
    // look for contacts itself.
    area->SetCollisionMask(0);
    area->SetMonitoring(false);
    // The box is 80 high around y -40, so it reaches from the lane line to 80 above it.
    area->template Make<eng::CollisionShape2D>()->SetRect({30.0, 80.0});
    return field->AddChild(std::move(made));
}

// Arg 0: the "Pea" record as it is (hurt 20). Arg 1: with its splash scene and splash sound.
// Arg 2: no events at all, the cost of the shots' own flight and contacts.
void BM_ProjectileFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::string sink;
    eng::SetLogCapture(&sink);
    // The Pea record is changed in place below. Clearing the cache makes each mode start from the
    // record as stored, not from one whose events or splash an earlier mode took away.
    eng::ResourceLoader::ClearCache();
    {
        eng::SceneTree tree;
        eng::SceneTree::SetCurrent(&tree);
        auto* pools = tree.AddService(std::make_unique<game::ObjectManager>());
        tree.AddService(
            eng::ResourceLoader::LoadScene("Core/AudioManager")->InstantiateAs<game::AudioManager>());
        auto* battle = tree.AddService(std::make_unique<game::BattleManager>());
        battle->SetBattleControl(tree.GetRoot()->AddChild(std::make_unique<BenchControl>()));
        auto* field = tree.GetRoot()->Make<eng::Node2D>("Field");

        auto scene = eng::ResourceLoader::LoadScene(kProjectileScene);
        pools->PoolCreate(scene, kPool);
        auto pea = eng::ResourceLoader::Load<game::ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
        if (!scene || !pea) {
            state.SkipWithError(("missing data: " + sink).c_str());
            return;
        }
        auto counter = std::make_shared<CountStrikes>();
        // The clearing has to come before the push: in mode 2 the counter is then the only event,
        // and strikes are still counted.
        if (mode == 2) pea->event.clear();
        pea->event.push_back(counter);
        // Modes 0 and 2 lose the splash scene and sound; mode 1 keeps both and gets a pool for the
        // splashes, so they are not all created during the frames.
        if (mode != 1) {
            pea->splashScene = nullptr;
            pea->splashAudio = nullptr;
        } else if (pea->splashScene) {
            pools->PoolCreate(pea->splashScene, kSplashPool);  // the game's own pool size
        }

        eng::Random rng(5);
        auto plantConfig = std::make_shared<game::PlantConfig>();
        auto zombieConfig = std::make_shared<game::ZombieConfig>();
        // Whole numbers are still exact in a double at 1e15, so a hurt of 20 is subtracted in
        // full, yet the zombies last through the run and the targets stay the same.
        zombieConfig->initHp = 1e15;
        zombieConfig->maxHurt = 1e15;
        for (int i = 0; i < kPlants; ++i) {
            int lane = static_cast<int>(rng.RandiRange(0, 4));
            // The config pointer is copied, so all the plants share one record; the zombies below
            // share theirs in the same way.
            Character<game::BattlePlant>(field, plantConfig,
                                         {rng.RandfRange(260.0, 500.0), battle->GetLineHeight(lane)}, lane,
                                         CAMP::PLANT);
        }
        for (int i = 0; i < kZombies; ++i) {
            int lane = static_cast<int>(rng.RandiRange(0, 4));
            // Zombies start at x 700 while shots are relaunched between 380 and 460, so each new
            // shot has an empty stretch to cross before its first contact.
            Character<game::BattleZombie>(field, zombieConfig,
                                          {rng.RandfRange(700.0, 1000.0), battle->GetLineHeight(lane)}, lane,
                                          CAMP::ZOMBIE);
        }
        auto feeder = std::make_unique<Feeder>();
        // The feeder's Process uses these four members without checks, so they are set before it
        // joins the tree.
        feeder->pools = pools;
        feeder->battle = battle;
        feeder->scene = scene;
        feeder->config = pea;
        field->AddChild(std::move(feeder));

        // Warm-up: the pool, the areas' storage and every shot's look are made.
        for (int i = 0; i < 120; ++i) tree.Step(kFrame);

        // Both counters are read after the warm-up, and the differences are divided by the timed
        // frames: 600 strikes over 30 frames would report 20.
        uint64_t strikes0 = counter->strikes;
        uint64_t allocs0 = bench::AllocCount();
        for (auto _ : state) tree.Step(kFrame);
        double frames = static_cast<double>(state.iterations());
        state.counters["strikesPerFrame"] = static_cast<double>(counter->strikes - strikes0) / frames;
        state.counters["allocsPerFrame"] = static_cast<double>(bench::AllocCount() - allocs0) / frames;
        // The tree is a local that dies at the end of this block, so it stops being the current
        // one first.
        eng::SceneTree::SetCurrent(nullptr);
    }
    eng::ResourceLoader::ClearCache();
    eng::SetLogCapture(nullptr);
}

// The fixed 30 iterations make each mode average over the same stretch of the battle, half a
// second of game time.
BENCHMARK(BM_ProjectileFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(30);

// The test characters of tests/data/game/characters, with behaviours of the bench's own: the
// shooter fires the moment its fire component says a shot is due, the walker walks.
class TestShooter : public game::BattlePlant {
    ENG_CLASS(TestShooter, game::BattlePlant)
public:
    // Registered by name below, so a rename has to be made in both places. The x scale turns the
    // shot with the shooter: scale 1 gives a speed of 500 to the right, scale -1 gives 500 to the
    // left.
    void FireReady() {
        if (game::FireConponent* f = fire.Get()) f->ProjectileCreate(eng::Vec2{500.0, 0.0} * scale.x, camp);
    }
    eng::Weak<game::FireConponent> fire;

protected:
    void OnReady() override {
        game::BattlePlant::OnReady();
        // The cast gives null for a missing node or one of another type. The handle then stays
        // empty, FireReady does nothing, and BM_ComponentFrame stops with an error.
        fire = dynamic_cast<game::FireConponent*>(GetNodeOrNull("%FireConponent"));
    }
};

class TestWalker : public game::BattleZombie {
    ENG_CLASS(TestWalker, game::BattleZombie)
public:
    // Empty, but registered below so that the name can be resolved to a method.
    void WalkEntered() {}
    void Process(double delta) override {
        // The base step goes first, so a change it makes to animeScale reaches the sprite in the
        // same frame.
        game::BattleZombie::Process(delta);
        if (eng::SkeletonSprite* s = sprite.Get()) s->SetTimeScale(animeScale);
    }
    eng::Weak<eng::SkeletonSprite> sprite;

protected:
    void OnReady() override {
        game::BattleZombie::OnReady();
        sprite = dynamic_cast<eng::SkeletonSprite*>(GetNodeOrNull("%BodySprite"));
        // Sets the ground movement going as soon as the walker is ready; without such a component
        // the walker is left as it is.
        if (auto* ground = dynamic_cast<game::GroundMoveComponent*>(GetNodeOrNull("%GroundMoveComponent")))
            ground->alive = true;
    }
};

// Walkers that came past x 700 go back to the far side, so the lawn stays as it was.
class WalkBack : public eng::Node2D {
public:
    // Not owned: the field holds the walkers, and they must live as long as this node. Their huge
    // hit points in BM_ComponentFrame keep them from dying.
    std::vector<TestWalker*> walkers;
    void Process(double) override {
        // Adding 300 instead of setting a fixed x keeps the walkers spread out: 699 becomes 999
        // and 695 becomes 995.
        for (TestWalker* w : walkers)
            if (w->position.x < 700.0) w->position.x += 300.0;
    }
};

}  // namespace

ENG_REGISTER(TestShooter, "TestShooter") {
    ENG_METHOD(FireReady);
}
ENG_REGISTER(TestWalker, "TestWalker") {
    ENG_METHOD(WalkEntered);
}

namespace {

// Loads a test scene by its full path under LD_TEST_DATA and places its root in the field. It
// returns null when the scene cannot be loaded or gives no T, and the caller turns that into a
// benchmark error.
template <typename T>
T* FromScene(eng::Node* field, const std::string& name, eng::Vec2 pos, int lane) {
    auto scene = eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/" + name);
    if (!scene) return nullptr;
    auto made = scene->InstantiateAs<T>();
    if (!made) return nullptr;
    made->position = pos;
    made->gridPos = {1.0, static_cast<double>(lane)};
    return field->AddChild(std::move(made));
}

// The same lawn built from components: 1,000 shooters with lane-long check areas firing every 0.1 s
// through their fire components, 1,000 walkers walking by root motion on the far side.
void BM_ComponentFrame(benchmark::State& state) {
    std::string sink;
    eng::SetLogCapture(&sink);
    eng::ResourceLoader::ClearCache();
    {
        eng::SceneTree tree;
        eng::SceneTree::SetCurrent(&tree);
        auto* pools = tree.AddService(std::make_unique<game::ObjectManager>());
        tree.AddService(
            eng::ResourceLoader::LoadScene("Core/AudioManager")->InstantiateAs<game::AudioManager>());
        auto* battle = tree.AddService(std::make_unique<game::BattleManager>());
        battle->SetBattleControl(tree.GetRoot()->AddChild(std::make_unique<BenchControl>()));
        auto* field = tree.GetRoot()->Make<eng::Node2D>("Field");

        auto scene = eng::ResourceLoader::LoadScene(kProjectileScene);
        pools->PoolCreate(scene, kPool);
        auto pea = eng::ResourceLoader::Load<game::ProjectileSingleConfig>("Resource/Projectile/Data/Pea");
        if (!scene || !pea) {
            state.SkipWithError(("missing data: " + sink).c_str());
            return;
        }
        auto counter = std::make_shared<CountStrikes>();
        // Only shots that use this very record are counted, so it is changed before the shooters
        // are created. With the splash off, the setup matches mode 0 of BM_ProjectileFrame.
        pea->event.push_back(counter);
        pea->splashScene = nullptr;
        pea->splashAudio = nullptr;

        eng::Random rng(5);
        auto walkBack = std::make_unique<WalkBack>();
        for (int i = 0; i < kPlants; ++i) {
            int lane = static_cast<int>(rng.RandiRange(0, 4));
            auto* s = FromScene<TestShooter>(
                field, "TestShooter", {rng.RandfRange(260.0, 500.0), battle->GetLineHeight(lane)}, lane);
            // The fire handle is filled in OnReady, so this test relies on AddChild having made
            // the shooter ready already.
            if (!s || !s->fire.Get()) {
                state.SkipWithError(("no test shooter: " + sink).c_str());
                return;
            }
            s->fire->fireInterval = 0.1;
            // An interval of 0.1 s is 6 frames. The random start spreads the 1,000 shooters over
            // them, about 167 shots a frame, instead of one burst every sixth frame.
            s->fire->timer = rng.RandfRange(0.0, 0.1);
        }
        for (int i = 0; i < kZombies; ++i) {
            int lane = static_cast<int>(rng.RandiRange(0, 4));
            auto* w = FromScene<TestWalker>(
                field, "TestWalker", {rng.RandfRange(700.0, 1000.0), battle->GetLineHeight(lane)}, lane);
            if (!w) {
                state.SkipWithError(("no test walker: " + sink).c_str());
                return;
            }
            w->instance->hp = w->instance->hpMax = 1e15;
            walkBack->walkers.push_back(w);
        }
        // The move gives the node away, so its list of walkers has to be complete by now.
        field->AddChild(std::move(walkBack));

        // Warm-up: the shots in flight reach their steady number, and the pool holds enough.
        for (int i = 0; i < 240; ++i) tree.Step(kFrame);

        uint64_t strikes0 = counter->strikes;
        uint64_t allocs0 = bench::AllocCount();
        double live = 0.0;
        for (auto _ : state) {
            tree.Step(kFrame);
            // Counting walks all the field's children, so it is kept out of the measured time.
            state.PauseTiming();
            int n = 0;
            for (auto& child : field->Children()) {
                auto* shot = dynamic_cast<BattleProjectile*>(child.get());
                if (shot && !shot->hitOver) ++n;
            }
            // Summed per frame and divided by the frames at the end: 900 and 1,100 shots over two
            // frames report 1,000.
            live += n;
            state.ResumeTiming();
        }
        double frames = static_cast<double>(state.iterations());
        state.counters["strikesPerFrame"] = static_cast<double>(counter->strikes - strikes0) / frames;
        state.counters["allocsPerFrame"] = static_cast<double>(bench::AllocCount() - allocs0) / frames;
        state.counters["shotsLive"] = live / frames;
        eng::SceneTree::SetCurrent(nullptr);
    }
    eng::ResourceLoader::ClearCache();
    eng::SetLogCapture(nullptr);
}

BENCHMARK(BM_ComponentFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
