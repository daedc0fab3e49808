#pragma once
#include <memory>

#include "engine/core/Signal.h"
#include "engine/physics/Area2D.h"
#include "engine/scene/PackedScene.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Projectile/ProjectileConfig.h"
#include "game/Script/Component/Component.h"

namespace game {

class BattleProjectile;

/// A shooter's fire: counts the fire interval in the owner's animation time, then looks for targets
/// every frame until there is one and emits `fireReady`. The owner's behaviour answers by playing
/// its firing animation and calling ProjectileCreate at the moment it chooses.
class FireConponent : public Component {
    ENG_CLASS(FireConponent, Component)
public:
    static constexpr const char* kProjectileScene = "Prefab/Projectile/BattleProjectile/BattleProjectile";

    FireConponent() : Component("FireConponent") {}

    bool alive = true;
    /// The muzzle: where shots start, and whose height sets theirs.
    eng::Weak<eng::Node2D> firePosMarker;
    std::shared_ptr<ProjectileConfig> projectileConfig;
    /// Look on the whole field instead of in checkArea.
    bool checkGround = false;
    eng::Weak<eng::Area2D> checkArea;
    /// Seconds of the owner's animation time between shots.
    double fireInterval = 1.0;
    bool fireEveryLine = false;

    /// Time counted towards the next shot.
    double timer = 0.0;

    eng::Signal<> fireReady;

    /// The target check (run by the component itself once the interval has passed).
    void FireCheck();
    /// One shot from the muzzle; none when there is no muzzle or nothing to fire.
    BattleProjectile* ProjectileCreate(eng::Vec2 velocity, CAMP camp, eng::Vec2 posOffset = {},
                                       int lineOffset = 0);
    /// One shot at a given position, keeping the shot's previous height; posOffset is not used.
    BattleProjectile* ProjectileCreatePos(eng::Vec2 pos, eng::Vec2 velocity, CAMP camp,
                                          eng::Vec2 posOffset = {}, int lineOffset = 0);

    void Process(double delta) override;

private:
    /// Pops a shot under the owner's parent and sets it up to the point of Init; none when there is
    /// nothing to fire.
    BattleProjectile* Take(const std::shared_ptr<ProjectileSingleConfig>& config, eng::Vec2 pos,
                           int lineOffset);

    std::shared_ptr<eng::PackedScene> scene_;
};

}  // namespace game
