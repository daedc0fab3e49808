/*
 * Supplies what a projectile test needs on top of the battle field: targets with a hit area, a
 * configured shot, and ways to see how the shot ended. A test places BodyZombie or BodyPlant
 * targets, wraps a RecordEvent in Config, and passes both config and ShotSetup to Shoot, which
 * takes the projectile from the object pool and starts it. FramesUntilOver then steps the tree,
 * after which the test reads the event's calls, the targets' hp, or the field's children. The pool
 * and the field belong to the running tree, so these helpers work only once the base fixture has
 * built it.
 */
#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "game/Core/CollisionLayer.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"
#include "game/Resource/Projectile/ProjectileSingleConfig.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {

/// Remembers every character a shot's events ran on, and whether the sweep struck it.
class RecordEvent : public game::ProjectileEventConfig {
public:
    struct Call {
        eng::Weak<game::BattleCharacter> target;
        bool aoe;
    };
    std::vector<Call> calls;
    // Only the target and the sweep flag are kept; the projectile and the second character are
    // ignored.
    void Execute(game::BattleProjectile*, game::BattleCharacter*, game::BattleCharacter* target,
                 bool isAoeTarget) override {
        calls.push_back({target, isAoeTarget});
    }
    // Matches by identity and by flag, so a character hit directly once and swept once counts 1
    // for each value of aoe, not 2.
    int CountOn(const game::BattleCharacter* c, bool aoe) const {
        int n = 0;
        for (const auto& call : calls)
            if (call.target.Get() == c && call.aoe == aoe) ++n;
        return n;
    }
};

/// How a fire component sets a shot up: placed, launch point, lane, flags, lob target, then Init.
struct ShotSetup {
    eng::Vec2 pos{320, 205};
    double lane = 1;
    eng::Vec2 velocity{300, 0};
    game::BattleCharacter* shooter = nullptr;
    game::BattleCharacter::CAMP camp = game::BattleCharacter::CAMP::PLANT;
    bool fireEveryLine = false;
    game::BattleCharacter* missileTarget = nullptr;
    std::optional<double> height{};
    std::optional<double> shadowHeight{};
};

class ProjectileField : public BattleField {
protected:
    static constexpr const char* kScene = "Prefab/Projectile/BattleProjectile/BattleProjectile";

    game::ObjectManager* Pools() const { return tree->GetServiceAs<game::ObjectManager>("ObjectManager"); }

    /// A character's hit area on the body layer, centred 40 px above its feet.
    static eng::Area2D* Body(eng::Node* owner, eng::Vec2 size = {40, 80}) {
        auto* area = owner->Make<eng::Area2D>("HitArea");
        area->position = {0, -40};
        area->SetCollisionLayer(game::CollisionLayer::BODY);
        // With an empty mask the area looks for nothing itself; it is only there to be found on
        // the body layer.
        area->SetCollisionMask(0);
        area->Make<eng::CollisionShape2D>()->SetRect(size);
        return area;
    }
    game::BattleZombie* BodyZombie(eng::Vec2 pos = {700, 245}, double lane = 1, bool bare = true) {
        game::BattleZombie* z = Zombie(pos, {-1, lane});
        // Armor is emptied by default; pass bare = false to keep what the zombie was set up with.
        if (bare) z->instance->armorList.clear();
        Body(z);
        return z;
    }
    game::BattlePlant* BodyPlant(eng::Vec2 pos = {400, 245}, double lane = 1) {
        game::BattlePlant* p = Plant(pos, {1, lane});
        Body(p);
        return p;
    }

    static std::shared_ptr<game::ProjectileSingleConfig> Config(
        std::shared_ptr<game::ProjectileEventConfig> event = nullptr) {
        auto config = std::make_shared<game::ProjectileSingleConfig>();
        // Without an event the list stays empty, rather than holding a null entry.
        if (event) config->event.push_back(std::move(event));
        return config;
    }

    // Returns null, with the test already marked as failed, when the pool yields no projectile, so
    // callers that go on must check the result.
    game::BattleProjectile* Shoot(std::shared_ptr<game::ProjectileSingleConfig> config,
                                  const ShotSetup& s = {}) {
        auto scene = eng::ResourceLoader::LoadScene(kScene);
        EXPECT_TRUE(scene) << log;
        auto* shot = dynamic_cast<game::BattleProjectile*>(Pools()->PoolPop(scene, field));
        EXPECT_TRUE(shot) << log;
        if (!shot) return nullptr;
        // Position, lane and target are all written before Init, so Init and whatever it triggers
        // see this shot's values and not those left on a pooled projectile by its last use.
        shot->SetGlobalPosition(s.pos);
        shot->rememberPos = s.pos;
        shot->gridPos.y = s.lane;
        shot->fireEveryLine = s.fireEveryLine;
        shot->missileTarget = s.missileTarget;
        shot->Init(s.shooter, s.camp, std::move(config), s.velocity, s.height, s.shadowHeight);
        return shot;
    }

    /// Steps until the shot ends (or the frames run out); the number of frames stepped.
    int FramesUntilOver(game::BattleProjectile* shot, int most = 600) {
        // Held weakly because the shot may be freed while frames run; a vanished shot counts as
        // over, just like one with hitOver set.
        eng::Weak<game::BattleProjectile> w = shot;
        for (int i = 1; i <= most; ++i) {
            Frames(1);
            if (!w.Get() || w->hitOver) return i;
        }
        // One more than the limit means the shot never ended: 601 with the default of 600.
        return most + 1;
    }

    /// Pooled splashes and shots placed under the field.
    template <typename T>
    int CountOnField(const std::string& name = "") const {
        // Looks at direct children of the field only, and skips hidden ones; an empty name accepts
        // every item of type T.
        int n = 0;
        for (auto& child : field->Children()) {
            auto* item = dynamic_cast<T*>(child.get());
            if (item && (name.empty() || child->GetName() == name) && item->IsVisible()) ++n;
        }
        return n;
    }

    bool Pooled(game::BattleProjectile* shot) const { return shot->GetParent() == Pools()->GetSleepNode(); }

    static double BodyHp(game::BattleCharacter* c) { return c->instance->hp; }
};

}  // namespace gametest
