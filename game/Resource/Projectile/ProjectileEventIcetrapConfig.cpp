/*
 * Tries to freeze the target once the near-death, front-block and chance tests have passed, then
 * reads the target's status to decide on the sound.
 */
#include "game/Resource/Projectile/ProjectileEventIcetrapConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventIcetrapConfig, "ProjectileEventIcetrapConfig") {
    ENG_PROP(time);
    ENG_PROP(speedDownTime);
    ENG_PROP(frontBlock);
    ENG_PROP(percentage);
}

void ProjectileEventIcetrapConfig::Execute(BattleProjectile* projectile, BattleCharacter*,
                                           BattleCharacter* target, bool) {
    if (!target || IsNearDeathZombie(target)) return;
    // The draw comes last, so a blocked strike uses up no random number.
    if (!PassesFrontBlock(frontBlock, projectile, target) || !(Roll() <= percentage)) return;
    target->Icetrap(time, speedDownTime);
    // Read after the call, so the sound also plays when an already frozen target is struck and is
    // still frozen.
    if (target->status.Frozen())
        if (AudioManager* audio = AudioManager::Instance()) audio->AudioMemberPlay("Frozen");
}

}  // namespace game
