/*
 * Makes one random draw per strike on a target and charms it when the draw is at most percentage.
 */
#include "game/Resource/Projectile/ProjectileEventCharmConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventCharmConfig, "ProjectileEventCharmConfig") {
    ENG_PROP(percentage);
}

void ProjectileEventCharmConfig::Execute(BattleProjectile*, BattleCharacter*, BattleCharacter* target, bool) {
    // The default of 1.0 charms on every strike, since Roll never exceeds 1; 0.25 charms on about
    // one in four.
    if (target && Roll() <= percentage) target->Charm();
}

}  // namespace game
