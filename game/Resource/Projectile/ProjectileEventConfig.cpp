/*
 * Gives the strike events an Execute that does nothing and the shared tests that overrides call
 * before they act: armour in front, a zombie near death, a random draw. The tests only read the
 * shot and the characters, and they accept null pointers.
 */
#include "game/Resource/Projectile/ProjectileEventConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventConfig, "ProjectileEventConfig") {}

void ProjectileEventConfig::Execute(BattleProjectile*, BattleCharacter*, BattleCharacter*, bool) {}

bool ProjectileEventConfig::PassesFrontBlock(bool frontBlock, const BattleProjectile* projectile,
                                             const BattleCharacter* target) {
    if (!frontBlock) return true;
    // Tested before the armour, so a penetrating shot passes whatever hasFrontArmor says.
    if (projectile && projectile->config && projectile->config->penetrate) return true;
    // A missing target or instance counts as unshielded, so callers must check target themselves
    // before using it.
    return !(target && target->instance && target->instance->hasFrontArmor);
}

bool ProjectileEventConfig::IsNearDeathZombie(const BattleCharacter* target) {
    return target && target->GetKind() == BattleCharacter::Kind::ZOMBIE && target->instance &&
           target->instance->nearDie;
}

double ProjectileEventConfig::Roll() {
    eng::SceneTree* tree = eng::SceneTree::Current();
    // Without a scene tree the result is 0, which passes a Roll() <= percentage test for any
    // percentage from 0 up.
    return tree ? tree->GetRandom().Randf() : 0.0;
}

}  // namespace game
