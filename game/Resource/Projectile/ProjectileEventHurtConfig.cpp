/*
 * Turns a strike into a Hurt call on the target. The shot's record is boiled down to a HurtShot,
 * and a sweep hit has its damage scaled by the record's aoePercentage. Without a projectile or a
 * record the damage goes through unscaled.
 */
#include "game/Resource/Projectile/ProjectileEventHurtConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

namespace {

// What the hit-point model reads of the shot: the record stays unknown to the character code.
HurtShot ShotOf(const ProjectileSingleConfig& config) {
    HurtShot shot;
    shot.targeHead = config.targeHead;
    shot.penetrate = config.penetrate;
    shot.penetrateBreakFrontArmor = config.penetrateBreakFrontArmor;
    shot.aoe = config.aoe;
    shot.aoeCheckArmor = config.aoeCheckArmor;
    shot.fire = config.type == ProjectileSingleConfig::TYPE::FIRE;
    return shot;
}

}  // namespace

ENG_REGISTER(game::ProjectileEventHurtConfig, "ProjectileEventHurtConfig") {
    ENG_PROP(num);
}

void ProjectileEventHurtConfig::Execute(BattleProjectile* projectile, BattleCharacter*,
                                        BattleCharacter* target, bool isAoeTarget) {
    if (!target) return;
    const ProjectileSingleConfig* config = projectile ? projectile->config.get() : nullptr;
    // There is no splash share to read here, so a sweep hit also passes the full num.
    if (!config) {
        target->Hurt(num, nullptr, isAoeTarget);
        return;
    }
    // This is a local, so the pointer given to Hurt is valid only until Execute returns.
    HurtShot shot = ShotOf(*config);
    // With num 20 and aoePercentage 0.3, a direct hit passes 20 and a sweep hit 6.
    target->Hurt(isAoeTarget ? num * config->aoePercentage : num, &shot, isAoeTarget);
}

}  // namespace game
