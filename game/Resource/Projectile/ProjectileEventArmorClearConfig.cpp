/*
 * Takes the armour off a struck character by calling ArmorClear on its instance, with no chance
 * roll, front-block test or look at the shot.
 */
#include "game/Resource/Projectile/ProjectileEventArmorClearConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventArmorClearConfig, "ProjectileEventArmorClearConfig") {}

void ProjectileEventArmorClearConfig::Execute(BattleProjectile*, BattleCharacter*, BattleCharacter* target,
                                              bool) {
    // A target without an instance is left as it is.
    if (target && target->instance) target->instance->ArmorClear();
}

}  // namespace game
