#pragma once
#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;
class BattleProjectile;

/// A small designer record run by a shot on every character it strikes, directly or by its splash
/// sweep. The base does nothing.
class ProjectileEventConfig : public eng::Resource {
    ENG_CLASS(ProjectileEventConfig, eng::Resource)
public:
    virtual void Execute(BattleProjectile* projectile = nullptr, BattleCharacter* fireCharacter = nullptr,
                         BattleCharacter* target = nullptr, bool isAoeTarget = false);

protected:
    /// The front-block rule of the status events: with frontBlock, a standing front armour piece
    /// (as the target's latest damage pass found it) shields the target, unless the shot penetrates.
    static bool PassesFrontBlock(bool frontBlock, const BattleProjectile* projectile,
                                 const BattleCharacter* target);
    static bool IsNearDeathZombie(const BattleCharacter* target);
    /// A uniform number in [0, 1] from the battle's random source.
    static double Roll();
};

}  // namespace game
