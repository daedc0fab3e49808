/*
 * Registers the entry record whose shot and weight ProjectileRandomizer reads when it draws.
 */
#include "game/Resource/Projectile/ProjectileRandomizerConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ProjectileRandomizerConfig, "ProjectileRandomizerConfig") {
    ENG_PROP(projectile);
    ENG_PROP(weight);
}

}  // namespace game
