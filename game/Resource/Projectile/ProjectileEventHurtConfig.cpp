#include "game/Resource/Projectile/ProjectileEventHurtConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventHurtConfig, "ProjectileEventHurtConfig") {
    c.Prop("num", &ProjectileEventHurtConfig::num);
}

void ProjectileEventHurtConfig::Execute(BattleProjectile* projectile, BattleCharacter*,
                                        BattleCharacter* target, bool isAoeTarget) {
    if (!target) return;
    const ProjectileSingleConfig* config = projectile ? projectile->config.get() : nullptr;
    if (!config) {
        target->Hurt(num, nullptr, isAoeTarget);
        return;
    }
    HurtShot shot = config->Traits();
    target->Hurt(isAoeTarget ? num * config->aoePercentage : num, &shot, isAoeTarget);
}

}  // namespace game
