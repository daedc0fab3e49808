/*
 * Passes a strike on to the target's Butter with time, once the near-death and front-block tests
 * of the base class let it through.
 */
#include "game/Resource/Projectile/ProjectileEventButterConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventButterConfig, "ProjectileEventButterConfig") {
    ENG_PROP(time);
    ENG_PROP(frontBlock);
}

void ProjectileEventButterConfig::Execute(BattleProjectile* projectile, BattleCharacter*,
                                          BattleCharacter* target, bool) {
    // This test comes first, so not even a penetrating shot butters a zombie near death.
    if (!target || IsNearDeathZombie(target)) return;
    if (PassesFrontBlock(frontBlock, projectile, target)) target->Butter(time);
}

}  // namespace game
