/*
 * Makes the target drop num sun, either on each strike or, with isDieDrop, once for each dead
 * instance, which is then remembered in paid_. That list belongs to the record, so shots that
 * share the record share it too.
 */
#include "game/Resource/Projectile/ProjectileEventDropSunConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ProjectileEventDropSunConfig, "ProjectileEventDropSunConfig") {
    ENG_PROP(num);
    ENG_PROP(isDieDrop);
}

void ProjectileEventDropSunConfig::Execute(BattleProjectile*, BattleCharacter*, BattleCharacter* target,
                                           bool) {
    if (!target) return;
    if (!isDieDrop) {
        target->CreateSun(num);
        return;
    }
    const std::shared_ptr<CharacterInstance>& instance = target->instance;
    if (!instance || !instance->die) return;
    // The weak pointers keep no dead instance alive; expired ones are removed here so that the
    // list does not keep growing.
    std::erase_if(paid_, [](const std::weak_ptr<CharacterInstance>& w) { return w.expired(); });
    for (const auto& w : paid_)
        if (w.lock() == instance) return;
    paid_.push_back(instance);
    target->CreateSun(num);
}

}  // namespace game
