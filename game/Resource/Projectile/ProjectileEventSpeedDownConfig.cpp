/*
 * Slows the target and compares its status before and after, so that repeated hits on a slowed
 * target stay silent. Unlike the freeze and butter events, it does not spare zombies near death.
 */
#include "game/Resource/Projectile/ProjectileEventSpeedDownConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventSpeedDownConfig, "ProjectileEventSpeedDownConfig") {
    ENG_PROP(time);
    ENG_PROP(frontBlock);
}

void ProjectileEventSpeedDownConfig::Execute(BattleProjectile* projectile, BattleCharacter*,
                                             BattleCharacter* target, bool) {
    if (!target || !PassesFrontBlock(frontBlock, projectile, target)) return;
    // Must be read before SpeedDown, which may change it.
    bool before = target->status.Slowed();
    target->SpeedDown(time);
    if (!before && target->status.Slowed())
        if (AudioManager* audio = AudioManager::Instance()) audio->AudioMemberPlay("Frozen");
}

}  // namespace game
