/*
 * Ends a struck zombie or plant through one of the target's own destroy calls, chosen by type,
 * after the kinds that must not be destroyed have been sorted out.
 */
#include "game/Resource/Projectile/ProjectileEventDestroyonfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::ProjectileEventDestroyonfig, "ProjectileEventDestroyonfig") {
    ENG_PROP(type);
    ENG_PROP(num);
}

void ProjectileEventDestroyonfig::Execute(BattleProjectile*, BattleCharacter*, BattleCharacter* target,
                                          bool) {
    if (!target || target->GetKind() == BattleCharacter::Kind::OTHER) return;
    // This must come before the switch, or giants would be destroyed like other zombies.
    if (auto* zombie = dynamic_cast<BattleZombie*>(target);
        zombie && zombie->physique == BattleZombie::PHYSIQUE::HUG) {
        // No shot record goes along and no splash share is worked out, so the giant is hit with
        // the full num, 20 by default, whatever type says.
        target->Hurt(num, nullptr, true);
        return;
    }
    switch (type) {
        case DESTORYTYPE::FLASTER:
            target->FlaterDestroy();
            break;
        case DESTORYTYPE::FIRE:
            target->AshDestroy();
            break;
        case DESTORYTYPE::DEFAULT:
        case DESTORYTYPE::PRESS:
            target->Destroy();
            break;
    }
}

}  // namespace game
